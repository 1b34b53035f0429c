// Window creation and parenting: automatic IDs, the state applied at
// creation, the child list and moving a control between parents.
#include <gtest/gtest.h>

#include <memory>

#include "tests/controls/fixtures.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"

using namespace orvalis;

TEST(ControlCreation, AutomaticIdentifiers) {
    TForm form;
    form.SetParent(nullptr);
    EXPECT_EQ(form.ID, 1001);
    // A top-level window keeps its menu bar in the identifier's place: the
    // form's is its Menu member's, not the identifier.
    EXPECT_EQ(GetMenu(form.Handle), form.Menu.Handle);

    std::unique_ptr<TControl> first(fixtures::NewChild(0, 0, 10, 10));
    std::unique_ptr<TControl> second(fixtures::NewChild(0, 0, 10, 10));
    std::unique_ptr<TControl> fixed(fixtures::NewChild(0, 0, 10, 10));
    fixed->ID = 77;
    first->SetParent(&form);
    second->SetParent(&form);
    fixed->SetParent(&form);
    EXPECT_EQ(first->ID, 1001);
    EXPECT_EQ(second->ID, 1002);
    EXPECT_EQ(fixed->ID, 77);
    EXPECT_EQ(GetDlgCtrlID(first->Handle), 1001);
    EXPECT_EQ(GetDlgCtrlID(second->Handle), 1002);
    EXPECT_EQ(GetDlgItem(form.Handle, 77), fixed->Handle);
}

