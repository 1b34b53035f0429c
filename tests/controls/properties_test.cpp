// Control properties and window operations: storing before creation,
// refreshing getters, the style setters' call discipline, colour and brush,
// z-order and IgnoreMouse.
#include <gtest/gtest.h>

#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/support/msg_log.h"

using namespace orvalis;

class ControlOnForm : public ::testing::Test {
  protected:
    void SetUp() override {
        form.SetParent(nullptr);
        form.SetVisible(1);
        child.SetParent(&form);
        ASSERT_NE(child.Handle, nullptr);
    }
    TForm form;
    TControl child{"Static", "", "text", 5, 6, 50, 20, WS_CHILD | WS_VISIBLE, 0, nullptr};
};

TEST(ControlProperties, GeometryStoredBeforeTheWindowIsUsedAtCreation) {
    TForm form;
    form.SetParent(nullptr);
    TControl child("Static", "", "", 0, 0, 10, 10, WS_CHILD, 0, nullptr);
    child.SetLeft(3);
    child.SetTop(4);
    child.SetWidth(70);
    child.SetHeight(35);
    child.SetCaption("later");
    EXPECT_EQ(child.GetWidth(), 70);
    child.SetParent(&form);
    RECT r = {};
    GetWindowRect(child.Handle, &r);
    POINT corner = {r.left, r.top};
    ScreenToClient(form.Handle, &corner);
    EXPECT_EQ(corner.x, 3);
    EXPECT_EQ(corner.y, 4);
    EXPECT_EQ(r.right - r.left, 70);
    EXPECT_EQ(r.bottom - r.top, 35);
    char text[16] = {};
    GetWindowTextA(child.Handle, text, sizeof(text));
    EXPECT_STREQ(text, "later");
}

TEST_F(ControlOnForm, GeometrySettersMoveWithAllFourFields) {
    // A field written directly is applied by the next setter.
    child.Top = 30;
    child.SetLeft(12);
    RECT r = {};
    GetWindowRect(child.Handle, &r);
    POINT corner = {r.left, r.top};
    ScreenToClient(form.Handle, &corner);
    EXPECT_EQ(corner.x, 12);
    EXPECT_EQ(corner.y, 30);
}

TEST_F(ControlOnForm, CaptionIsReadBackFromTheWindow) {
    SetWindowTextA(child.Handle, "changed by someone else");
    EXPECT_EQ(child.GetCaption(), "changed by someone else");
    EXPECT_EQ(child.Caption, "changed by someone else");
    child.SetCaption("");
    EXPECT_EQ(child.GetCaption(), "");
}

TEST_F(ControlOnForm, ClientSizeIsReadOnlyAndRefreshed) {
    RECT r = {};
    GetClientRect(form.Handle, &r);
    EXPECT_EQ(form.GetClientWidth(), r.right);
    EXPECT_EQ(form.GetClientHeight(), r.bottom);
    form.SetClientWidth(5);
    form.SetClientHeight(5);
    EXPECT_EQ(form.GetClientWidth(), r.right);
    EXPECT_EQ(form.ClientHeight, r.bottom);
}

TEST_F(ControlOnForm, VisibleOfAChildOfAHiddenFormReadsFalse) {
    form.SetVisible(0);
    EXPECT_EQ(child.GetVisible(), 0);
    EXPECT_EQ(child.Visible, 0);
    EXPECT_NE(GetWindowLongA(child.Handle, GWL_STYLE) & WS_VISIBLE, 0) << "its own state was not changed";
}

TEST_F(ControlOnForm, EnabledAndVisibleSetters) {
    child.SetEnabled(0);
    EXPECT_FALSE(IsWindowEnabled(child.Handle));
    child.SetEnabled(1);
    EXPECT_TRUE(IsWindowEnabled(child.Handle));
    child.SetVisible(0);
    EXPECT_FALSE(IsWindowVisible(child.Handle));
    child.SetVisible(1);
    EXPECT_TRUE(IsWindowVisible(child.Handle));
}

