// "SysTabControl32": items, the selection through inserts and deletes,
// item rectangles and the display area, clicks with their notifications,
// and the classic painting. Geometry is checked by its structure only: the
// font decides the sizes.
#include "tests/platform/comctl/comctl_fixture.h"
#include "tests/support/wine.h"

#include <cstring>
#include <string>
#include <vector>

#ifndef PRF_CLIENT
#define PRF_CLIENT 0x00000004L  // WM_PRINTCLIENT: draw the client area
#endif

namespace {

using comctltest::Log;

constexpr int kTabId = 5;

class TabControl : public ::testing::Test {
  protected:
    void SetUp() override {
        Log() = comctltest::ParentLog{};
        parent_ = CreateWindowExA(0, comctltest::ParentClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        tab_ =
            CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 300, 200, parent_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTabId)), GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, tab_);
    }
    void TearDown() override { DestroyWindow(parent_); }

    LRESULT Insert(int index, const char* text, LPARAM param = 0) {
        TCITEMA item{};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = const_cast<char*>(text);
        item.lParam = param;
        return SendMessageA(tab_, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    std::string Text(int index) {
        char buffer[64];
        std::memset(buffer, '#', sizeof buffer);
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        if (!SendMessageA(tab_, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
            return "<none>";
        return buffer;
    }
    LRESULT Count() { return SendMessageA(tab_, TCM_GETITEMCOUNT, 0, 0); }
    LRESULT Selected() { return SendMessageA(tab_, TCM_GETCURSEL, 0, 0); }
    RECT ItemRect(int index) {
        RECT r{-1, -1, -1, -1};
        EXPECT_TRUE(SendMessageA(tab_, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)))
            << "tab " << index;
        return r;
    }
    void Click(int index) {
        RECT r = ItemRect(index);
        LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageA(tab_, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(tab_, WM_LBUTTONUP, 0, at);
    }

    HWND parent_ = nullptr;
    HWND tab_ = nullptr;
};

TEST_F(TabControl, InsertsAtTheGivenPlaceOrAtTheEnd) {
    struct Step {
        int index;
        const char* text;
        LRESULT expected;
    };
    const Step steps[] = {
        {0, "A", 0}, {5, "B", 1}, {0, "C", 0}, {1, "D", 1}, {-1, "E", -1}, {4, "F", 4},
    };
    for (const Step& s : steps)
        EXPECT_EQ(s.expected, Insert(s.index, s.text)) << "insert " << s.text << " at " << s.index;
    EXPECT_EQ(5, Count());
    const char* order[] = {"C", "D", "A", "B", "F"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(order[i], Text(i)) << "tab " << i;
    EXPECT_EQ("<none>", Text(5));
}

TEST_F(TabControl, ItemsAreReadAndChangedWithinTheirMask) {
    Insert(0, "Two words", 1234);
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = buffer;
    item.cchTextMax = 3;
    ASSERT_TRUE(SendMessageA(tab_, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ("Tw", buffer) << "cut to the buffer, terminated";
    EXPECT_EQ('#', buffer[3]) << "nothing written past the buffer";
    EXPECT_EQ(1234, item.lParam);

    TCITEMA change{};
    change.mask = TCIF_TEXT;
    change.pszText = const_cast<char*>("Renamed");
    EXPECT_TRUE(SendMessageA(tab_, TCM_SETITEMA, 0, reinterpret_cast<LPARAM>(&change)));
    EXPECT_EQ("Renamed", Text(0));
    item.mask = TCIF_PARAM;
    item.lParam = 0;
    SendMessageA(tab_, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(1234, item.lParam) << "a text-only change keeps the parameter";
    EXPECT_FALSE(SendMessageA(tab_, TCM_SETITEMA, 3, reinterpret_cast<LPARAM>(&change)));
}

TEST_F(TabControl, SelectionFollowsInsertsAndDeletes) {
    enum Op { kInsertAt, kSetSel, kDelete, kDeleteAll };
    struct Step {
        Op op;
        int arg;
        LRESULT result;
        LRESULT selected;
        const char* what;
    };
    const Step steps[] = {
        {kInsertAt, 0, 0, 0, "the first tab is selected"},
        {kInsertAt, 1, 1, 0, "a later tab is not"},
        {kInsertAt, 2, 2, 0, ""},
        {kInsertAt, 3, 3, 0, ""},
        {kSetSel, 2, 0, 2, "returns the previous selection"},
        {kSetSel, 9, -1, 2, "out of range: refused, selection kept"},
        {kInsertAt, 0, 0, 3, "insert before the selection moves it"},
        {kDelete, 0, TRUE, 2, "delete before the selection moves it"},
        {kDelete, 2, TRUE, -1, "deleting the selected tab leaves none selected"},
        {kDelete, 7, FALSE, -1, "no such tab"},
        {kSetSel, 1, -1, 1, "from none"},
        {kDeleteAll, 0, TRUE, -1, "all gone"},
    };
    for (const Step& s : steps) {
        LRESULT result = 0;
        switch (s.op) {
        case kInsertAt:
            result = Insert(s.arg, "Tab");
            break;
        case kSetSel:
            result = SendMessageA(tab_, TCM_SETCURSEL, static_cast<WPARAM>(s.arg), 0);
            break;
        case kDelete:
            result = SendMessageA(tab_, TCM_DELETEITEM, static_cast<WPARAM>(s.arg), 0);
            break;
        case kDeleteAll:
            result = SendMessageA(tab_, TCM_DELETEALLITEMS, 0, 0);
            break;
        }
        EXPECT_EQ(s.result, result) << s.what;
        EXPECT_EQ(s.selected, Selected()) << s.what;
    }
    EXPECT_EQ(0, Count());
    EXPECT_TRUE(Log().notes.empty()) << "selection by the program is not notified";
}

TEST_F(TabControl, ItemRectanglesRunSideBySideFromTheLeft) {
    Insert(0, "MMMMMMMMMMMMMMMM");
    Insert(1, "i");
    Insert(2, "Third");
    std::vector<RECT> rects;
    for (int i = 0; i < 3; ++i) rects.push_back(ItemRect(i));
    EXPECT_GE(rects[0].left, 0);
    EXPECT_LT(rects[0].left, rects[0].right - rects[0].left) << "nothing as wide as a tab before the first";
    EXPECT_GE(rects[0].top, 0);
    EXPECT_GT(rects[0].bottom, rects[0].top);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(rects[i - 1].right, rects[i].left) << "tab " << i << " follows tab " << i - 1;
        EXPECT_EQ(rects[0].top, rects[i].top);
        EXPECT_EQ(rects[0].bottom, rects[i].bottom);
    }
    EXPECT_GT(rects[0].right - rects[0].left, rects[1].right - rects[1].left) << "a longer label, a wider tab";
    HDC dc = GetDC(tab_);
    auto font = reinterpret_cast<HFONT>(SendMessageA(tab_, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE label{};
    GetTextExtentPoint32A(dc, "MMMMMMMMMMMMMMMM", 16, &label);
    if (old) SelectObject(dc, old);
    ReleaseDC(tab_, dc);
    EXPECT_GT(rects[0].right - rects[0].left, label.cx) << "room for the label and some";
    EXPECT_GT(rects[0].bottom - rects[0].top, label.cy);

    RECT untouched{-7, -7, -7, -7};
    EXPECT_FALSE(SendMessageA(tab_, TCM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&untouched)));

    // Hit testing agrees with the rectangles.
    TCHITTESTINFO hit{};
    hit.pt = POINT{(rects[2].left + rects[2].right) / 2, (rects[2].top + rects[2].bottom) / 2};
    EXPECT_EQ(2, SendMessageA(tab_, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    EXPECT_TRUE(hit.flags & TCHT_ONITEM);
    hit.pt = POINT{rects[2].right + 5, rects[2].top + 1};
    EXPECT_EQ(-1, SendMessageA(tab_, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    EXPECT_EQ(static_cast<UINT>(TCHT_NOWHERE), hit.flags);
}

TEST_F(TabControl, ItemSizeAndMinimumWidth) {
    struct Case {
        DWORD style;
        int minWidth;  // 0: not set
        int width;     // expected width of each tab, 0: at least minWidth
        const char* what;
    };
    const Case cases[] = {
        {TCS_FIXEDWIDTH, 0, 60, "fixed width from TCM_SETITEMSIZE"},
        {TCS_FIXEDWIDTH, 100, 60, "a minimum does not widen fixed tabs"},
        {0, 100, 0, "the minimum widens labelled tabs"},
    };
    for (const Case& c : cases) {
        HWND tab = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | c.style, 0, 0, 300, 200, parent_,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, tab);
        SendMessageA(tab, TCM_SETITEMSIZE, 0, MAKELPARAM(60, 25));
        if (c.minWidth) SendMessageA(tab, TCM_SETMINTABWIDTH, 0, c.minWidth);
        for (const char* text : {"Alpha", "Be"}) {
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char*>(text);
            SendMessageA(tab, TCM_INSERTITEMA, 9, reinterpret_cast<LPARAM>(&item));
        }
        for (WPARAM i = 0; i < 2; ++i) {
            RECT r{};
            ASSERT_TRUE(SendMessageA(tab, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)));
            if (c.width) EXPECT_EQ(c.width, r.right - r.left) << c.what << ", tab " << i;
            else EXPECT_GE(r.right - r.left, c.minWidth) << c.what << ", tab " << i;
            EXPECT_EQ(25, r.bottom - r.top) << c.what << ": TCM_SETITEMSIZE sets the height";
        }
        DestroyWindow(tab);
    }
}

TEST_F(TabControl, DisplayAreaLiesBelowTheTabsAndConvertsBack) {
    RECT client;
    GetClientRect(tab_, &client);
    RECT bare = client;
    SendMessageA(tab_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&bare));

    Insert(0, "First");
    Insert(1, "Second");
    RECT first = ItemRect(0);
    RECT display = client;
    SendMessageA(tab_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_GE(display.top, first.bottom) << "below the row of tabs";
    EXPECT_GT(display.left, client.left);
    EXPECT_LT(display.right, client.right);
    EXPECT_LT(display.bottom, client.bottom);
    EXPECT_GT(display.top, bare.top) << "without tabs there is no row to leave room for";

    RECT back = display;
    SendMessageA(tab_, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&back));
    EXPECT_EQ(client.left, back.left);
    EXPECT_EQ(client.top, back.top);
    EXPECT_EQ(client.right, back.right);
    EXPECT_EQ(client.bottom, back.bottom);
}

TEST_F(TabControl, ClickSelectsAndNotifiesTheParent) {
    struct Case {
        int click;
        bool refuse;
        std::vector<UINT> codes;
        LRESULT selected;
        const char* what;
    };
    const Case cases[] = {
        {1, false, {TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK}, 1, "another tab"},
        {0, false, {NM_CLICK}, 0, "the selected tab"},
        {2, true, {TCN_SELCHANGING, NM_CLICK}, 0, "refused by the parent"},
    };
    for (const Case& c : cases) {
        SendMessageA(tab_, TCM_DELETEALLITEMS, 0, 0);
        Insert(0, "One");
        Insert(1, "Two");
        Insert(2, "Three");
        Log() = comctltest::ParentLog{};
        Log().refuseSelChange = c.refuse;
        Click(c.click);
        EXPECT_EQ(c.codes, Log().Codes()) << c.what;
        for (const comctltest::Notification& n : Log().notes) {
            EXPECT_EQ(tab_, n.from) << c.what;
            EXPECT_EQ(static_cast<UINT_PTR>(kTabId), n.id) << c.what;
        }
        EXPECT_EQ(c.selected, Selected()) << c.what;
    }
    EXPECT_EQ(tab_, GetFocus()) << "a click takes the focus";
}

// The parent reads TCM_GETCURSEL from its notifications: the old tab on
// TCN_SELCHANGING, the new one on TCN_SELCHANGE.
LRESULT selChanging = -9, selChanged = -9;

LRESULT CALLBACK SelectionReader(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(l);
        if (header->code == TCN_SELCHANGING) selChanging = SendMessageA(header->hwndFrom, TCM_GETCURSEL, 0, 0);
        if (header->code == TCN_SELCHANGE) selChanged = SendMessageA(header->hwndFrom, TCM_GETCURSEL, 0, 0);
    }
    return DefWindowProcA(h, m, w, l);
}

TEST_F(TabControl, AMouseClickThroughInputSelects) {
    SetWindowPos(parent_, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Insert(0, "One");
    Insert(1, "Two");
    RECT second = ItemRect(1);
    POINT middle{(second.left + second.right) / 2, (second.top + second.bottom) / 2};
    ClientToScreen(tab_, &middle);
    Log().notes.clear();
    comctltest::MovePointerTo(middle.x, middle.y);
    comctltest::PressLeftButton(true);
    comctltest::PressLeftButton(false);
    EXPECT_TRUE(comctltest::PumpUntil([] { return Log().Codes().size() >= 3; }, 3000));
    EXPECT_EQ((std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK}), Log().Codes());
    EXPECT_EQ(1, Selected());
}

TEST_F(TabControl, ParentSeesTheNewSelectionOnlyWithTcnSelchange) {
    // The parent reads TCM_GETCURSEL from its notifications: the old tab on
    // TCN_SELCHANGING, the new one on TCN_SELCHANGE.
    SetWindowLongPtrA(parent_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SelectionReader));
    Insert(0, "One");
    Insert(1, "Two");
    Click(1);
    EXPECT_EQ(0, selChanging);
    EXPECT_EQ(1, selChanged);
    SetWindowLongPtrA(parent_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(comctltest::ParentProc));
}

TEST_F(TabControl, ArrowKeysMoveTheSelection) {
    Insert(0, "One");
    Insert(1, "Two");
    Insert(2, "Three");
    SetFocus(tab_);
    const std::vector<UINT> moved = {TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE};
    const std::vector<UINT> stays = {TCN_KEYDOWN};
    struct Step {
        WPARAM key;
        std::vector<UINT> codes;
        LRESULT selected;
    };
    const Step steps[] = {
        {VK_RIGHT, moved, 1}, {VK_RIGHT, moved, 2}, {VK_RIGHT, stays, 2},
        {VK_LEFT, moved, 1},  {VK_LEFT, moved, 0},  {VK_LEFT, stays, 0},
    };
    for (const Step& s : steps) {
        Log().notes.clear();
        SendMessageA(tab_, WM_KEYDOWN, s.key, 1);
        EXPECT_EQ(s.codes, Log().Codes()) << "key " << s.key << " to " << s.selected;
        EXPECT_EQ(s.selected, Selected());
    }
}

TEST_F(TabControl, TheFontDecidesTheTabSize) {
    EXPECT_EQ(0, SendMessageA(tab_, WM_GETFONT, 0, 0)) << "no font of its own until one is set";
    Insert(0, "Label");
    RECT before = ItemRect(0);
    LOGFONTA lf{};
    lf.lfHeight = -40;
    HFONT big = CreateFontIndirectA(&lf);
    ASSERT_NE(nullptr, big);
    SendMessageA(tab_, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    EXPECT_EQ(reinterpret_cast<LRESULT>(big), SendMessageA(tab_, WM_GETFONT, 0, 0));
    RECT after = ItemRect(0);
    EXPECT_GT(after.bottom - after.top, before.bottom - before.top);
    EXPECT_GT(after.right - after.left, before.right - before.left);
    SendMessageA(tab_, WM_SETFONT, 0, FALSE);
    DeleteObject(big);
}

// The control's client area drawn through WM_PRINTCLIENT, pixel by pixel.
std::vector<COLORREF> Print(HWND tab) {
    RECT client;
    GetClientRect(tab, &client);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageA(tab, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

TEST_F(TabControl, TheFocusIsShownOnTheSelectedTabOnly) {
    Insert(0, "One");
    Insert(1, "Two");
    SetFocus(parent_);
    std::vector<COLORREF> unfocused = Print(tab_);
    SetFocus(tab_);
    std::vector<COLORREF> focused = Print(tab_);
    RECT client, selected = ItemRect(0);
    GetClientRect(tab_, &client);
    int changed = 0, changedElsewhere = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) {
            size_t at = static_cast<size_t>(y * client.right + x);
            if (focused[at] == unfocused[at]) continue;
            POINT p{x, y};
            if (PtInRect(&selected, p)) ++changed;
            else ++changedElsewhere;
        }
    EXPECT_GT(changed, 0) << "a focus mark on the selected tab";
    EXPECT_EQ(0, changedElsewhere);
}

TEST_F(TabControl, PaintsRaisedTabsAboveAPane) {
    WINE_DIFFERS(
        "Wine draws the tab control with its visual style even without a version 6 manifest, "
        "where Windows draws the classic raised tabs") {
        Insert(0, "One");
        Insert(1, "Two");
        RECT client;
        GetClientRect(tab_, &client);
        RECT second = ItemRect(1);
        RECT display = client;
        SendMessageA(tab_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));

        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        ReleaseDC(nullptr, screen);
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT all = client;
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        SendMessageA(tab_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);

        COLORREF face = GetSysColor(COLOR_3DFACE);
        int midY = (display.top + display.bottom) / 2;
        EXPECT_EQ(face, GetPixel(dc, (display.left + display.right) / 2, midY)) << "the pane's inside";
        COLORREF leftEdge = GetPixel(dc, client.left, midY);
        COLORREF rightEdge = GetPixel(dc, client.right - 1, midY);
        EXPECT_NE(face, leftEdge) << "the pane's edge is drawn";
        EXPECT_NE(face, rightEdge);
        EXPECT_NE(leftEdge, rightEdge) << "lit on one side, shaded on the other";
        EXPECT_EQ(face, GetPixel(dc, client.right - 3, second.top + 2)) << "beside the last tab: background";
        // The unselected tab's outline crosses the column through its middle.
        int outline = 0;
        for (int y = 0; y < second.bottom; ++y)
            if (GetPixel(dc, (second.left + second.right) / 2, y) != face) ++outline;
        EXPECT_GT(outline, 0);

        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    };
}

}  // namespace
