// TControl record: constructors, Destroy, the window link and the mouse
// message test.
#include <gtest/gtest.h>

#include "tests/controls/fixtures.h"

using namespace orvalis;

TEST(ControlRecord, FullConstructorRecordsWithoutCreating) {
    struct Case {
        unsigned style;
        int visible;
    } cases[] = {
        {WS_CHILD | WS_VISIBLE, -1},
        {WS_CHILD, 0},
        {WS_VISIBLE, -1},
        {0, 0},
    };
    TControl parent("Static", "", "", 0, 0, 10, 10, 0, 0, nullptr);
    for (const Case& c : cases) {
        TControl control("Static", "Base", "text", 1, 2, 3, 4, c.style, 7, &parent);
        EXPECT_EQ(control.Visible, c.visible) << std::hex << c.style;
        EXPECT_EQ(control.Enabled, 1);
        EXPECT_EQ(control.ClassName, "Static");
        EXPECT_EQ(control.BaseClassName, "Base");
        EXPECT_EQ(control.Caption, "text");
        EXPECT_EQ(control.Left, 1);
        EXPECT_EQ(control.Top, 2);
        EXPECT_EQ(control.Width, 3);
        EXPECT_EQ(control.Height, 4);
        EXPECT_EQ(control.Style, c.style);
        EXPECT_EQ(control.ExStyle, 7u);
        EXPECT_EQ(control.Parent, &parent);
        EXPECT_EQ(control.ParentHandle, nullptr);
        EXPECT_EQ(control.Handle, nullptr);
        EXPECT_EQ(control.ID, 0);
        EXPECT_EQ(control.ToolInfo.cbSize, 0u);
        EXPECT_EQ(parent.ChildCount, 0) << "constructing with a parent only records it";
    }
}

