// TForm record, the "TForm" class and the form window's creation and end:
// defaults, the link, the unlinked-object box and heap forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/support/message_box.h"
#include "tests/support/pump.h"

using namespace orvalis;

TEST(Form, NewFormDefaults) {
    TForm form;
    EXPECT_EQ(form.GetWidth(), 300);
    EXPECT_EQ(form.GetHeight(), 250);
    EXPECT_EQ(form.GetBorderStyle(), bsSizeable);
    EXPECT_EQ(form.GetAlphaBlendValue(), 254);
    EXPECT_EQ(form.GetAlphaBlend(), 0);
    EXPECT_EQ(form.GetWindowState(), SW_HIDE);
    EXPECT_EQ(form.ModalResult, 0);
    EXPECT_EQ(form.GetHandle(), nullptr);
    EXPECT_EQ(form.GetCaption(), "");
    EXPECT_EQ(form.GetClassName(), "TForm");
    EXPECT_EQ(form.ClassName, "TForm");
    EXPECT_EQ(form.ExStyle, static_cast<unsigned>(WS_EX_CONTROLPARENT));
    EXPECT_EQ(form.Style, 0x06CF0000u);
    EXPECT_EQ(form.Enabled, 1);
    EXPECT_EQ(form.Visible, 0);
    EXPECT_EQ(form.GetColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(form.AsControl(), static_cast<TControl*>(&form));
    EXPECT_EQ(static_cast<void*>(form.AsControl()), static_cast<void*>(&form));
    EXPECT_EQ(form.OnCreate, nullptr);
    EXPECT_EQ(form.OnKeyUp, nullptr);
}

TEST(Form, ClassIsRegisteredAtStart) {
    WNDCLASSEXA info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "TForm", &info));
    EXPECT_EQ(info.cbWndExtra, static_cast<int>(sizeof(LONG_PTR)));
    EXPECT_EQ(info.cbClsExtra, 0);
    EXPECT_EQ(info.lpfnWndProc, &FormWindowProc);
    EXPECT_EQ(info.hCursor, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(info.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    EXPECT_EQ(info.style & CS_DBLCLKS, 0u);
}

TEST(Form, PropertiesBeforeTheWindow) {
    TForm form;
    form.SetClientWidth(10);
    form.SetClientHeight(10);
    EXPECT_EQ(form.ClientWidth, 0);
    form.SetActiveControl(nullptr);
    EXPECT_EQ(form.GetActiveControl(), nullptr);
    form.SetTag(-5);
    EXPECT_EQ(form.GetTag(), -5);
    form.SetHandle(reinterpret_cast<HWND>(1));
    EXPECT_EQ(form.GetHandle(), nullptr);

    form.SetCaption("made with this");
    form.SetParent(nullptr);
    char text[32] = {};
    GetWindowTextA(form.Handle, text, sizeof(text));
    EXPECT_STREQ(text, "made with this");
    SetWindowTextA(form.Handle, "from outside");
    EXPECT_EQ(form.GetCaption(), "from outside");
    EXPECT_EQ(form.Caption, "from outside");
    EXPECT_EQ(form.TControl::Caption, "from outside");
}

namespace {

struct CreationProbe {
    static inline TForm* form;
    static inline HWND handleInOnCreate;
    static inline LONG_PTR linkInOnCreate;
    static inline TControl* creatingInOnCreate;
    static void OnCreate(TForm* sender) {
        form = sender;
        handleInOnCreate = sender->Handle;
        linkInOnCreate = GetWindowLongPtrA(sender->Handle, 0);
        creatingInOnCreate = CreatingControl;
    }
};

}  // namespace

TEST(Form, CreationReachesTheRecordAndLinksOnCreate) {
    testsupport::BoxAnswerer answerer(IDOK);
    TForm form;
    form.Caption = "";
    form.TControl::Caption = "set through WM_NCCREATE";
    form.OnCreate = &CreationProbe::OnCreate;
    form.SetParent(nullptr);
    ASSERT_NE(form.Handle, nullptr);
    // The messages before WM_CREATE found the record (a message without one
    // would have shown a box and failed the creation).
    EXPECT_TRUE(testsupport::BoxAnswerer::Seen().empty());
    char text[64] = {};
    GetWindowTextA(form.Handle, text, sizeof(text));
    EXPECT_STREQ(text, "set through WM_NCCREATE");
    EXPECT_EQ(GetWindowLongPtrA(form.Handle, 0), reinterpret_cast<LONG_PTR>(&form));
    EXPECT_EQ(CreationProbe::form, &form);
    EXPECT_EQ(CreationProbe::handleInOnCreate, form.Handle);
    EXPECT_EQ(CreationProbe::linkInOnCreate, reinterpret_cast<LONG_PTR>(&form));
    EXPECT_EQ(CreationProbe::creatingInOnCreate, nullptr);
    EXPECT_EQ(CreatingControl, nullptr);
    EXPECT_FALSE(IsWindowVisible(form.Handle));
}

TEST(Form, ControlCreatedInsideOnCreate) {
    static TControl* inner;
    TControl child("Button", "", "b", 0, 0, 40, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
    inner = &child;
    TForm form;
    form.OnCreate = [](TForm* sender) { inner->SetParent(sender); };
    form.SetParent(nullptr);
    ASSERT_NE(child.Handle, nullptr);
    EXPECT_EQ(GetParent(child.Handle), form.Handle);
    EXPECT_EQ(form.ChildCount, 1);
    EXPECT_EQ(ControlFromWindow(form.Handle), &form);
}

TEST(Form, MessageWithoutRecordShowsTheUnlinkedBox) {
    testsupport::BoxAnswerer answerer(IDOK);
    ASSERT_EQ(CreatingControl, nullptr);
    HWND window = CreateWindowExA(0, "TForm", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    // WM_NCCREATE was answered 0 without default processing, so the window
    // could not be made.
    EXPECT_EQ(window, nullptr);
    const auto& seen = testsupport::BoxAnswerer::Seen();
    ASSERT_FALSE(seen.empty());
    for (const auto& box : seen) {
        EXPECT_EQ(box.caption, "TForm");
        EXPECT_TRUE(testsupport::HasText(box, "Unlinked object."));
        EXPECT_EQ(box.owner, nullptr);
    }
}

TEST(Form, HeapFormGoesWithItsWindowOnce) {
    testsupport::BoxAnswerer answerer(IDOK);
    TControl child("Static", "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, nullptr);
    auto* form = new TForm;
    form->SetParent(nullptr);
    child.SetParent(form);
    HWND window = form->Handle;
    SetPropA(window, "TForm", form);

    DestroyWindow(window);  // deletes the form from WM_DESTROY
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(child.Parent, nullptr) << "the deleted parent is forgotten";
    EXPECT_TRUE(testsupport::BoxAnswerer::Seen().empty()) << "the rest of the destruction found no stale link";
}

// A heap form holding a heap form goes with its window, the inner one with
// it, and neither release disturbs the other's: no window of the two meets
// a stale or missing link on its way out.
TEST(Form, NestedHeapFormsGoWithTheirWindows) {
    struct Case {
        const char* what;
        unsigned innerStyle;  // 0: the form's own default style (an owned window)
    };
    const Case cases[] = {
        {"child-window form", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS},
        {"owned form", 0},
    };
    for (const Case& c : cases) {
        testsupport::BoxAnswerer answerer(IDOK);
        auto* outer = new TForm;
        outer->SetParent(nullptr);
        auto* inner = new TForm;
        if (c.innerStyle) inner->SetStyle(c.innerStyle);
        inner->SetParent(outer);
        HWND outerWindow = outer->Handle, innerWindow = inner->Handle;
        ASSERT_TRUE(IsWindow(outerWindow)) << c.what;
        ASSERT_TRUE(IsWindow(innerWindow)) << c.what;
        SetPropA(outerWindow, "TForm", outer);
        SetPropA(innerWindow, "TForm", inner);

        DestroyWindow(outerWindow);
        EXPECT_FALSE(IsWindow(outerWindow)) << c.what;
        EXPECT_FALSE(IsWindow(innerWindow)) << c.what;
        EXPECT_TRUE(testsupport::BoxAnswerer::Seen().empty()) << c.what << ": an \"Unlinked object.\" box came up";
        // A later window of the class whose record is missing is still reported.
    }
}

TEST(Form, HeapFormClosedByTheCloseSequence) {
    testsupport::BoxAnswerer answerer(IDOK);
    auto* form = new TForm;
    form->SetParent(nullptr);
    form->SetVisible(1);
    HWND window = form->Handle;
    SetPropA(window, "TForm", form);
    PostMessageA(window, WM_CLOSE, 0, 0);
    testsupport::PumpUntilIdle();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(testsupport::BoxAnswerer::Seen().empty());
}

TEST(Form, DestroyingTheRecordDestroysTheWindow) {
    HWND window;
    {
        TForm form;
        form.SetParent(nullptr);
        window = form.Handle;
        ASSERT_TRUE(IsWindow(window));
    }
    EXPECT_FALSE(IsWindow(window));
}

TEST(Form, RecreatedWindowIsLinkedAgain) {
    static int created;
    created = 0;
    TForm form;
    form.OnCreate = [](TForm*) { ++created; };
    form.SetParent(nullptr);
    HWND first = form.Handle;
    form.SetCaption("kept");
    form.RecreateHandle();
    ASSERT_NE(form.Handle, nullptr);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(created, 2);
    EXPECT_EQ(ControlFromWindow(form.Handle), &form);
    EXPECT_EQ(form.GetCaption(), "kept");
    EXPECT_EQ(CreatingControl, nullptr);
}