TEST_F(ControlOnForm, StyleSettersSkipTheWindowWhenTheStoredValueIsEqual) {
    struct Case {
        int index;
        unsigned TControl::*field;
        void (TControl::*set)(unsigned);
        unsigned (TControl::*get)();
        unsigned change;
    } cases[] = {
        {GWL_STYLE, &TControl::Style, &TControl::SetStyle, &TControl::GetStyle, SS_CENTER},
        {GWL_EXSTYLE, &TControl::ExStyle, &TControl::SetExStyle, &TControl::GetExStyle, WS_EX_CLIENTEDGE},
    };
    for (const Case& c : cases) {
        // The window changes behind the record's back: the stored value is
        // what the setter compares with.
        unsigned stored = child.*(c.field);
        SetWindowLongA(child.Handle, c.index, static_cast<LONG>(stored | c.change));
        {
            testsupport::MsgLog log;
            log.Watch(child.Handle, {WM_STYLECHANGING});
            (child.*(c.set))(stored);
            EXPECT_EQ(log.Count(WM_STYLECHANGING), 0) << c.index;
        }
        EXPECT_EQ(static_cast<unsigned>(GetWindowLongA(child.Handle, c.index)), stored | c.change);
        {
            testsupport::MsgLog log;
            log.Watch(child.Handle, {WM_STYLECHANGING});
            (child.*(c.set))(stored | c.change);
            (child.*(c.set))(stored);
            EXPECT_EQ(log.Count(WM_STYLECHANGING), 2) << c.index;
        }
        EXPECT_EQ((child.*(c.get))(), static_cast<unsigned>(GetWindowLongA(child.Handle, c.index)));
    }
}

TEST(ControlProperties, StyleSetterWithoutWindowOnlyStores) {
    TControl control("Static", "", "", 0, 0, 1, 1, 0, 0, nullptr);
    control.SetStyle(WS_CHILD);
    control.SetExStyle(WS_EX_TOPMOST);
    EXPECT_EQ(control.GetStyle(), static_cast<unsigned>(WS_CHILD));
    EXPECT_EQ(control.GetExStyle(), static_cast<unsigned>(WS_EX_TOPMOST));
}

TEST(ControlProperties, StyleSetterOnAVisibleWindowKeepsItShown) {
    TForm form;
    form.SetParent(nullptr);
    form.SetVisible(1);
    // A style word without WS_VISIBLE hides the window; the frame update
    // shows it again because the record says it is visible.
    form.SetStyle(WS_POPUP | WS_CAPTION);
    EXPECT_TRUE(IsWindowVisible(form.Handle));
}

TEST(ControlProperties, ColorAndBrush) {
    TControl control("Static", "", "", 0, 0, 1, 1, 0, 0, nullptr);
    EXPECT_EQ(control.GetColor(), 0u) << "no brush yet";
    control.SetColor(255);
    EXPECT_EQ(control.GetColor(), 255u);
    ASSERT_NE(control.Brush, nullptr);
    // A system colour value is passed through untranslated.
    control.SetColor(RGB(1, 2, 3));
    EXPECT_EQ(control.GetColor(), RGB(1, 2, 3));

    HBRUSH handedIn = CreateSolidBrush(RGB(9, 8, 7));
    HBRUSH previous = control.Brush;
    control.SetBrush(handedIn);
    EXPECT_EQ(control.GetBrush(), handedIn);
    EXPECT_EQ(control.GetColor(), RGB(9, 8, 7));
    LOGBRUSH check = {};
    EXPECT_NE(GetObjectA(previous, sizeof(check), &check), 0) << "the Brush setter does not delete the old brush";
    DeleteObject(previous);

    control.SetColor(0x123456);
    EXPECT_EQ(GetObjectA(handedIn, sizeof(check), &check), 0) << "Color deletes a handed-in brush";
    DeleteObject(control.Brush);
}

TEST(ControlProperties, ReadOnlySettersDoNothing) {
    TControl control("Static", "Base", "", 0, 0, 1, 1, 0, 0, nullptr);
    control.SetClassName("Other");
    control.SetBaseClassName("Other");
    EXPECT_EQ(control.GetClassName(), "Static");
    EXPECT_EQ(control.GetBaseClassName(), "Base");
}

