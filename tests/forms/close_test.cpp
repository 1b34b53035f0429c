// The close sequence: OnClose with each close action, and no handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/fixtures.h"

using namespace orvalis;

namespace {

std::vector<std::string> calls;
int actionToWrite;
int actionSeen;

void OnClose(TForm*, int* action) {
    actionSeen = *action;
    calls.push_back("OnClose");
    *action = actionToWrite;
}
void OnHide(TForm*) { calls.push_back("OnHide"); }

}  // namespace

TEST(FormClose, EachCloseAction) {
    struct Case {
        const char* name;
        bool handler;
        int action;
        bool windowRemains;
        bool visible;
        bool minimized;
        std::vector<std::string> calls;
    } cases[] = {
        {"caNone keeps it open", true, caNone, true, true, false, {"OnClose"}},
        {"caClose hides and destroys", true, caClose, false, false, false, {"OnClose", "OnHide"}},
        {"caMinimize", true, caMinimize, true, true, true, {"OnClose"}},
        {"caHide keeps the window", true, caHide, true, false, false, {"OnClose", "OnHide"}},
        {"an unknown action closes", true, 9, false, false, false, {"OnClose", "OnHide"}},
        {"no handler closes", false, 0, false, false, false, {"OnHide"}},
    };
    for (const Case& c : cases) {
        TForm form;
        form.OnClose = c.handler ? &OnClose : nullptr;
        form.OnHide = &OnHide;
        form.SetParent(nullptr);
        form.SetVisible(1);
        HWND window = form.Handle;
        calls.clear();
        actionSeen = -1;
        actionToWrite = c.action;

        SendMessageA(window, WM_CLOSE, 0, 0);
        if (c.handler) {
            EXPECT_EQ(actionSeen, caClose) << c.name;
        }
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(IsWindow(window) != 0, c.windowRemains) << c.name;
        if (c.windowRemains) {
            EXPECT_EQ(IsWindowVisible(window) != 0, c.visible) << c.name;
            EXPECT_EQ(IsIconic(window) != 0, c.minimized) << c.name;
            EXPECT_EQ(form.GetVisible() != 0, c.visible) << c.name;
        } else {
            EXPECT_EQ(form.Visible, 0) << c.name;
        }
    }
}

TEST(FormClose, SystemCloseCommandRunsTheSequence) {
    TForm form;
    form.OnClose = &OnClose;
    form.SetParent(nullptr);
    form.SetVisible(1);
    calls.clear();
    actionToWrite = caNone;
    SendMessageA(form.Handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"OnClose"});
    EXPECT_TRUE(IsWindowVisible(form.Handle));
}

// A close that destroys the window leaves the form without a handle, never
// with a dead one; the form keeps its caption and opens again with it.
TEST(FormClose, ClosedFormOpensAgainWithItsCaption) {
    TForm form;
    form.SetCaption("Opened twice");
    form.SetParent(nullptr);
    form.SetVisible(1);
    HWND first = form.Handle;
    SendMessageA(first, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(form.Handle, nullptr);
    EXPECT_EQ(form.GetHandle(), nullptr);
    EXPECT_EQ(form.GetCaption(), "Opened twice");

    form.SetParent(nullptr);
    ASSERT_NE(form.Handle, nullptr);
    EXPECT_TRUE(IsWindow(form.Handle));
    EXPECT_EQ(ControlFromWindow(form.Handle), &form);
    char text[64] = {};
    GetWindowTextA(form.Handle, text, sizeof(text));
    EXPECT_STREQ(text, "Opened twice");
    form.SetVisible(1);
    EXPECT_TRUE(IsWindowVisible(form.Handle));
    EXPECT_EQ(form.GetCaption(), "Opened twice");
}

// Destroying the window from outside the form ends the same way.
TEST(FormClose, DestroyedWindowIsForgotten) {
    TForm form;
    form.SetParent(nullptr);
    HWND window = form.Handle;
    form.SetVisible(1);
    DestroyWindow(window);
    EXPECT_EQ(form.Handle, nullptr);
    EXPECT_EQ(form.GetVisible(), 0);
    EXPECT_EQ(ControlFromWindow(window), nullptr);
}

// RecreateHandle still builds the new window from the stored fields: a
// shown form comes back shown.
TEST(FormClose, RecreatedFormKeepsBeingShown) {
    TForm form;
    form.SetParent(nullptr);
    form.SetVisible(1);
    HWND first = form.Handle;
    form.RecreateHandle();
    EXPECT_FALSE(IsWindow(first));
    ASSERT_NE(form.Handle, nullptr);
    EXPECT_TRUE(IsWindowVisible(form.Handle));
}

// caMinimize leaves the form minimised and its WindowState says so, as the
// minimise command does.
TEST(FormClose, MinimizeActionSetsTheWindowState) {
    TForm form;
    form.OnClose = &OnClose;
    form.SetParent(nullptr);
    form.SetVisible(1);
    actionToWrite = caMinimize;
    SendMessageA(form.Handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsIconic(form.Handle));
    EXPECT_EQ(form.GetWindowState(), SW_MINIMIZE);
}

// The controls on a closed form lose their windows with it: their records
// hold no dead handles, and placing them on the reopened form gives them
// new windows there.
TEST(FormClose, ControlsOfAClosedFormCanBePlacedAgain) {
    TForm form;
    TControl button("Button", "", "b", 5, 5, 60, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
    TControl label("Static", "", "l", 5, 30, 60, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
    form.SetParent(nullptr);
    form.SetVisible(1);
    button.SetParent(&form);
    label.SetParent(&button);
    ASSERT_TRUE(IsWindow(label.Handle));
    SendMessageA(form.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(button.Handle, nullptr);
    EXPECT_EQ(label.Handle, nullptr);

    form.SetParent(nullptr);
    button.SetParent(&form);
    ASSERT_NE(button.Handle, nullptr);
    EXPECT_TRUE(IsWindow(button.Handle));
    EXPECT_EQ(GetParent(button.Handle), form.Handle);
    EXPECT_EQ(form.ChildCount, 1);
}
