// ShowModal: how a modal display ends and what it returns, the disabling
// of the thread's other windows, nested displays, WM_QUIT inside one, and
// the loop's handling of messages. Every display is driven by steps run
// from a thread timer inside its loop; a watchdog hides the forms if a
// display does not end, so a failing test never waits for ever.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/support/timed_steps.h"

using namespace orvalis;

namespace {

// Runs one queued step per timer tick (every 15 ms); after about 3 s
// without the displays having ended, hides the windows of the watched forms
// on every tick (taken when the steps are made, so a form that freed itself
// is never touched) and notes it.
class Steps {
  public:
    explicit Steps(std::vector<TForm*> watched) : steps_(HideWatched(watched), {15, 200, true}) {
        WatchdogFired() = false;
        steps_.Start({});
    }

    // The step runs once; a step that opens a nested display has the steps
    // after it run from inside that display's loop.
    void Then(std::function<void()> step) {
        steps_.Then([step = std::move(step)] {
            step();
            return true;
        });
    }
    static bool& WatchdogFired() {
        static bool fired = false;
        return fired;
    }
    bool AllRan() const { return steps_.Finished(); }

  private:
    static std::function<void()> HideWatched(const std::vector<TForm*>& forms) {
        std::vector<HWND> watched;
        for (TForm* form : forms) watched.push_back(form->Handle);
        return [watched] {
            WatchdogFired() = true;
            for (HWND window : watched)
                if (IsWindowVisible(window)) ShowWindow(window, SW_HIDE);
        };
    }

    testsupport::TimedSteps steps_;
};

// A library window on the system button class, child of a form; with a
// "ModalResult" property unless Value is negative.
void MakeButton(TForm& form, TForm& button, int value) {
    button.BaseClassName = "Button";
    button.SetStyle(WS_CHILD | WS_VISIBLE);
    button.SetParent(&form);
    ASSERT_NE(button.Handle, nullptr);
    if (value >= 0) SetPropA(button.Handle, "ModalResult", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(value)));
}

// What the system button class sends its parent when it is clicked.
void Click(TForm& form, TForm& button) {
    SendMessageA(form.Handle, WM_COMMAND, MAKEWPARAM(button.ID, BN_CLICKED), reinterpret_cast<LPARAM>(button.Handle));
}

void Create(TForm& form) {
    form.SetParent(nullptr);
    ASSERT_NE(form.Handle, nullptr);
}

int closeAction = caClose;
void CloseWithAction(TForm*, int* action) { *action = closeAction; }

// Removes a WM_QUIT left in the queue, so it cannot end a later display.
int TakeQuit() {
    MSG message;
    if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return -1;
    return static_cast<int>(message.wParam);
}

}  // namespace

TEST(ModalDisplay, ButtonClickEndsItWithTheButtonsModalResult) {
    const struct {
        int property;  // -1: the button has none
        int preset;
        int expected;
    } cases[] = {
        {2, 0, 2},
        {7, 3, 7},
        {-1, 5, 0},
        {0, 5, 0},
    };
    for (const auto& c : cases) {
        TForm form;
        Create(form);
        TForm button;
        MakeButton(form, button, c.property);
        form.ModalResult = c.preset;
        Steps steps({&form});
        steps.Then([&] {
            EXPECT_EQ(form.Modal, 1);
            Click(form, button);
        });
        EXPECT_EQ(form.ShowModal(), c.expected) << "property " << c.property;
        EXPECT_FALSE(Steps::WatchdogFired());
        EXPECT_EQ(form.ModalResult, c.expected);
        EXPECT_EQ(form.Modal, 0);
        EXPECT_FALSE(IsWindow(form.Handle)) << "no OnClose: the close sequence destroys the window";
    }
}

// A real bitmap button, clicked through the system button class (BM_CLICK
// presses and releases it, and the button tells the form with BN_CLICKED):
// the display ends with the button's value, and OnClick still runs.
TEST(ModalDisplay, BitmapButtonClickEndsIt) {
    static int clicks = 0;
    for (int property : {2, -1}) {
        TForm form;
        form.OnClose = &CloseWithAction;
        closeAction = caHide;  // the window stays, so OnClick can still be reached
        Create(form);
        form.ModalResult = 9;
        TBitBtn button;
        button.SetParent(&form);
        ASSERT_NE(button.GetHandle(), nullptr);
        if (property >= 0)
            SetPropA(button.GetHandle(), "ModalResult", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(property)));
        clicks = 0;
        button.OnClick = [](TBitBtn*) { ++clicks; };
        Steps steps({&form});
        steps.Then([&] { SendMessageA(button.GetHandle(), BM_CLICK, 0, 0); });
        EXPECT_EQ(form.ShowModal(), property >= 0 ? property : 0);
        EXPECT_FALSE(Steps::WatchdogFired());
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(IsWindowVisible(form.Handle));
    }
}

