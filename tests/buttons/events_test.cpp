// The bitmap button's events: clicks reflected by the form reach OnClick
// once, real mouse clicks through SendInput, the cursor over the client
// area, and buttons destroyed from their own click or owned by their
// window.
#include "tests/buttons/button_fixture.h"
#include "tests/support/message_box.h"
#include "tests/support/input.h"

using namespace orvalis;
using namespace buttontest;

namespace {

int clicks = 0;
TBitBtn* clickedButton = nullptr;

void CountClick(TBitBtn* sender) {
    ++clicks;
    clickedButton = sender;
}

class Events : public ButtonOnForm {
  protected:
    void SetUp() override {
        ButtonOnForm::SetUp();
        clicks = 0;
        clickedButton = nullptr;
        button.OnClick = CountClick;
    }
};

TEST_F(Events, OnlyAClickNotificationCallsOnClick) {
    struct Case {
        WPARAM code;
        int calls;
    };
    const Case cases[] = {{BN_CLICKED, 1}, {BN_DBLCLK, 0}, {BN_SETFOCUS, 0}, {1, 0}, {0xFFFF, 0}};
    for (const Case& c : cases) {
        clicks = 0;
        SendMessageA(button.GetHandle(), WM_COMMANDREFLECT, c.code, 0);
        EXPECT_EQ(c.calls, clicks) << "code " << c.code;
    }
    EXPECT_EQ(&button, clickedButton);
}

// BN_CLICKED from the system class goes to the form, which reflects it.
TEST_F(Events, ClickThroughTheFormCallsOnClickOnce) {
    SendMessageA(button.GetHandle(), BM_CLICK, 0, 0);
    Settle();
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(0, PressOffset) << "the release ends the press";
    button.OnClick = nullptr;
    SendMessageA(button.GetHandle(), BM_CLICK, 0, 0);
    Settle();
    EXPECT_EQ(1, clicks) << "an empty slot is skipped";
}

// The mouse, as a user would: pressed on the button the glyph moves down
// while held; moved off, the face comes up and no click follows; pressed
// and released on it, one click.
TEST_F(Events, RealMouseClicks) {
    HBITMAP picture = MakeGlyphPicture();
    button.Glyph.LoadFromHandle(picture);
    DeleteObject(picture);
    Settle();
    POINT middle = {37, 12};
    ClientToScreen(button.GetHandle(), &middle);
    POINT outside = {200, 150};
    ClientToScreen(form.GetHandle(), &outside);

    testsupport::MouseAt(middle, MOUSEEVENTF_LEFTDOWN);
    Settle();
    EXPECT_EQ(2, PressOffset);
    EXPECT_NE(0, SendMessageA(button.GetHandle(), BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_EQ(6, GlyphAt(button.GetHandle()).y) << "pressed: 2 pixels lower";
    testsupport::MoveTo(outside);
    Settle();
    EXPECT_EQ(0, SendMessageA(button.GetHandle(), BM_GETSTATE, 0, 0) & BST_PUSHED) << "released when it leaves";
    testsupport::MouseAt(outside, MOUSEEVENTF_LEFTUP);
    Settle();
    EXPECT_EQ(0, clicks) << "let go outside: no click";
    EXPECT_EQ(0, PressOffset);

    testsupport::MouseAt(middle, MOUSEEVENTF_LEFTDOWN);
    testsupport::MouseAt(middle, MOUSEEVENTF_LEFTUP);
    Settle();
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(4, GlyphAt(button.GetHandle()).y) << "back up after the click";
}

TEST_F(Events, CursorOverTheClientArea) {
    HWND w = button.GetHandle();
    HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    button.Cursor.SetHandle(cross);
    SetCursor(arrow);
    LRESULT r = SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(reinterpret_cast<LRESULT>(arrow), r) << "answers the previous cursor";
    EXPECT_EQ(cross, GetCursor());

    // Without a cursor the button answers 0 and sets none.
    button.Cursor.SetHandle(nullptr);
    SetCursor(arrow);
    r = SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(0, r);
    EXPECT_EQ(arrow, GetCursor());
}

// A button whose click handler destroys it: the rest of the click runs
// without its record.
TBitBtn* heapButton = nullptr;
void DestroyOwnWindow(TBitBtn* sender) {
    ++clicks;
    DestroyWindow(sender->GetHandle());
}

TEST_F(Events, ButtonDestroyedFromItsOwnClick) {
    // A statically held one: its window goes, the record stays usable.
    button.OnClick = DestroyOwnWindow;
    HWND w = button.GetHandle();
    SendMessageA(w, BM_CLICK, 0, 0);
    Settle();
    EXPECT_EQ(1, clicks);
    EXPECT_FALSE(IsWindow(w));

    // One the window owns through the "TBitBtn" property: the window's
    // destruction deletes the record, once.
    heapButton = new TBitBtn;
    heapButton->SetParent(form.AsControl());
    heapButton->OnClick = DestroyOwnWindow;
    HWND owned = heapButton->GetHandle();
    ASSERT_NE(nullptr, owned);
    SetPropA(owned, "TBitBtn", heapButton);
    SendMessageA(owned, BM_CLICK, 0, 0);
    Settle();
    EXPECT_EQ(2, clicks);
    EXPECT_FALSE(IsWindow(owned));
}

// Records attached under "TBitBtn" go with their windows; destroying the
// parent destroys several at once, each once, and none of the windows'
// remaining messages finds a dead record ("Unlinked object." would show).
TEST_F(Events, WindowPropertyRecordsGoWithTheirWindows) {
    HWND windows[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* owned = new TBitBtn;
        owned->SetParent(form.AsControl());
        owned->SetLeft(80 * (i + 1));
        windows[i] = owned->GetHandle();
        SetPropA(windows[i], "TBitBtn", owned);
    }
    testsupport::BoxAnswerer answerer(IDOK);
    form.Destroy();
    for (HWND w : windows) EXPECT_FALSE(IsWindow(w));
    EXPECT_TRUE(testsupport::BoxAnswerer::Seen().empty());
}

// A press that arrives while no button is windowed still ends with a
// release: a release on any bitmap button clears the shared offset.
TEST_F(Events, ReleaseOnAnyButtonClearsThePress) {
    TBitBtn other;
    other.SetParent(form.AsControl());
    other.SetLeft(100);
    SendMessageA(button.GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(2, PressOffset);
    SendMessageA(other.GetHandle(), WM_LBUTTONUP, 0, MAKELPARAM(300, 300));
    EXPECT_EQ(0, PressOffset);
    ReleaseCapture();
    Settle();
}

// Commands from a child window of the button are reflected to that child.
TEST_F(Events, ChildCommandsAreReflected) {
    TBitBtn inner;
    inner.SetParent(&button);
    inner.OnClick = CountClick;
    ASSERT_NE(nullptr, inner.GetHandle());
    LRESULT r = SendMessageA(button.GetHandle(), WM_COMMAND, MAKEWPARAM(inner.ID, BN_CLICKED),
                             reinterpret_cast<LPARAM>(inner.GetHandle()));
    EXPECT_EQ(0, r);
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(&inner, clickedButton);
    // A menu command that no item knows is answered with 0.
    EXPECT_EQ(0, SendMessageA(button.GetHandle(), WM_COMMAND, 1234, 0));
    EXPECT_EQ(1, clicks);
}

}  // namespace
