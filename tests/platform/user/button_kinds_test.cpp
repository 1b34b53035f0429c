// The "Button" kinds besides the push button, as Wine shows them: what
// BM_SETCHECK keeps, what clicks do to automatic buttons, which colour
// message each kind asks its parent for, double clicks, the group of an
// automatic radio button, the group box's transparency, and owner-drawn
// buttons' WM_DRAWITEM in every state. Input goes through SendInput.
#include "tests/support/input.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A function-local static, built on first use, gives the window procedure and the test bodies one
// shared log, since a plain window procedure has no pointer to the fixture.
testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

// The gate ParentProc checks before it notes a message. It stays shut while a button is created,
// so that only the messages of the step under test reach the compared texts.
bool logging = false;

std::string DrawItemText(const DRAWITEMSTRUCT& d) {
    char text[120];
    // With %#x a zero state prints as plain "0" while others get a prefix, so the expected strings
    // read "state=0" but "state=0x11". The DC is cut down to 0 or 1 because handle values differ
    // between runs.
    snprintf(text, sizeof text, "drawitem type=%u id=%u action=%u state=%#x rc=%ld,%ld,%ld,%ld dc=%d", d.CtlType,
             d.CtlID, d.itemAction, d.itemState, static_cast<long>(d.rcItem.left), static_cast<long>(d.rcItem.top),
             static_cast<long>(d.rcItem.right), static_cast<long>(d.rcItem.bottom), d.hDC != nullptr);
    return text;
}

// Colour messages and commands are noted and still go on to DefWindowProcA, which supplies the
// default brush. A logged WM_DRAWITEM is answered here without drawing, and its structure becomes
// text at once, as the pointer is good only during the message.
LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (logging) {
        switch (m) {
        case WM_CTLCOLORBTN:
            Log().Note("ctlcolorbtn");
            break;
        case WM_CTLCOLORSTATIC:
            Log().Note("ctlcolorstatic");
            break;
        case WM_DRAWITEM:
            Log().Note(DrawItemText(*reinterpret_cast<DRAWITEMSTRUCT*>(l)));
            return TRUE;
        case WM_COMMAND:
            // The low word is the control's id and the high word the notification code, so
            // BN_CLICKED (0) from button 5 reads "command 5 0".
            Log().Note("command " + std::to_string(LOWORD(w)) + " " + std::to_string(HIWORD(w)));
            break;
        default:
            break;
        }
    }
    return DefWindowProcA(h, m, w, l);
}

class ButtonKinds : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxButtonKindsParent",
                                        .proc = ParentProc,
                                        .background = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1)});
        parent_ = CreateWindowExA(0, "OrvxButtonKindsParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_);
        testsupport::DispatchWaiting(100);
        Log().Clear();
    }
    // The gate is global and an ASSERT may leave a test with it still open, so it is shut before
    // the windows go. Destroying the parent also destroys the buttons a test left behind.
    void TearDown() override {
        logging = false;
        DestroyWindow(parent_);
    }
    // For a child window the menu argument carries the control id. The defaults matter to the
    // expected texts: id 5 appears in "command 5 0", and the 80 by 21 size in "rc=0,0,80,21".
    HWND Make(DWORD style, int id = 5, int y = 10, const char* text = "Ab") {
        HWND b = CreateWindowExA(0, "Button", text, WS_CHILD | WS_VISIBLE | style, 10, y, 80, 21, parent_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
        testsupport::DispatchWaiting(100);
        return b;
    }
    // Starts an empty list and leaves the gate open; the caller shuts it or calls StartLog again
    // for the next step.
    void StartLog() {
        Log().Clear();
        logging = true;
    }
    HWND parent_ = nullptr;
};

LRESULT Check(HWND b) { return SendMessageA(b, BM_GETCHECK, 0, 0); }