TEST(ModalDisplay, EndingWithoutAButtonReturnsTheValueLeftFromBefore) {
    const struct {
        const char* what;
        int action;  // what OnClose answers
        std::function<void(TForm&)> end;
        bool windowRemains;
    } cases[] = {
        {"close box", caClose, [](TForm& f) { SendMessageA(f.Handle, WM_SYSCOMMAND, SC_CLOSE, 0); }, false},
        {"close box, caHide", caHide, [](TForm& f) { SendMessageA(f.Handle, WM_SYSCOMMAND, SC_CLOSE, 0); }, true},
        {"posted WM_CLOSE", caClose, [](TForm& f) { PostMessageA(f.Handle, WM_CLOSE, 0, 0); }, false},
        {"Visible set to 0", caClose, [](TForm& f) { f.SetVisible(0); }, true},
        {"window destroyed", caClose, [](TForm& f) { DestroyWindow(f.Handle); }, false},
    };
    for (int preset : {0, 4}) {
        for (const auto& c : cases) {
            TForm form;
            form.OnClose = &CloseWithAction;
            closeAction = c.action;
            Create(form);
            form.ModalResult = preset;
            Steps steps({&form});
            steps.Then([&] { c.end(form); });
            EXPECT_EQ(form.ShowModal(), preset) << c.what;
            EXPECT_FALSE(Steps::WatchdogFired()) << c.what;
            EXPECT_EQ(IsWindow(form.Handle) != 0, c.windowRemains) << c.what;
            EXPECT_FALSE(IsWindowVisible(form.Handle)) << c.what;
            EXPECT_EQ(form.Modal, 0) << c.what;
        }
    }
}

