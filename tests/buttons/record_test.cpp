// The bitmap button's record and class: defaults after construction, the
// "TBitBtn" class built on "Button", the link, the properties with their
// own behaviour and the rounding the layout uses.
#include "tests/buttons/button_fixture.h"
#include "tests/support/message_box.h"

using namespace orvalis;
using namespace buttontest;

namespace {

TEST(BitBtnRecord, NewButtonDefaults) {
    TBitBtn b;
    EXPECT_EQ(75, b.GetWidth());
    EXPECT_EQ(25, b.GetHeight());
    EXPECT_EQ(0, b.GetLeft());
    EXPECT_EQ(0, b.GetTop());
    EXPECT_EQ(0, b.GetLayout());
    EXPECT_EQ("", b.GetCaption());
    EXPECT_EQ("TBitBtn", b.ClassName);
    EXPECT_EQ("Button", b.BaseClassName);
    EXPECT_EQ(nullptr, b.GetHandle()) << "no window before a parent";
    EXPECT_EQ(nullptr, b.OnClick);
    EXPECT_EQ(&b, b.Glyph.Owner);
    EXPECT_EQ(nullptr, b.Glyph.Handle);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), b.Cursor.Handle);
    EXPECT_EQ(1, b.GetEnabled());
    EXPECT_NE(0, b.GetVisible());
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), b.GetColor());
    EXPECT_EQ(static_cast<unsigned>(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN), b.Style);
}

TEST(BitBtnRecord, ClassIsASuperclassOfButton) {
    TBitBtn b;
    WNDCLASSEXA system = {};
    system.cbSize = sizeof(system);
    ASSERT_TRUE(GetClassInfoExA(nullptr, "Button", &system));
    WNDCLASSEXA mine = {};
    mine.cbSize = sizeof(mine);
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "TBitBtn", &mine));
    EXPECT_EQ(system.cbWndExtra + static_cast<int>(sizeof(LONG_PTR)), mine.cbWndExtra);
    EXPECT_EQ(system.style, mine.style);
    EXPECT_EQ(system.hCursor, mine.hCursor);
    EXPECT_EQ(reinterpret_cast<void*>(BitBtnWindowProc), reinterpret_cast<void*>(mine.lpfnWndProc));
    // A second construction finds the class and leaves it alone.
    TBitBtn again;
    WNDCLASSEXA still = {};
    still.cbSize = sizeof(still);
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "TBitBtn", &still));
    EXPECT_EQ(mine.cbWndExtra, still.cbWndExtra);
}

class Windowed : public ButtonOnForm {};

TEST_F(Windowed, WindowIsLinkedAndStyled) {
    HWND w = button.GetHandle();
    ASSERT_NE(nullptr, w);
    EXPECT_EQ(form.GetHandle(), GetParent(w));
    int extra = static_cast<int>(GetClassLongA(w, GCL_CBWNDEXTRA));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&button), GetWindowLongPtrA(w, LinkIndex(extra)));
    EXPECT_EQ(static_cast<TControl*>(&button), ControlFromWindow(w));
    DWORD style = static_cast<DWORD>(GetWindowLongA(w, GWL_STYLE));
    EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
              style & (WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    EXPECT_NE(static_cast<DWORD>(BS_OWNERDRAW), style & BS_TYPEMASK);
    EXPECT_EQ(0u, style & BS_TYPEMASK) << "a plain push button";
    // The Parent setter gave the font to the window.
    EXPECT_EQ(w, button.Font.Window);
    EXPECT_EQ(reinterpret_cast<LRESULT>(button.Font.Handle), SendMessageA(w, WM_GETFONT, 0, 0));
}

TEST_F(Windowed, FontChangesReachTheWindow) {
    button.Font.SetUnderline(1);
    EXPECT_EQ(reinterpret_cast<LRESULT>(button.Font.Handle), SendMessageA(button.GetHandle(), WM_GETFONT, 0, 0));
    LOGFONTA lf = {};
    GetObjectA(button.Font.Handle, sizeof(lf), &lf);
    EXPECT_EQ(1, lf.lfUnderline);
}

TEST_F(Windowed, CaptionAndLayoutProperties) {
    button.SetCaption("Press me");
    EXPECT_EQ("Press me", button.GetCaption());
    // Until the next paint the system has the text; the paint blanks it.
    Settle();
    EXPECT_EQ(0, GetWindowTextLengthA(button.GetHandle()));
    EXPECT_EQ("Press me", button.GetCaption());

    button.SetLayout(2);
    EXPECT_EQ(2, button.GetLayout());
    RECT update = {};
    EXPECT_TRUE(GetUpdateRect(button.GetHandle(), &update, FALSE)) << "a new layout invalidates";
    Settle();
    // A glyph load repaints the button too.
    HBITMAP picture = MakeGlyphPicture();
    button.Glyph.LoadFromHandle(picture);
    DeleteObject(picture);
    EXPECT_TRUE(GetUpdateRect(button.GetHandle(), &update, FALSE)) << "a new glyph invalidates";
}

TEST_F(Windowed, PropertiesStoredWithoutAWindow) {
    TBitBtn later;
    later.SetCaption("Later");
    later.SetLayout(1);
    later.SetHeight(45);
    EXPECT_EQ("Later", later.GetCaption());
    EXPECT_EQ(45, later.GetHeight());
    later.SetParent(form.AsControl());
    ASSERT_NE(nullptr, later.GetHandle());
    RECT r = {};
    GetWindowRect(later.GetHandle(), &r);
    EXPECT_EQ(45, r.bottom - r.top);
    EXPECT_EQ(75, r.right - r.left);
    EXPECT_EQ("Later", later.GetCaption());
}

// A "TBitBtn" window that no record creates has no record to go to: its
// first message shows "Unlinked object." and is answered with 0, so the
// creation fails.
TEST_F(Windowed, WindowWithoutARecordIsUnlinked) {
    testsupport::BoxAnswerer answerer(IDOK);
    HWND w = CreateWindowExA(0, "TBitBtn", "", WS_CHILD, 0, 0, 75, 25, form.GetHandle(), nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    EXPECT_EQ(nullptr, w);
    ASSERT_FALSE(testsupport::BoxAnswerer::Seen().empty());
    EXPECT_EQ("TBitBtn", testsupport::BoxAnswerer::Seen()[0].caption);
    EXPECT_TRUE(testsupport::HasText(testsupport::BoxAnswerer::Seen()[0], "Unlinked object."));
}

TEST(BitBtnRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        int twice, expected;
    };
    const Case cases[] = {
        {9, 4}, {29, 14}, {11, 6}, {59, 30}, {8, 4}, {0, 0}, {1, 0}, {3, 2}, {-1, 0}, {-3, -2}, {-5, -2}, {-4, -2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, HalfRoundEven(c.twice)) << c.twice << " / 2";
}

}  // namespace
