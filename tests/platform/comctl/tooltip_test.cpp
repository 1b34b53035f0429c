// "tooltips_class32": the tip window, its delays, the tool list and
// TOOLINFOA sizes, and hovering a TTF_IDISHWND | TTF_SUBCLASS tool: the tip
// appears after the initial delay with the tool's text and goes away when
// the pointer leaves, a button is pressed or the tooltip is deactivated.
//
// Hovering needs the pointer over the tool, so each test places its windows
// around wherever the cursor is, and moves them away to "move the pointer
// off"; the tool is told of the pointer with WM_MOUSEMOVE.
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
using comctltest::MovePointerTo;
using comctltest::PressLeftButton;
using comctltest::PumpUntil;

constexpr DWORD kLimit = 3000;  // no tip waits this long on any system

class Tooltip : public ::testing::Test {
  protected:
    void SetUp() override {
        Log() = comctltest::ParentLog{};
        GetCursorPos(&cursor_);
        parent_ = CreateWindowExA(0, comctltest::ParentClass(), "", WS_POPUP | WS_VISIBLE, cursor_.x - 50,
                                  cursor_.y - 50, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        tool_ = CreateWindowExA(0, comctltest::ParentClass(), "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, parent_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(7)), GetModuleHandleA(nullptr), nullptr);
        tip_ = CreateWindowExA(0, TOOLTIPS_CLASSA, "", TTS_ALWAYSTIP, 0, 0, 0, 0, tool_, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_ && tool_ && tip_);
        onTool_ = cursor_;
        ScreenToClient(tool_, &onTool_);
    }
    void TearDown() override {
        if (IsWindow(tip_)) DestroyWindow(tip_);
        DestroyWindow(parent_);
    }

    TTTOOLINFOA Info(UINT size = TTTOOLINFOA_V2_SIZE) {
        TTTOOLINFOA info{};
        info.cbSize = size;
        info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        info.hwnd = parent_;
        info.uId = reinterpret_cast<UINT_PTR>(tool_);
        info.hinst = GetModuleHandleA(nullptr);
        return info;
    }
    bool AddTool(const char* text, UINT size = TTTOOLINFOA_V2_SIZE, LPARAM param = 0) {
        TTTOOLINFOA info = Info(size);
        info.lpszText = const_cast<char*>(text);
        info.lParam = param;
        return SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)) != 0;
    }
    void Quick() { SendMessageA(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(50, 0)); }
    void Hover(int dy = 0) { SendMessageA(tool_, WM_MOUSEMOVE, 0, MAKELPARAM(onTool_.x, onTool_.y + dy)); }
    bool Visible() { return IsWindowVisible(tip_) != FALSE; }
    bool WaitShown() {
        return PumpUntil([this] { return Visible(); }, kLimit);
    }
    bool WaitHidden() {
        return PumpUntil([this] { return !Visible(); }, kLimit);
    }
    void MoveAway() {
        SetWindowPos(parent_, nullptr, cursor_.x + 400, cursor_.y + 400, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    std::string CurrentText() {
        char text[128] = "<untouched>";
        TTTOOLINFOA info{};
        info.cbSize = TTTOOLINFOA_V2_SIZE;
        info.lpszText = text;
        if (!SendMessageA(tip_, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&info))) return "<no current tool>";
        return text;
    }
    std::vector<UINT> TipCodes() {
        std::vector<UINT> codes;
        for (UINT code : Log().Codes())
            if (code == TTN_SHOW || code == TTN_POP || code == TTN_GETDISPINFOA) codes.push_back(code);
        return codes;
    }

    POINT cursor_{};
    POINT onTool_{};
    HWND parent_ = nullptr;
    HWND tool_ = nullptr;
    HWND tip_ = nullptr;
};

TEST_F(Tooltip, IsAHiddenPopupToolWindowOwnedByTheToolsTopWindow) {
    DWORD style = static_cast<DWORD>(GetWindowLongA(tip_, GWL_STYLE));
    DWORD exStyle = static_cast<DWORD>(GetWindowLongA(tip_, GWL_EXSTYLE));
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CHILD);
    EXPECT_TRUE(style & TTS_ALWAYSTIP);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(parent_, GetWindow(tip_, GW_OWNER));
    EXPECT_EQ(0, SendMessageA(tip_, TTM_GETTOOLCOUNT, 0, 0));
}