TEST(ControlRecord, HandleConstructorWrapsAWindow) {
    TForm form;
    form.SetParent(nullptr);
    HWND edit = CreateWindowExA(0, "Static", "  padded text \t", WS_CHILD | WS_VISIBLE, 7, 9, 40, 20, form.Handle,
                                reinterpret_cast<HMENU>(55), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    EnableWindow(edit, FALSE);

    TControl wrapped(edit);
    EXPECT_EQ(wrapped.Handle, edit);
    EXPECT_EQ(wrapped.Caption, "padded text");
    EXPECT_EQ(wrapped.ID, 55);
    EXPECT_EQ(wrapped.Left, 7);
    EXPECT_EQ(wrapped.Top, 9);
    EXPECT_EQ(wrapped.Width, 40);
    EXPECT_EQ(wrapped.Height, 20);
    EXPECT_EQ(wrapped.Enabled, 0);
    EXPECT_EQ(wrapped.Visible, 0) << "the parent form is hidden";
    EXPECT_EQ(wrapped.Style, static_cast<unsigned>(GetWindowLongA(edit, GWL_STYLE)));
    char name[64] = {};
    GetClassNameA(edit, name, sizeof(name));
    EXPECT_EQ(wrapped.ClassName, name);
    EXPECT_EQ(wrapped.Parent, nullptr);
    EXPECT_EQ(ControlFromWindow(edit), nullptr) << "a wrapped window is not linked";

    // A top-level window keeps its screen position.
    RECT r = {};
    GetWindowRect(form.Handle, &r);
    TControl top(form.Handle);
    EXPECT_EQ(top.Left, r.left);
    EXPECT_EQ(top.Top, r.top);
    top.Handle = nullptr;  // the form owns its window
    wrapped.Handle = nullptr;
}

TEST(ControlRecord, HandleConstructorWithNullIsEmpty) {
    TControl empty(static_cast<HWND>(nullptr));
    EXPECT_EQ(empty.Handle, nullptr);
    EXPECT_TRUE(empty.ClassName.empty());
    EXPECT_EQ(empty.Enabled, 0);
    EXPECT_EQ(empty.Visible, 0);
}

TEST(ControlRecord, DestroyTakesTheWindowsAndLeavesTheParent) {
    TForm form;
    form.SetParent(nullptr);
    TControl* child = fixtures::NewChild(0, 0, 10, 10);
    child->SetParent(&form);
    HWND window = child->Handle;
    HWND hint = child->HintWindow;
    ASSERT_TRUE(IsWindow(window));
    ASSERT_EQ(form.ChildCount, 1);

    delete child;
    EXPECT_FALSE(IsWindow(window));
    if (hint) {
        EXPECT_FALSE(IsWindow(hint));
    }
    EXPECT_EQ(form.ChildCount, 0) << "a destroyed child must not stay in its parent's list";
    EXPECT_EQ(form.Children, nullptr);
    form.AlignChildren();  // reaches no freed record
}

TEST(ControlRecord, DestroyedParentIsForgottenByItsChildren) {
    TControl child("Static", "", "", 0, 0, 10, 10, WS_CHILD, 0, nullptr);
    {
        TForm form;
        form.SetParent(nullptr);
        child.SetParent(&form);
        ASSERT_EQ(child.Parent, &form);
    }
    EXPECT_EQ(child.Parent, nullptr);
    EXPECT_FALSE(IsWindow(child.Handle)) << "the child window went with its parent";
}

TEST(ControlRecord, DestroyWithoutWindowOnlyReleasesTexts) {
    TControl control("Static", "Base", "caption", 0, 0, 1, 1, 0, 0, nullptr);
    control.Hint = "hint";
    control.UserText = "user";
    control.Destroy();
    EXPECT_TRUE(control.Caption.empty());
    EXPECT_TRUE(control.Hint.empty());
    EXPECT_TRUE(control.UserText.empty());
    EXPECT_TRUE(control.ClassName.empty());
    EXPECT_TRUE(control.BaseClassName.empty());
    control.Destroy();  // a second run is harmless
}

TEST(ControlRecord, IsMouseMessage) {
    struct Case {
        UINT msg;
        int expected;
    } cases[] = {
        {WM_SETCURSOR, 1}, {WM_MOUSEMOVE, 1},     {WM_LBUTTONDOWN, 1}, {WM_MOUSEWHEEL, 1},  {0x020D, 1},
        {0x020E, 0},       {WM_MOUSEMOVE - 1, 0}, {WM_PAINT, 0},       {WM_NCMOUSEMOVE, 0}, {WM_KEYDOWN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(IsMouseMessage(c.msg), c.expected) << std::hex << c.msg;
}

TEST(ControlLink, OnlyLibraryWindowsWithTheirOwnRecordCount) {
    TForm form;
    form.SetParent(nullptr);
    EXPECT_EQ(ControlFromWindow(form.Handle), &form);
    int index = LinkIndex(static_cast<int>(GetClassLongA(form.Handle, GCL_CBWNDEXTRA)));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(GetWindowLongPtrA(form.Handle, index), reinterpret_cast<LONG_PTR>(&form));

    // A system window without extra bytes, and one whose slot holds a value
    // that is no record: neither is read as linked.
    HWND plain = CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 5, 5, form.Handle, nullptr, GetModuleHandleA(nullptr),
                                 nullptr);
    EXPECT_EQ(ControlFromWindow(plain), nullptr);
    EXPECT_EQ(ControlFromWindow(nullptr), nullptr);
    if (form.HintWindow) {
        EXPECT_EQ(ControlFromWindow(form.HintWindow), nullptr);
    }

    // A record whose Handle is another window does not claim this one.
    HWND window = form.Handle;
    form.Handle = plain;
    EXPECT_EQ(ControlFromWindow(window), nullptr);
    form.Handle = window;
    DestroyWindow(plain);
    EXPECT_EQ(ControlFromWindow(plain), nullptr);
}

TEST(ControlLink, CreatingControlIsClearedAfterAForeignClass) {
    TForm form;
    form.SetParent(nullptr);
    // A system class never consumes the slot itself.
    TControl child("Static", "", "", 0, 0, 10, 10, WS_CHILD, 0, nullptr);
    child.SetParent(&form);
    ASSERT_NE(child.Handle, nullptr);
    EXPECT_EQ(CreatingControl, nullptr);

    // A failed creation neither.
    TControl broken("No such class here", "", "", 0, 0, 10, 10, 0, 0, nullptr);
    broken.SetParent(nullptr);
    EXPECT_EQ(broken.Handle, nullptr);
    EXPECT_EQ(CreatingControl, nullptr);

    // The next form is found through its own record.
    TForm next;
    next.SetParent(nullptr);
    EXPECT_EQ(ControlFromWindow(next.Handle), &next);
}