TEST(ControlCreation, EnabledAndVisibleAreAppliedAfterCreation) {
    TForm form;
    form.SetParent(nullptr);
    form.SetVisible(1);
    struct Case {
        unsigned style;
        int visible;
        int enabled;
        bool windowVisible;
        bool windowEnabled;
    } cases[] = {
        {WS_CHILD | WS_VISIBLE, 0, 1, false, true},  // Visible 0 wins over WS_VISIBLE
        {WS_CHILD, 1, 1, true, true},
        {WS_CHILD | WS_VISIBLE, -1, 0, true, false},
        {WS_CHILD, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        TControl child("Static", "", "", 0, 0, 10, 10, c.style, 0, nullptr);
        child.Visible = c.visible;
        child.Enabled = c.enabled;
        child.SetParent(&form);
        ASSERT_NE(child.Handle, nullptr);
        EXPECT_EQ(IsWindowVisible(child.Handle) != 0, c.windowVisible) << std::hex << c.style << " " << c.visible;
        EXPECT_EQ(IsWindowEnabled(child.Handle) != 0, c.windowEnabled) << c.enabled;
    }
    testsupport::PumpUntilIdle();
}

TEST(ControlCreation, EmptyClassNameCreatesNothing) {
    TControl nothing("", "", "", 0, 0, 10, 10, 0, 0, nullptr);
    nothing.CreateHandle();
    EXPECT_EQ(nothing.Handle, nullptr);
    EXPECT_EQ(CreatingControl, nullptr);
}

TEST(ControlCreation, FailedCreationDoesNotJoinTheParent) {
    TForm form;  // no window: a WS_CHILD window cannot be made under it
    TControl child("Static", "", "", 0, 0, 10, 10, WS_CHILD, 0, nullptr);
    child.SetParent(&form);
    EXPECT_EQ(child.Handle, nullptr);
    EXPECT_EQ(child.Parent, &form);
    EXPECT_EQ(form.ChildCount, 0);
}

TEST(ControlCreation, DestroyAndRecreateHandle) {
    TForm form;
    form.SetParent(nullptr);
    TControl child("Static", "", "first", 1, 2, 30, 40, WS_CHILD | WS_VISIBLE, 0, nullptr);
    child.SetParent(&form);
    HWND before = child.Handle;
    child.DestroyHandle();
    EXPECT_EQ(child.Handle, nullptr);
    EXPECT_FALSE(IsWindow(before));
    EXPECT_EQ(form.ChildCount, 1) << "the control keeps its place in the list";

    child.SetCaption("second");
    child.SetWidth(33);
    child.RecreateHandle();
    ASSERT_NE(child.Handle, nullptr);
    char text[32] = {};
    GetWindowTextA(child.Handle, text, sizeof(text));
    EXPECT_STREQ(text, "second");
    RECT r = {};
    GetWindowRect(child.Handle, &r);
    EXPECT_EQ(r.right - r.left, 33);
}

// The child list operations, on windowless records.
class ChildList : public ::testing::Test {
  protected:
    TControl parent{"Static", "", "", 0, 0, 0, 0, 0, 0, nullptr};
    TControl a{"Static", "", "a", 0, 0, 0, 0, 0, 0, nullptr};
    TControl b{"Static", "", "b", 0, 0, 0, 0, 0, 0, nullptr};
    TControl c{"Static", "", "c", 0, 0, 0, 0, 0, 0, nullptr};
    TControl d{"Static", "", "d", 0, 0, 0, 0, 0, 0, nullptr};

    std::string Order() {
        std::string order;
        for (int i = 0; i < parent.GetChildCount(); ++i) order += parent.GetChild(i)->Caption;
        return order;
    }
    void AddThree() {
        parent.AddChild(&a);
        parent.AddChild(&b);
        parent.AddChild(&c);
    }
};

TEST_F(ChildList, AddKeepsOrderAndIgnoresDuplicates) {
    AddThree();
    parent.AddChild(&b);
    parent.AddChild(nullptr);
    EXPECT_EQ(Order(), "abc");
    EXPECT_EQ(parent.ChildCount, 3);
}

TEST_F(ChildList, Insert) {
    struct Case {
        int position;
        std::string expected;
    } cases[] = {
        {0, "dabc"}, {1, "adbc"}, {2, "abdc"}, {3, "abc"}, {-1, "abc"}, {99, "abc"},
    };
    for (const Case& k : cases) {
        while (parent.ChildCount) parent.RemoveChild(parent.GetChild(0));
        AddThree();
        parent.InsertChild(k.position, &d);
        EXPECT_EQ(Order(), k.expected) << k.position;
        parent.InsertChild(0, &a);  // already present
        EXPECT_EQ(Order(), k.expected) << k.position;
    }
}

TEST_F(ChildList, InsertIntoEmptyListDoesNothing) {
    parent.InsertChild(0, &a);
    EXPECT_EQ(parent.ChildCount, 0);
}

TEST_F(ChildList, Remove) {
    AddThree();
    parent.RemoveChild(&d);
    EXPECT_EQ(Order(), "abc");
    parent.RemoveChild(&b);
    EXPECT_EQ(Order(), "ac");
    parent.RemoveChild(&a);
    parent.RemoveChild(&c);
    EXPECT_EQ(parent.ChildCount, 0);
    EXPECT_EQ(parent.Children, nullptr) << "an empty list keeps no storage";
    parent.RemoveChild(&c);
    EXPECT_EQ(parent.ChildCount, 0);
}

TEST_F(ChildList, GetAndIndexOutsideTheList) {
    AddThree();
    EXPECT_EQ(parent.GetChild(-1), nullptr);
    EXPECT_EQ(parent.GetChild(3), nullptr);
    EXPECT_EQ(parent.GetChild(2), &c);
    EXPECT_EQ(parent.IndexOfChild(&c), 2);
    EXPECT_EQ(parent.IndexOfChild(&d), -1);
    parent.SetChildCount(0);
    parent.SetChild(0, &d);
    EXPECT_EQ(Order(), "abc") << "the child setters do nothing";
}

TEST(ControlParent, SettingTheSameParentTwiceAddsOnce) {
    TForm form;
    form.SetParent(nullptr);
    TControl child("Static", "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, nullptr);
    child.SetParent(&form);
    child.SetParent(&form);
    EXPECT_EQ(form.ChildCount, 1);
    EXPECT_EQ(GetParent(child.Handle), form.Handle);
}

TEST(ControlParent, MovingBetweenFormsLaysOutOnlyTheNewOne) {
    TForm a, b;
    a.SetParent(nullptr);
    b.SetParent(nullptr);
    a.SetVisible(1);
    b.SetVisible(1);
    TControl stay("Static", "", "", 0, 0, 10, 15, WS_CHILD | WS_VISIBLE, 0, nullptr);
    TControl moving("Static", "", "", 0, 0, 10, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
    TControl there("Static", "", "", 0, 0, 10, 25, WS_CHILD | WS_VISIBLE, 0, nullptr);
    stay.Align = AlignTop;
    moving.Align = AlignTop;
    there.Align = AlignTop;
    moving.SetParent(&a);
    stay.SetParent(&a);
    there.SetParent(&b);
    ASSERT_EQ(stay.Top, 20) << "stacked below the moving control";

    moving.SetParent(&b);
    EXPECT_EQ(a.ChildCount, 1);
    EXPECT_EQ(b.ChildCount, 2);
    EXPECT_EQ(GetParent(moving.Handle), b.Handle);
    EXPECT_EQ(moving.Top, 25) << "B is laid out with the control after its own child";
    EXPECT_EQ(stay.Top, 20) << "A is not laid out again";
    RECT r = {};
    GetWindowRect(stay.Handle, &r);
    POINT corner = {r.left, r.top};
    ScreenToClient(a.Handle, &corner);
    EXPECT_EQ(corner.y, 20);
}

TEST(ControlParent, TooltipDescribesTheControl) {
    TForm form;
    form.SetParent(nullptr);
    TControl child("Static", "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, nullptr);
    child.Hint = "tip";
    child.SetParent(&form);
    ASSERT_NE(child.HintWindow, nullptr);
    char name[64] = {};
    GetClassNameA(child.HintWindow, name, sizeof(name));
    EXPECT_TRUE(SameClassName(name, "tooltips_class32")) << name;
    EXPECT_EQ(child.ToolInfo.uFlags, static_cast<UINT>(TTF_IDISHWND | TTF_SUBCLASS));
    EXPECT_EQ(child.ToolInfo.hwnd, form.Handle);
    EXPECT_EQ(child.ToolInfo.uId, reinterpret_cast<UINT_PTR>(child.Handle));
    EXPECT_EQ(SendMessageA(child.HintWindow, TTM_GETTOOLCOUNT, 0, 0), 1);

    child.SetHint("a longer tip than before");
    char text[80] = {};
    TOOLINFOA info = {};
    info.cbSize = child.ToolInfo.cbSize;
    info.hwnd = form.Handle;
    info.uId = reinterpret_cast<UINT_PTR>(child.Handle);
    info.lpszText = text;
    SendMessageA(child.HintWindow, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(text, "a longer tip than before");

    testsupport::MsgLog log;
    log.Watch(child.HintWindow, {TTM_ACTIVATE});
    child.SetShowHint(0);
    child.SetShowHint(1);
    EXPECT_EQ(log.Count(TTM_ACTIVATE), 2);
    EXPECT_EQ(child.GetShowHint(), 1);
}

TEST(ControlCreation, MdiClientGetsItsCreationStructure) {
    TForm form;
    form.SetParent(nullptr);
    // The MDI client reads a CLIENTCREATESTRUCT while it is created; without
    // one it cannot be made.
    for (const char* base : {"MDICLIENT", "mdiclient", "MdiClient"}) {
        TControl client("MDICLIENT", base, "", 0, 0, 100, 80, WS_CHILD | WS_VISIBLE, 0, nullptr);
        client.SetParent(&form);
        ASSERT_NE(client.Handle, nullptr) << base;
        char name[32] = {};
        GetClassNameA(client.Handle, name, sizeof(name));
        EXPECT_TRUE(SameClassName(name, "MDICLIENT")) << name;
        EXPECT_EQ(GetDlgCtrlID(client.Handle), client.ID) << "the automatic ID replaces the MDI client's";
        EXPECT_EQ(CreatingControl, nullptr);
    }
}