struct DelayCase {
    WPARAM which;
    LPARAM time;
    LRESULT initial, autopop, reshow;  // expected afterwards; -1 for the default
};

void CheckDelays(HWND tip, const DelayCase* cases, size_t count) {
    const LRESULT base = static_cast<LRESULT>(GetDoubleClickTime());
    auto value = [](LRESULT expected, LRESULT fallback) { return expected < 0 ? fallback : expected; };
    for (size_t i = 0; i < count; ++i) {
        const DelayCase& c = cases[i];
        SendMessageA(tip, TTM_SETDELAYTIME, c.which, c.time);
        EXPECT_EQ(value(c.initial, base), SendMessageA(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0)) << "case " << i;
        EXPECT_EQ(value(c.autopop, base * 10), SendMessageA(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0)) << "case " << i;
        EXPECT_EQ(value(c.reshow, base / 5), SendMessageA(tip, TTM_GETDELAYTIME, TTDT_RESHOW, 0)) << "case " << i;
    }
}

TEST_F(Tooltip, DelaysDefaultToTheDoubleClickTimeAndCanBeSet) {
    const DelayCase cases[] = {
        {TTDT_INITIAL, MAKELPARAM(200, 0), 200, -1, -1},         {TTDT_AUTOPOP, MAKELPARAM(3000, 0), 200, 3000, -1},
        {TTDT_RESHOW, MAKELPARAM(40, 0), 200, 3000, 40},         {TTDT_AUTOMATIC, MAKELPARAM(300, 0), 300, 3000, 60},
        {TTDT_AUTOMATIC, MAKELPARAM(1000, 0), 1000, 10000, 200},
    };
    const LRESULT base = static_cast<LRESULT>(GetDoubleClickTime());
    EXPECT_EQ(base, SendMessageA(tip_, TTM_GETDELAYTIME, TTDT_INITIAL, 0));
    EXPECT_EQ(base * 10, SendMessageA(tip_, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0));
    EXPECT_EQ(base / 5, SendMessageA(tip_, TTM_GETDELAYTIME, TTDT_RESHOW, 0));
    CheckDelays(tip_, cases, sizeof cases / sizeof cases[0]);
}

TEST_F(Tooltip, AnLParamOfMinusOneRestoresTheDefaults) {
    const DelayCase cases[] = {
        {TTDT_INITIAL, MAKELPARAM(200, 0), 200, -1, -1},
        {TTDT_AUTOPOP, MAKELPARAM(3000, 0), 200, 3000, -1},
        {TTDT_RESHOW, MAKELPARAM(40, 0), 200, 3000, 40},
        {TTDT_INITIAL, -1, -1, 3000, 40},
        {TTDT_AUTOPOP, -1, -1, -1, 40},
        {TTDT_AUTOMATIC, MAKELPARAM(300, 0), 300, 3000, 60},
        {TTDT_AUTOMATIC, -1, -1, -1, -1},
    };
    WINE_DIFFERS("Wine takes an lParam of -1 as a delay of 65535 ms instead of restoring the default") {
        CheckDelays(tip_, cases, sizeof cases / sizeof cases[0]);
    };
}