TEST(ModalDisplay, CaNoneAndCaMinimizeKeepTheLoopRunning) {
    TForm form;
    form.OnClose = &CloseWithAction;
    Create(form);
    TForm button;
    MakeButton(form, button, 6);
    Steps steps({&form});
    steps.Then([&] {
        closeAction = caNone;
        Click(form, button);
    });
    steps.Then([&] {
        EXPECT_EQ(form.Modal, 1) << "caNone keeps the display";
        EXPECT_TRUE(IsWindowVisible(form.Handle));
        EXPECT_EQ(form.ModalResult, 6) << "the click still set the result";
        closeAction = caMinimize;
        SendMessageA(form.Handle, WM_CLOSE, 0, 0);
    });
    steps.Then([&] {
        EXPECT_EQ(form.Modal, 1) << "a minimized form is still shown";
        EXPECT_TRUE(IsIconic(form.Handle));
        form.ModalResult = 8;
        closeAction = caHide;
        SendMessageA(form.Handle, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(form.ShowModal(), 8);
    EXPECT_FALSE(Steps::WatchdogFired());
    EXPECT_TRUE(steps.AllRan());
}

TEST(ModalDisplay, OtherLibraryWindowsAreDisabledMeanwhile) {
    TForm form, other, wasDisabled;
    Create(form);
    Create(other);
    Create(wasDisabled);
    other.SetVisible(1);
    wasDisabled.SetEnabled(0);
    // Windows of other classes are left alone.
    HWND plain = CreateWindowExA(0, "Static", "plain", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND plainDisabled =
        CreateWindowExA(0, "Static", "off", WS_POPUP | WS_DISABLED, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    TControl wrapped(plain);  // a record for it, without a link
    Steps steps({&form});
    steps.Then([&] {
        EXPECT_TRUE(IsWindowEnabled(form.Handle));
        EXPECT_FALSE(IsWindowEnabled(other.Handle));
        EXPECT_EQ(other.Enabled, 0);
        EXPECT_FALSE(IsWindowEnabled(wasDisabled.Handle));
        EXPECT_TRUE(IsWindowEnabled(plain));
        EXPECT_FALSE(IsWindowEnabled(plainDisabled));
        form.SetVisible(0);
    });
    form.ShowModal();
    EXPECT_FALSE(Steps::WatchdogFired());
    EXPECT_TRUE(IsWindowEnabled(other.Handle));
    EXPECT_EQ(other.Enabled, 1);
    EXPECT_TRUE(IsWindowEnabled(wasDisabled.Handle)) << "enabled with the others when the display ends";
    EXPECT_TRUE(IsWindowEnabled(plain));
    EXPECT_FALSE(IsWindowEnabled(plainDisabled));
    wrapped.Handle = nullptr;
    DestroyWindow(plain);
    DestroyWindow(plainDisabled);
}

TEST(ModalDisplay, DisableAndEnableOtherWindowsDirectly) {
    TForm form, other;
    Create(form);
    Create(other);
    form.DisableOtherWindows();
    EXPECT_TRUE(IsWindowEnabled(form.Handle));
    EXPECT_FALSE(IsWindowEnabled(other.Handle));
    form.SetEnabled(0);
    other.EnableOtherWindows();
    EXPECT_TRUE(IsWindowEnabled(form.Handle));
    EXPECT_FALSE(IsWindowEnabled(other.Handle)) << "the form's own window is not touched";
    form.EnableOtherWindows();
    EXPECT_TRUE(IsWindowEnabled(other.Handle));
}

TEST(ModalDisplay, NestedDisplays) {
    TForm outer, inner, bystander;
    Create(outer);
    Create(inner);
    Create(bystander);
    TForm outerButton, innerButton;
    MakeButton(outer, outerButton, 5);
    MakeButton(inner, innerButton, 3);
    int innerResult = -1;
    Steps steps({&outer, &inner});
    steps.Then([&] { innerResult = inner.ShowModal(); });
    steps.Then([&] {
        EXPECT_EQ(outer.Modal, 1);
        EXPECT_EQ(inner.Modal, 1);
        EXPECT_FALSE(IsWindowEnabled(outer.Handle));
        EXPECT_FALSE(IsWindowEnabled(bystander.Handle));
        EXPECT_TRUE(IsWindowEnabled(inner.Handle));
        Click(inner, innerButton);
    });
    steps.Then([&] {
        EXPECT_EQ(innerResult, 3);
        EXPECT_EQ(outer.Modal, 1) << "the outer display goes on";
        EXPECT_EQ(inner.Modal, 0);
        // Ending the inner display enables every other library window, the
        // ones the outer display had disabled among them.
        EXPECT_TRUE(IsWindowEnabled(outer.Handle));
        EXPECT_TRUE(IsWindowEnabled(bystander.Handle));
        EXPECT_EQ(outer.ModalResult, 0) << "the inner click is the inner form's";
        Click(outer, outerButton);
    });
    EXPECT_EQ(outer.ShowModal(), 5);
    EXPECT_FALSE(Steps::WatchdogFired());
    EXPECT_TRUE(steps.AllRan());
    EXPECT_TRUE(IsWindowEnabled(bystander.Handle));
}

TEST(ModalDisplay, QuitEndsTheDisplayAndIsPostedAgain) {
    TForm form, other;
    form.OnClose = &CloseWithAction;
    closeAction = caClose;
    Create(form);
    Create(other);
    form.ModalResult = 4;
    Steps steps({&form});
    steps.Then([] { PostQuitMessage(7); });
    EXPECT_EQ(form.ShowModal(), 4);
    EXPECT_FALSE(Steps::WatchdogFired());
    EXPECT_EQ(form.Modal, 0);
    EXPECT_TRUE(IsWindow(form.Handle)) << "the form is hidden, not closed";
    EXPECT_FALSE(IsWindowVisible(form.Handle));
    EXPECT_TRUE(IsWindowEnabled(other.Handle));
    EXPECT_EQ(TakeQuit(), 7) << "the program's own loop still sees WM_QUIT";
    EXPECT_EQ(TakeQuit(), -1);
}

TEST(ModalDisplay, QuitInsideNestedDisplaysEndsThemAll) {
    TForm outer, inner;
    Create(outer);
    Create(inner);
    int innerResult = -1;
    Steps steps({&outer, &inner});
    steps.Then([&] { innerResult = inner.ShowModal(); });
    steps.Then([] { PostQuitMessage(9); });
    outer.ModalResult = 2;
    inner.ModalResult = 1;
    EXPECT_EQ(outer.ShowModal(), 2);
    EXPECT_EQ(innerResult, 1);
    EXPECT_FALSE(Steps::WatchdogFired());
    EXPECT_FALSE(IsWindowVisible(outer.Handle));
    EXPECT_FALSE(IsWindowVisible(inner.Handle));
    EXPECT_EQ(TakeQuit(), 9);
    EXPECT_EQ(TakeQuit(), -1);
}

// A heap form that goes with its window, or that its own OnClose deletes,
// ends its display without the display touching the freed record; the
// result is the one its button gave.
TEST(ModalDisplay, HeapFormFreedDuringItsDisplay) {
    for (bool byProperty : {true, false}) {
        TForm other;
        Create(other);
        auto* form = new TForm;
        Create(*form);
        HWND window = form->Handle;
        auto* button = new TForm;
        MakeButton(*form, *button, 3);
        if (byProperty) {
            SetPropA(window, "TForm", form);
        } else {
            form->OnClose = [](TForm* sender, int*) { delete sender; };
        }
        Steps steps({form});
        steps.Then([&] { Click(*form, *button); });
        EXPECT_EQ(form->ShowModal(), 3);
        EXPECT_FALSE(Steps::WatchdogFired());
        EXPECT_FALSE(IsWindow(window));
        EXPECT_TRUE(IsWindowEnabled(other.Handle)) << "the other windows are enabled again";
        delete button;
    }
}

TEST(ModalDisplay, ReturnsAtOnceWhenItCannotRun) {
    TForm visible, windowless, closed, other;
    Create(visible);
    Create(other);
    visible.SetVisible(1);
    visible.ModalResult = 4;
    EXPECT_EQ(visible.ShowModal(), 0) << "a visible form";
    EXPECT_EQ(visible.Modal, 0);
    EXPECT_TRUE(IsWindowEnabled(other.Handle)) << "nothing was disabled";

    windowless.ModalResult = 4;
    EXPECT_EQ(windowless.ShowModal(), 0) << "a form without a window";
    EXPECT_EQ(windowless.Visible, 0);
    EXPECT_EQ(windowless.Handle, nullptr);

    Create(closed);
    closed.SetVisible(1);
    SendMessageA(closed.Handle, WM_CLOSE, 0, 0);
    ASSERT_FALSE(IsWindow(closed.Handle));
    EXPECT_EQ(closed.ShowModal(), 0) << "a form whose window was destroyed";
    EXPECT_TRUE(IsWindowEnabled(other.Handle));
}

TEST(ModalDisplay, ActiveWindowComesBackAfterwards) {
    TForm form, other;
    Create(form);
    Create(other);
    other.SetVisible(1);
    SetForegroundWindow(other.Handle);
    SetActiveWindow(other.Handle);
    ASSERT_EQ(GetActiveWindow(), other.Handle);
    Steps steps({&form});
    steps.Then([&] { form.SetVisible(0); });
    form.ShowModal();
    EXPECT_FALSE(Steps::WatchdogFired());
    EXPECT_EQ(GetActiveWindow(), other.Handle);
}

namespace {

std::vector<std::string> seen;

}  // namespace

// Every message of the thread passes through the loop, for any window; a
// key message is dispatched before it is translated, so its character
// message comes only afterwards.
TEST(ModalDisplay, LoopDispatchesThenTranslates) {
    TForm form, other;
    Create(form);
    Create(other);
    seen.clear();
    form.OnKeyDown = [](TForm*, unsigned short key, int) {
        MSG pending;
        bool charQueued = PeekMessageA(&pending, nullptr, WM_CHAR, WM_CHAR, PM_NOREMOVE) != FALSE;
        seen.push_back("KeyDown " + std::to_string(key) + (charQueued ? " with WM_CHAR queued" : ""));
    };
    form.OnKeyPress = [](TForm*, unsigned char ch) { seen.push_back(std::string("Press ") + static_cast<char>(ch)); };
    other.OnTimer = [](TForm*, WPARAM id, LPARAM) { seen.push_back("other Timer " + std::to_string(id)); };
    Steps steps({&form});
    steps.Then(
        [&] { PostMessageA(form.Handle, WM_KEYDOWN, 'A', MAKELPARAM(1, MapVirtualKeyA('A', MAPVK_VK_TO_VSC))); });
    steps.Then([&] { PostMessageA(other.Handle, WM_TIMER, 42, 0); });
    steps.Then([&] { form.SetVisible(0); });
    form.ShowModal();
    EXPECT_FALSE(Steps::WatchdogFired());
    EXPECT_EQ(seen, (std::vector<std::string>{"KeyDown 65", "Press a", "other Timer 42"}));
}