TEST(ControlProperties, IgnoreMouseReachesEveryDescendant) {
    TControl root("Static", "", "", 0, 0, 1, 1, 0, 0, nullptr);
    TControl child("Static", "", "", 0, 0, 1, 1, 0, 0, nullptr);
    TControl grandchild("Static", "", "", 0, 0, 1, 1, 0, 0, nullptr);
    TControl other("Static", "", "", 0, 0, 1, 1, 0, 0, nullptr);
    root.AddChild(&child);
    child.AddChild(&grandchild);
    root.SetIgnoreMouse(2);
    EXPECT_EQ(child.IgnoreMouse, 2);
    EXPECT_EQ(grandchild.GetIgnoreMouse(), 2);
    EXPECT_EQ(other.IgnoreMouse, 0);
    child.SetIgnoreMouse(1);
    EXPECT_EQ(root.IgnoreMouse, 2);
    EXPECT_EQ(grandchild.IgnoreMouse, 1);
}

TEST(ControlProperties, OperationsWithoutWindowDoNothing) {
    TControl control("Static", "", "", 0, 0, 1, 1, 0, 0, nullptr);
    POINT p = {3, 4};
    control.ClientToScreen(&p);
    control.ScreenToClient(&p);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
    control.Invalidate();
    control.Refresh();
    control.Update();
    control.SetFocus();
    control.BringToFront();
    control.RestoreZPosition();
    control.SetShowHint(1);
    EXPECT_EQ(control.ShowHint, 1);
    control.SetHint("x");
    EXPECT_EQ(control.GetHint(), "x");
}

TEST_F(ControlOnForm, ClientToScreenAndBack) {
    POINT origin = {0, 0};
    child.ClientToScreen(&origin);
    RECT r = {};
    GetWindowRect(child.Handle, &r);
    EXPECT_EQ(origin.x, r.left);  // a static without border: client = window
    EXPECT_EQ(origin.y, r.top);
    child.ScreenToClient(&origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

TEST_F(ControlOnForm, FocusGoesToTheWindow) {
    TControl button("Button", "", "b", 0, 40, 50, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
    button.SetParent(&form);
    SetActiveWindow(form.Handle);
    button.SetFocus();
    EXPECT_EQ(GetFocus(), button.Handle);
}

TEST_F(ControlOnForm, BringToFrontAndRestoreZPosition) {
    TControl second("Static", "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, nullptr);
    TControl third("Static", "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, nullptr);
    second.SetParent(&form);
    third.SetParent(&form);

    third.BringToFront();
    EXPECT_EQ(third.ZPosition, 2);
    EXPECT_EQ(GetWindow(form.Handle, GW_CHILD), third.Handle);

    second.ZPosition = 0;
    second.RestoreZPosition();  // position 0 does nothing
    EXPECT_EQ(GetWindow(form.Handle, GW_CHILD), third.Handle);
    second.ZPosition = 5;
    second.RestoreZPosition();  // no child there
    EXPECT_EQ(GetWindow(form.Handle, GW_CHILD), third.Handle);

    // Place 1 of the z-order: behind the first of the other siblings.
    HWND first = GetWindow(third.Handle, GW_HWNDNEXT);
    third.ZPosition = 1;
    third.RestoreZPosition();
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), third.Handle);
}

// BringToFront remembers the window's place in the z-order and
// RestoreZPosition puts it back there, for a window from each place.
TEST_F(ControlOnForm, RestoreZPositionUndoesBringToFront) {
    TControl second("Static", "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, nullptr);
    TControl third("Static", "", "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0, nullptr);
    second.SetParent(&form);
    third.SetParent(&form);
    auto order = [&] {
        std::vector<HWND> windows;
        for (HWND w = GetWindow(form.Handle, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) windows.push_back(w);
        return windows;
    };
    const std::vector<HWND> before = order();
    ASSERT_EQ(before.size(), 3u);
    for (TControl* control : {&child, &second, &third}) {
        int place = 0;
        while (before[static_cast<size_t>(place)] != control->Handle) ++place;
        control->BringToFront();
        EXPECT_EQ(control->ZPosition, place);
        EXPECT_EQ(GetWindow(form.Handle, GW_CHILD), control->Handle);
        control->RestoreZPosition();
        EXPECT_EQ(order(), before) << "from place " << place;
    }
}

TEST(ControlProperties, BringToFrontWithoutParentKeepsZPosition) {
    TForm form;
    form.SetParent(nullptr);
    form.ZPosition = 4;
    form.BringToFront();
    EXPECT_EQ(form.ZPosition, 4);
}