TEST_F(Tooltip, ToolInformationComesBackAsFarAsTheStructureReaches) {
    const UINT sizes[] = {TTTOOLINFOA_V1_SIZE, TTTOOLINFOA_V2_SIZE, TTTOOLINFOA_V3_SIZE};
    for (UINT size : sizes) {
        ASSERT_TRUE(AddTool("Tool text", size, 77)) << "cbSize " << size;
        char text[64];
        std::memset(text, '#', sizeof text);
        TTTOOLINFOA info;
        std::memset(&info, 0xCD, sizeof info);
        info.cbSize = size;
        info.hwnd = parent_;
        info.uId = reinterpret_cast<UINT_PTR>(tool_);
        info.lpszText = text;
        ASSERT_TRUE(SendMessageA(tip_, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info))) << "cbSize " << size;
        EXPECT_EQ(static_cast<UINT>(TTF_IDISHWND | TTF_SUBCLASS), info.uFlags) << "cbSize " << size;
        EXPECT_EQ(parent_, info.hwnd);
        EXPECT_EQ(reinterpret_cast<UINT_PTR>(tool_), info.uId);
        EXPECT_EQ(GetModuleHandleA(nullptr), info.hinst);
        EXPECT_STREQ("Tool text", text) << "copied into the caller's buffer";
        EXPECT_EQ(0, info.rect.left + info.rect.top + info.rect.right + info.rect.bottom);
        // The first version has no lParam: those bytes keep the poison.
        LPARAM poison;
        std::memset(&poison, 0xCD, sizeof poison);
        EXPECT_EQ(size >= TTTOOLINFOA_V2_SIZE ? 77 : poison, info.lParam) << "cbSize " << size;

        info.cbSize = TTTOOLINFOA_V1_SIZE - 1;
        EXPECT_FALSE(SendMessageA(tip_, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info))) << "too small";
        TTTOOLINFOA gone = Info(size);
        SendMessageA(tip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&gone));
        EXPECT_EQ(0, SendMessageA(tip_, TTM_GETTOOLCOUNT, 0, 0)) << "cbSize " << size;
    }
}

TEST_F(Tooltip, UnknownToolsAreReportedMissing) {
    ASSERT_TRUE(AddTool("Known"));
    TTTOOLINFOA info = Info();
    info.uId = 12345;
    EXPECT_FALSE(SendMessageA(tip_, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)));
    info = Info();
    EXPECT_FALSE(SendMessageA(tip_, TTM_ENUMTOOLSA, 1, reinterpret_cast<LPARAM>(&info))) << "past the last tool";
    EXPECT_TRUE(SendMessageA(tip_, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(tool_), info.uId);
    EXPECT_FALSE(SendMessageA(tip_, TTM_GETCURRENTTOOLA, 0, 0)) << "no tip is up";
    info = Info();
    info.uId = 12345;
    SendMessageA(tip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(1, SendMessageA(tip_, TTM_GETTOOLCOUNT, 0, 0)) << "deleting an unknown tool deletes nothing";
}

TEST_F(Tooltip, UpdateTipTextReplacesTheText) {
    ASSERT_TRUE(AddTool("First"));
    TTTOOLINFOA info = Info();
    info.lpszText = const_cast<char*>("Second text");
    SendMessageA(tip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
    char text[64] = {};
    TTTOOLINFOA query = Info();
    query.lpszText = text;
    SendMessageA(tip_, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&query));
    EXPECT_STREQ("Second text", text);
}

TEST_F(Tooltip, GetTextCopiesNoMoreThanItIsAllowed) {
    SKIP_ON_WINE("Wine's TTM_GETTEXTA ignores the buffer size in wParam and copies the whole text");
    ASSERT_TRUE(AddTool("Second text"));
    char text[16];
    std::memset(text, '#', sizeof text);
    TTTOOLINFOA query = Info();
    query.lpszText = text;
    SendMessageA(tip_, TTM_GETTEXTA, 4, reinterpret_cast<LPARAM>(&query));
    EXPECT_STREQ("Sec", text);
    EXPECT_EQ('#', text[4]);
}

TEST_F(Tooltip, HoveringShowsTheTipAfterTheInitialDelay) {
    ASSERT_TRUE(AddTool("Hello tip"));
    Hover();
    EXPECT_FALSE(Visible()) << "not before the delay";
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ("Hello tip", CurrentText());
    TTTOOLINFOA current{};
    current.cbSize = TTTOOLINFOA_V2_SIZE;
    ASSERT_TRUE(SendMessageA(tip_, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&current)));
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(tool_), current.uId);

    RECT r;
    GetWindowRect(tip_, &r);
    EXPECT_GT(r.top, cursor_.y) << "below the pointer";
    EXPECT_LE(r.left, cursor_.x + 1);
    EXPECT_GT(r.right, cursor_.x) << "starting at the pointer";
    EXPECT_GT(r.right - r.left, 2 * GetSystemMetrics(SM_CXBORDER)) << "room for the text";

    ASSERT_FALSE(Log().notes.empty());
    EXPECT_EQ(std::vector<UINT>{TTN_SHOW}, TipCodes());
    for (const comctltest::Notification& n : Log().notes) {
        EXPECT_EQ(tip_, n.from);
        EXPECT_EQ(reinterpret_cast<UINT_PTR>(tool_), n.id) << "told to the window containing the tool";
    }
}