TEST_F(ButtonKinds, WhatEachKindKeepsAndDoes) {
    struct Case {
        const char* what;
        DWORD type;
        // The index is the value sent. A three-state box holds {0, 1, 2, 2, 2}: 3 and 4 end up as
        // 2, while a two-state box already reads 1 for 2.
        LRESULT kept[5];        // BM_GETCHECK after BM_SETCHECK 0, 1, 2, 3, 4
        // The clicks build on one another with no reset between them, so an automatic three-state
        // box goes from 0 to 1, 2 and back to 0. Manual kinds stay at 0 although they report the
        // click.
        LRESULT afterClick[3];  // BM_GETCHECK after each of three clicks from unchecked
        const char* colour;     // the colour message a paint sends
        LRESULT dialogCode;
        WORD doubleClick;  // what a double click tells the parent
    };
    const Case cases[] = {
        {"push button", BS_PUSHBUTTON, {0, 0, 0, 0, 0}, {0, 0, 0}, "ctlcolorbtn", 0x2020, BN_CLICKED},
        {"default push button", BS_DEFPUSHBUTTON, {0, 0, 0, 0, 0}, {0, 0, 0}, "ctlcolorbtn", 0x2010, BN_CLICKED},
        {"check box", BS_CHECKBOX, {0, 1, 1, 1, 1}, {0, 0, 0}, "ctlcolorstatic", 0x2000, BN_CLICKED},
        {"automatic check box", BS_AUTOCHECKBOX, {0, 1, 1, 1, 1}, {1, 0, 1}, "ctlcolorstatic", 0x2000, BN_CLICKED},
        {"radio button", BS_RADIOBUTTON, {0, 1, 1, 1, 1}, {0, 0, 0}, "ctlcolorstatic", 0x2040, BN_DOUBLECLICKED},
        {"three-state box", BS_3STATE, {0, 1, 2, 2, 2}, {0, 0, 0}, "ctlcolorstatic", 0x2000, BN_CLICKED},
        {"automatic three-state box", BS_AUTO3STATE, {0, 1, 2, 2, 2}, {1, 2, 0}, "ctlcolorstatic", 0x2000, BN_CLICKED},
        {"group box", BS_GROUPBOX, {0, 0, 0, 0, 0}, {0, 0, 0}, "ctlcolorstatic", DLGC_STATIC, BN_CLICKED},
        {"automatic radio button",
         BS_AUTORADIOBUTTON,
         {0, 1, 1, 1, 1},
         {1, 1, 1},
         "ctlcolorstatic",
         0x2040,
         BN_CLICKED},
        {"owner-drawn button", BS_OWNERDRAW, {0, 0, 0, 0, 0}, {0, 0, 0}, "ctlcolorbtn", 0x2000, BN_DOUBLECLICKED},
        {"check box with BS_NOTIFY",
         BS_AUTOCHECKBOX | BS_NOTIFY,
         {0, 1, 1, 1, 1},
         {1, 0, 1},
         "ctlcolorstatic",
         0x2000,
         BN_DOUBLECLICKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND b = Make(c.type);
        ASSERT_TRUE(b);
        for (WPARAM v = 0; v < 5; ++v) {
            SendMessageA(b, BM_SETCHECK, v, 0);
            EXPECT_EQ(c.kept[v], Check(b)) << "BM_SETCHECK " << v;
            // The low two bits of BM_GETSTATE are the check state; the mask drops the pushed and
            // focus bits, which this comparison is not about.
            EXPECT_EQ(c.kept[v], SendMessageA(b, BM_GETSTATE, 0, 0) & 3) << "BM_GETSTATE after BM_SETCHECK " << v;
        }
        // The loop above leaves the last kept value behind, 1 or 2 for the checkable kinds, and
        // the click sequence has to begin at 0.
        SendMessageA(b, BM_SETCHECK, BST_UNCHECKED, 0);
        for (LRESULT want : c.afterClick) {
            StartLog();
            SendMessageA(b, BM_CLICK, 0, 0);
            logging = false;
            EXPECT_EQ(want, Check(b)) << "after a click";
            std::vector<std::string> texts = Log().Texts();
            // Calling back() on an empty vector is undefined, so a silent button must end the test
            // here.
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ("command 5 0", texts.back()) << "BN_CLICKED comes last";
        }
        StartLog();
        InvalidateRect(b, nullptr, TRUE);
        // UpdateWindow sends WM_PAINT directly, so the parent has been asked for its colours
        // before the gate shuts on the next line.
        UpdateWindow(b);
        logging = false;
        std::vector<std::string> texts = Log().Texts();
        ASSERT_FALSE(texts.empty()) << "a paint asks for colours";
        EXPECT_EQ(c.colour, texts.front());
        EXPECT_EQ(c.dialogCode, SendMessageA(b, WM_GETDLGCODE, 0, 0));

        SendMessageA(b, BM_SETCHECK, BST_UNCHECKED, 0);
        StartLog();
        SendMessageA(b, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
        // Kinds that treat the second press as an ordinary one report BN_CLICKED only on release,
        // so the button must come up inside the window before the last text is read.
        SendMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        logging = false;
        texts = Log().Texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ("command 5 " + std::to_string(c.doubleClick), texts.back()) << "a double click";
        DestroyWindow(b);
    }
}

TEST_F(ButtonKinds, ClicksBySendInputAndSpace) {
    HWND b = Make(BS_AUTOCHECKBOX);
    POINT p = testsupport::ScreenPoint(b, 5, 10);
    StartLog();
    testsupport::ClickAt(p);
    testsupport::DispatchWaiting(100);
    EXPECT_EQ(BST_CHECKED, Check(b)) << "a click checks";
    // The space bar below goes to the window with the focus, so the tap depends on the click
    // having moved it here.
    EXPECT_EQ(b, GetFocus());
    testsupport::Tap(VK_SPACE);
    testsupport::DispatchWaiting(100);
    logging = false;
    EXPECT_EQ(BST_UNCHECKED, Check(b)) << "the space bar unchecks";
    int clicks = 0;
    for (const std::string& t : Log().Texts())
        if (t == "command 5 0") ++clicks;
    EXPECT_EQ(2, clicks);

    // A press that leaves the button before the release neither clicks nor
    // changes the check.
    StartLog();
    testsupport::MouseAt(p, MOUSEEVENTF_LEFTDOWN);
    testsupport::DispatchWaiting(50);
    EXPECT_TRUE(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
    // The button is 80 pixels wide, so x = 200 lies outside it. The move comes before the release,
    // which makes the button see the mouse leave while still held.
    testsupport::MouseAt(testsupport::ScreenPoint(b, 200, 10));
    testsupport::MouseAt(testsupport::ScreenPoint(b, 200, 10), MOUSEEVENTF_LEFTUP);
    testsupport::DispatchWaiting(50);
    logging = false;
    EXPECT_EQ(BST_UNCHECKED, Check(b));
    for (const std::string& t : Log().Texts()) EXPECT_NE("command 5 0", t);
}

TEST_F(ButtonKinds, AutomaticRadioButtonUnchecksItsGroup) {
    // Four radio buttons from one with WS_GROUP (the last a manual one), then
    // a group of its own.
    HWND r[4];
    // Only the first button has WS_GROUP, so the group runs up to `other`, the next one with that
    // style. Steps of 25 pixels keep the 21 pixel high buttons apart.
    for (int i = 0; i < 4; ++i)
        r[i] = Make((i == 3 ? BS_RADIOBUTTON : BS_AUTORADIOBUTTON) | (i == 0 ? WS_GROUP : 0), 10 + i, 10 + 25 * i, "R");
    HWND other = Make(BS_AUTORADIOBUTTON | WS_GROUP, 20, 120, "R");
    SendMessageA(r[1], BM_SETCHECK, BST_CHECKED, 0);
    // BM_SETCHECK changes just the button it is sent to, so buttons 1 and 3 are both checked until
    // the click clears them, the manual one included.
    SendMessageA(r[3], BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
    // Make was not given WS_TABSTOP, so the bit can only come from the check.
    EXPECT_TRUE(GetWindowLongA(r[1], GWL_STYLE) & WS_TABSTOP) << "a checked radio button is a tab stop";
    testsupport::ClickAt(testsupport::ScreenPoint(r[2], 5, 10));
    testsupport::DispatchWaiting(100);
    const LRESULT want[4] = {0, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(want[i], Check(r[i])) << "radio button " << i;
        EXPECT_EQ(want[i] != 0, (GetWindowLongA(r[i], GWL_STYLE) & WS_TABSTOP) != 0) << "tab stop of " << i;
    }
    EXPECT_EQ(BST_CHECKED, Check(other)) << "the next group keeps its check";
}

TEST_F(ButtonKinds, GroupBoxLetsTheMouseThrough) {
    HWND g = Make(BS_GROUPBOX);
    POINT p = testsupport::ScreenPoint(g, 30, 12);
    // WM_NCHITTEST takes screen coordinates, which is why the point is converted first.
    EXPECT_EQ(HTTRANSPARENT, SendMessageA(g, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)));
    EXPECT_EQ(parent_, WindowFromPoint(p)) << "the point belongs to the parent";
}

TEST_F(ButtonKinds, OwnerDrawnButtonDrawsThroughItsParent) {
    HWND b = Make(BS_OWNERDRAW);
    const std::string entire0 = "drawitem type=4 id=5 action=1 state=0 rc=0,0,80,21 dc=1";
    StartLog();
    InvalidateRect(b, nullptr, TRUE);
    UpdateWindow(b);
    Log().ExpectTexts({"ctlcolorbtn", "ctlcolorbtn", entire0}, "a paint: erased in the parent's brush, then drawn");

    StartLog();
    // Nothing is invalidated or updated here: the button redraws during BM_SETSTATE itself, once
    // for the press and once for the release.
    SendMessageA(b, BM_SETSTATE, TRUE, 0);
    SendMessageA(b, BM_SETSTATE, FALSE, 0);
    Log().ExpectTexts({"ctlcolorbtn", "drawitem type=4 id=5 action=2 state=0x1 rc=0,0,80,21 dc=1", "ctlcolorbtn",
                       "drawitem type=4 id=5 action=2 state=0 rc=0,0,80,21 dc=1"},
                      "pushed and released: ODA_SELECT");

    StartLog();
    SetFocus(b);
    Log().ExpectTexts({"ctlcolorbtn", "drawitem type=4 id=5 action=4 state=0x10 rc=0,0,80,21 dc=1"},
                      "the focus: ODA_FOCUS");

    StartLog();
    // The states add up: 0x11 is selected (0x1) with focus (0x10), and the release leaves 0x10.
    // The command follows the second drawing.
    SendMessageA(b, BM_CLICK, 0, 0);
    Log().ExpectTexts({"ctlcolorbtn", "drawitem type=4 id=5 action=2 state=0x11 rc=0,0,80,21 dc=1", "ctlcolorbtn",
                       "drawitem type=4 id=5 action=2 state=0x10 rc=0,0,80,21 dc=1", "command 5 0"},
                      "a click while focused");

    StartLog();
    // The expected list holds only the loss of focus, so a drawing caused by BM_SETCHECK would
    // show up as an extra text.
    SendMessageA(b, BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(parent_);
    Log().ExpectTexts({"ctlcolorbtn", "drawitem type=4 id=5 action=4 state=0 rc=0,0,80,21 dc=1"},
                      "no check; losing the focus: ODA_FOCUS");

    StartLog();
    EnableWindow(b, FALSE);
    UpdateWindow(b);
    logging = false;
    // Only the last text is compared, so the number of colour requests or drawings before it is
    // left open.
    std::vector<std::string> texts = Log().Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ("drawitem type=4 id=5 action=1 state=0x4 rc=0,0,80,21 dc=1", texts.back()) << "disabled: ODS_DISABLED";
}

}  // namespace