// The text's size in a window's font, as the window would draw it.
SIZE TextSizeIn(HWND window, HFONT font, const char* text) {
    HDC dc = GetDC(window);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
    if (old) SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

TEST_F(Tooltip, TheTipIsSizedForItsText) {
    for (const char* text : {"Hi", "A considerably longer tip text"}) {
        TTTOOLINFOA info = Info();
        info.lpszText = const_cast<char*>(text);
        SendMessageA(tip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_TRUE(SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
        Quick();
        Hover();
        ASSERT_TRUE(WaitShown()) << text;
        auto font = reinterpret_cast<HFONT>(SendMessageA(tip_, WM_GETFONT, 0, 0));
        SIZE needed = TextSizeIn(tip_, font, text);
        RECT client;
        GetClientRect(tip_, &client);
        EXPECT_GE(client.right, needed.cx) << text;
        EXPECT_GE(client.bottom, needed.cy) << text;
        EXPECT_LT(client.right, needed.cx + 40) << text << ": no more than a margin around it";
        SendMessageA(tip_, TTM_POP, 0, 0);
    }
}

TEST_F(Tooltip, TheTipIsPaintedInItsBackgroundColour) {
    ASSERT_TRUE(AddTool("Hello tip"));
    EXPECT_EQ(static_cast<LRESULT>(GetSysColor(COLOR_INFOBK)), SendMessageA(tip_, TTM_GETTIPBKCOLOR, 0, 0));
    EXPECT_EQ(static_cast<LRESULT>(GetSysColor(COLOR_INFOTEXT)), SendMessageA(tip_, TTM_GETTIPTEXTCOLOR, 0, 0));
    const COLORREF colour = RGB(10, 200, 30);
    SendMessageA(tip_, TTM_SETTIPBKCOLOR, colour, 0);
    EXPECT_EQ(static_cast<LRESULT>(colour), SendMessageA(tip_, TTM_GETTIPBKCOLOR, 0, 0));
    Quick();
    Hover();
    ASSERT_TRUE(WaitShown());

    RECT client;
    GetClientRect(tip_, &client);
    ASSERT_GT(client.right, 1);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageA(tip_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // A corner of the client area holds no text.
    EXPECT_EQ(colour, GetPixel(dc, 0, 0));
    EXPECT_EQ(colour, GetPixel(dc, client.right - 1, client.bottom - 1));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(Tooltip, LeavingTheToolHidesTheTip) {
    ASSERT_TRUE(AddTool("Hello tip"));
    Quick();
    Hover();
    ASSERT_TRUE(WaitShown());
    MoveAway();
    EXPECT_TRUE(WaitHidden());
    EXPECT_EQ((std::vector<UINT>{TTN_SHOW, TTN_POP}), TipCodes());
    EXPECT_FALSE(SendMessageA(tip_, TTM_GETCURRENTTOOLA, 0, 0));
}

TEST_F(Tooltip, PressingAButtonHidesTheTipAndTheNextMoveBringsItBack) {
    ASSERT_TRUE(AddTool("Hello tip"));
    Quick();
    Hover();
    ASSERT_TRUE(WaitShown());
    SendMessageA(tool_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onTool_.x, onTool_.y));
    EXPECT_FALSE(Visible());
    SendMessageA(tool_, WM_LBUTTONUP, 0, MAKELPARAM(onTool_.x, onTool_.y));
    Hover(1);
    EXPECT_TRUE(WaitShown());
}

TEST_F(Tooltip, DeactivatedTooltipShowsNothing) {
    ASSERT_TRUE(AddTool("Hello tip"));
    Quick();
    SendMessageA(tip_, TTM_ACTIVATE, FALSE, 0);
    Hover();
    comctltest::PumpFor(400);
    EXPECT_FALSE(Visible());

    SendMessageA(tip_, TTM_ACTIVATE, TRUE, 0);
    Hover(1);
    ASSERT_TRUE(WaitShown());
    SendMessageA(tip_, TTM_ACTIVATE, FALSE, 0);
    EXPECT_FALSE(Visible()) << "deactivating takes a shown tip away";
}

TEST_F(Tooltip, AutomaticPopHidesTheTipUntilThePointerMovesAgain) {
    ASSERT_TRUE(AddTool("Hello tip"));
    Quick();
    SendMessageA(tip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(300, 0));
    Hover();
    ASSERT_TRUE(WaitShown());
    EXPECT_TRUE(WaitHidden()) << "the pointer rests, the tip goes after its time";
    EXPECT_EQ((std::vector<UINT>{TTN_SHOW, TTN_POP}), TipCodes());
    Hover(1);
    EXPECT_TRUE(WaitShown());
}

TEST_F(Tooltip, WithoutAlwaysTipOnlyAnActiveWindowGetsTips) {
    HWND plain =
        CreateWindowExA(0, TOOLTIPS_CLASSA, "", 0, 0, 0, 0, 0, tool_, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, plain);
    TTTOOLINFOA info = Info();
    info.lpszText = const_cast<char*>("Plain");
    ASSERT_TRUE(SendMessageA(plain, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
    SendMessageA(plain, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(50, 0));

    SetActiveWindow(parent_);
    ASSERT_EQ(parent_, GetActiveWindow());
    Hover();
    EXPECT_TRUE(PumpUntil([plain] { return IsWindowVisible(plain) != FALSE; }, kLimit)) << "owner active";
    SendMessageA(plain, TTM_POP, 0, 0);
    EXPECT_FALSE(IsWindowVisible(plain));

    HWND other = CreateWindowExA(0, comctltest::ParentClass(), "", WS_POPUP | WS_VISIBLE, cursor_.x + 300,
                                 cursor_.y + 300, 50, 50, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetActiveWindow(other);
    ASSERT_EQ(other, GetActiveWindow());
    Hover(1);
    comctltest::PumpFor(400);
    EXPECT_FALSE(IsWindowVisible(plain)) << "another window is active";
    DestroyWindow(other);
    DestroyWindow(plain);
}

TEST_F(Tooltip, MovingStraightToAnotherToolShowsThatToolsText) {
    HWND second = CreateWindowExA(0, comctltest::ParentClass(), "", WS_CHILD | WS_VISIBLE, 150, 10, 100, 100, parent_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(8)), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, second);
    ASSERT_TRUE(AddTool("First tool"));
    TTTOOLINFOA info = Info();
    info.uId = reinterpret_cast<UINT_PTR>(second);
    info.lpszText = const_cast<char*>("Second tool");
    ASSERT_TRUE(SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
    Quick();
    Hover();
    ASSERT_TRUE(WaitShown());
    ASSERT_EQ("First tool", CurrentText());

    // The parent moves left so that the pointer is over the second tool at
    // the same place the first one was.
    SetWindowPos(parent_, nullptr, cursor_.x - 190, cursor_.y - 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(second, WM_MOUSEMOVE, 0, MAKELPARAM(onTool_.x, onTool_.y));
    EXPECT_TRUE(PumpUntil([this] { return Visible() && CurrentText() == "Second tool"; }, kLimit));
    TTTOOLINFOA current{};
    current.cbSize = TTTOOLINFOA_V2_SIZE;
    ASSERT_TRUE(SendMessageA(tip_, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&current)));
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(second), current.uId);
}

TEST_F(Tooltip, CallbackTextIsAskedForWhenTheTipShows) {
    ASSERT_TRUE(AddTool(LPSTR_TEXTCALLBACKA, TTTOOLINFOA_V2_SIZE, 4242));
    TTTOOLINFOA info = Info();
    char text[32] = {};
    info.lpszText = text;
    ASSERT_TRUE(SendMessageA(tip_, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(LPSTR_TEXTCALLBACKA, info.lpszText);
    EXPECT_TRUE(Log().notes.empty()) << "not asked before it is needed";

    Quick();
    Hover();
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ((std::vector<UINT>{TTN_GETDISPINFOA, TTN_SHOW}), TipCodes());
    EXPECT_EQ(4242, Log().dispLParam) << "the tool's lParam comes with the question";
}

TEST_F(Tooltip, DeletingTheToolTakesItsTipAndItsWatchAway) {
    ASSERT_TRUE(AddTool("Hello tip"));
    Quick();
    Hover();
    ASSERT_TRUE(WaitShown());
    TTTOOLINFOA info = Info();
    SendMessageA(tip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_FALSE(Visible());
    EXPECT_EQ((std::vector<UINT>{TTN_SHOW, TTN_POP}), TipCodes());
    Hover(1);
    comctltest::PumpFor(400);
    EXPECT_FALSE(Visible()) << "the tool window is no longer watched";
}

TEST_F(Tooltip, ToolRectanglesSplitAWindow) {
    // Without TTF_IDISHWND the tool is a rectangle of hwnd's client area.
    TTTOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = tool_;
    info.uId = 3;
    SetRect(&info.rect, 0, 0, 100, onTool_.y + 5);
    info.lpszText = const_cast<char*>("Upper part");
    ASSERT_TRUE(SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
    Quick();
    Hover(20);
    comctltest::PumpFor(400);
    EXPECT_FALSE(Visible()) << "below the rectangle";
    Hover();
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ("Upper part", CurrentText());
    Hover(20);
    EXPECT_FALSE(Visible()) << "moving out of the rectangle hides the tip at once";
}

TEST_F(Tooltip, DestroyingTheTooltipLeavesTheToolWindowWorking) {
    ASSERT_TRUE(AddTool("Hello tip"));
    EXPECT_TRUE(DestroyWindow(tip_));
    Hover();
    EXPECT_TRUE(IsWindow(tool_));
    EXPECT_TRUE(SetWindowTextA(tool_, "still answers"));
    char text[32] = {};
    GetWindowTextA(tool_, text, sizeof text);
    EXPECT_STREQ("still answers", text);
}

}  // namespace

namespace {

TEST(TooltipWithInput, HoverShowsTheTipAndLeavingOrPressingHidesIt) {
    Log() = comctltest::ParentLog{};
    HWND parent = CreateWindowExA(0, comctltest::ParentClass(), "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND tool = CreateWindowExA(0, comctltest::ParentClass(), "", WS_CHILD | WS_VISIBLE, 50, 50, 100, 100, parent,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, "", TTS_ALWAYSTIP, 0, 0, 0, 0, tool, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(parent && tool && tip);
    TTTOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = parent;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = const_cast<char*>("Pointed at");
    ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(50, 0));
    auto visible = [tip] { return IsWindowVisible(tip) != FALSE; };

    MovePointerTo(200, 200);  // the tool's middle
    EXPECT_TRUE(PumpUntil(visible, kLimit)) << "hovering the tool";
    MovePointerTo(20, 20);  // off the parent altogether
    EXPECT_TRUE(PumpUntil([&] { return !visible(); }, kLimit)) << "after moving off";

    MovePointerTo(201, 201);
    EXPECT_TRUE(PumpUntil(visible, kLimit)) << "back on the tool";
    PressLeftButton(true);
    PressLeftButton(false);
    EXPECT_TRUE(PumpUntil([&] { return !visible(); }, kLimit)) << "after a click";
    DestroyWindow(parent);
}

}  // namespace
