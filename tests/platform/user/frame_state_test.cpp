// Frames and show states: AdjustWindowRectEx against the client areas
// windows really get, the default hit test over frame, caption, caption
// buttons and menu bar, minimising, maximising and restoring through
// ShowWindow and the system commands.
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<WPARAM>& SizeKinds() {
    static std::vector<WPARAM> kinds;
    return kinds;
}
bool refuseOpen = false;

LRESULT CALLBACK StateProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_SIZE) SizeKinds().push_back(w);
    if (m == WM_QUERYOPEN && refuseOpen) return FALSE;
    return DefWindowProcA(h, m, w, l);
}

class FrameState : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testsupport::RegisterTestClass({.name = "OrvxFrameState", .proc = StateProc}); }
    HWND Make(DWORD style, DWORD exStyle = 0, int x = 40, int y = 50, int cx = 300, int cy = 200,
              HMENU menu = nullptr) {
        HWND h = CreateWindowExA(exStyle, "OrvxFrameState", "state", style, x, y, cx, cy, nullptr, menu,
                                 GetModuleHandleA(nullptr), nullptr);
        if (h) windows_.push_back(h);
        return h;
    }
    void SetUp() override {
        SizeKinds().clear();
        refuseOpen = false;
    }
    void TearDown() override {
        for (HWND h : windows_)
            if (IsWindow(h)) DestroyWindow(h);
    }
    std::vector<HWND> windows_;
};

TEST_F(FrameState, AdjustWindowRectExGivesTheClientAreaBack) {
    struct Case {
        const char* name;
        DWORD style;
        DWORD exStyle;
    };
    const Case cases[] = {
        {"overlapped window", WS_OVERLAPPEDWINDOW, 0},
        {"dialog frame", WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
        {"plain border popup", WS_POPUP | WS_BORDER, 0},
        {"bare popup", WS_POPUP, 0},
        {"client edge", WS_POPUP | WS_THICKFRAME, WS_EX_CLIENTEDGE},
        {"tool window", WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r{100, 100, 350, 260};
        ASSERT_TRUE(AdjustWindowRectEx(&r, c.style, FALSE, c.exStyle));
        HWND h = Make(c.style, c.exStyle, r.left, r.top, r.right - r.left, r.bottom - r.top);
        ASSERT_TRUE(h);
        RECT client;
        GetClientRect(h, &client);
        EXPECT_EQ(250, client.right);
        EXPECT_EQ(160, client.bottom);
        POINT origin{0, 0};
        ClientToScreen(h, &origin);
        EXPECT_EQ(100, origin.x);
        EXPECT_EQ(100, origin.y);
    }
    RECT withMenu{0, 0, 100, 100}, without{0, 0, 100, 100};
    AdjustWindowRectEx(&withMenu, WS_OVERLAPPEDWINDOW, TRUE, 0);
    AdjustWindowRectEx(&without, WS_OVERLAPPEDWINDOW, FALSE, 0);
    EXPECT_EQ(without.top - GetSystemMetrics(SM_CYMENU), withMenu.top);
}

// Points placed from the system metrics on each part of the window.
TEST_F(FrameState, HitTestFindsEachPart) {
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 1, "&Item");
    HWND sizing = Make(WS_OVERLAPPEDWINDOW, 0, 40, 50, 300, 200, bar);
    HWND dialog = Make(WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME);
    HWND tool = Make(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW);
    ASSERT_TRUE(sizing && dialog && tool);

    struct Probe {
        const char* name;
        HWND window;
        POINT (*where)(const RECT& window, const RECT& client, int frame);
        LRESULT expected;
    };
    const Probe probes[] = {
        {"client", sizing,
         [](const RECT&, const RECT& c, int) {
             return POINT{(c.left + c.right) / 2, (c.top + c.bottom) / 2};
         },
         HTCLIENT},
        {"outside", sizing,
         [](const RECT& w, const RECT&, int) {
             return POINT{w.right + 5, w.top};
         },
         HTNOWHERE},
        {"left edge", sizing,
         [](const RECT& w, const RECT&, int) {
             return POINT{w.left, (w.top + w.bottom) / 2};
         },
         HTLEFT},
        {"bottom edge", sizing,
         [](const RECT& w, const RECT&, int) {
             return POINT{(w.left + w.right) / 2, w.bottom - 1};
         },
         HTBOTTOM},
        {"bottom right corner", sizing,
         [](const RECT& w, const RECT&, int) {
             return POINT{w.right - 1, w.bottom - 1};
         },
         HTBOTTOMRIGHT},
        {"top left corner", sizing,
         [](const RECT& w, const RECT&, int) {
             return POINT{w.left, w.top};
         },
         HTTOPLEFT},
        {"caption", sizing,
         [](const RECT& w, const RECT&, int f) {
             return POINT{(w.left + w.right) / 2, w.top + f + GetSystemMetrics(SM_CYSIZE) / 2};
         },
         HTCAPTION},
        {"close button", sizing,
         [](const RECT& w, const RECT&, int f) {
             return POINT{w.right - f - GetSystemMetrics(SM_CXSIZE) / 2, w.top + f + GetSystemMetrics(SM_CYSIZE) / 2};
         },
         HTCLOSE},
        {"maximize button", sizing,
         [](const RECT& w, const RECT&, int f) {
             return POINT{w.right - f - 3 * GetSystemMetrics(SM_CXSIZE) / 2,
                          w.top + f + GetSystemMetrics(SM_CYSIZE) / 2};
         },
         HTMAXBUTTON},
        {"minimize button", sizing,
         [](const RECT& w, const RECT&, int f) {
             return POINT{w.right - f - 5 * GetSystemMetrics(SM_CXSIZE) / 2,
                          w.top + f + GetSystemMetrics(SM_CYSIZE) / 2};
         },
         HTMINBUTTON},
        {"system menu icon", sizing,
         [](const RECT& w, const RECT&, int f) {
             return POINT{w.left + f + GetSystemMetrics(SM_CXSIZE) / 2, w.top + f + GetSystemMetrics(SM_CYSIZE) / 2};
         },
         HTSYSMENU},
        {"menu bar", sizing,
         [](const RECT&, const RECT& c, int) {
             return POINT{(c.left + c.right) / 2, c.top - GetSystemMetrics(SM_CYMENU) / 2};
         },
         HTMENU},
        {"dialog frame edge", dialog,
         [](const RECT& w, const RECT&, int) {
             return POINT{w.left, (w.top + w.bottom) / 2};
         },
         HTBORDER},
        {"dialog close button", dialog,
         [](const RECT& w, const RECT&, int f) {
             return POINT{w.right - f - GetSystemMetrics(SM_CXSIZE) / 2, w.top + f + GetSystemMetrics(SM_CYSIZE) / 2};
         },
         HTCLOSE},
        {"dialog caption left of close", dialog,
         [](const RECT& w, const RECT&, int f) {
             return POINT{w.right - f - 3 * GetSystemMetrics(SM_CXSIZE) / 2,
                          w.top + f + GetSystemMetrics(SM_CYSIZE) / 2};
         },
         HTCAPTION},
        {"tool window close button", tool,
         [](const RECT& w, const RECT&, int f) {
             return POINT{w.right - f - GetSystemMetrics(SM_CXSMSIZE) / 2,
                          w.top + f + GetSystemMetrics(SM_CYSMCAPTION) / 2};
         },
         HTCLOSE},
        {"tool window caption", tool,
         [](const RECT& w, const RECT&, int f) {
             return POINT{w.right - f - 3 * GetSystemMetrics(SM_CXSMSIZE) / 2,
                          w.top + f + GetSystemMetrics(SM_CYSMCAPTION) / 2};
         },
         HTCAPTION},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        RECT w, c;
        GetWindowRect(p.window, &w);
        GetClientRect(p.window, &c);
        MapWindowPoints(p.window, nullptr, reinterpret_cast<POINT*>(&c), 2);
        // The outer frame is as thick as the client area's left inset.
        int frame = c.left - w.left;
        POINT pt = p.where(w, c, frame);
        EXPECT_EQ(p.expected, SendMessageA(p.window, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)))
            << "at " << pt.x << "," << pt.y << " in " << w.left << "," << w.top << "-" << w.right << "," << w.bottom;
    }
}

TEST_F(FrameState, MinimiseMaximiseAndRestore) {
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    ShowWindow(h, SW_SHOW);
    RECT normal;
    GetWindowRect(h, &normal);
    SizeKinds().clear();

    EXPECT_TRUE(ShowWindow(h, SW_SHOWMAXIMIZED)) << "it was visible";
    EXPECT_TRUE(IsZoomed(h));
    EXPECT_FALSE(IsIconic(h));
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    RECT client;
    GetClientRect(h, &client);
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    EXPECT_EQ(work.left, origin.x) << "the frame hangs over the work area's edges";
    EXPECT_EQ(work.right - work.left, client.right);
    EXPECT_EQ(work.bottom, origin.y + client.bottom);

    EXPECT_TRUE(ShowWindow(h, SW_MINIMIZE));
    EXPECT_TRUE(IsIconic(h));
    EXPECT_FALSE(IsZoomed(h));
    EXPECT_TRUE(IsWindowVisible(h)) << "a minimised window is still visible";

    // Restoring a window minimised from maximised goes back to maximised.
    ShowWindow(h, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(h));
    ShowWindow(h, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(h));
    RECT back;
    GetWindowRect(h, &back);
    EXPECT_EQ(normal.left, back.left);
    EXPECT_EQ(normal.top, back.top);
    EXPECT_EQ(normal.right, back.right);
    EXPECT_EQ(normal.bottom, back.bottom);

    std::vector<WPARAM> expected{SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_MAXIMIZED, SIZE_RESTORED};
    EXPECT_EQ(expected, SizeKinds());
}

TEST_F(FrameState, HiddenWindowShownMinimised) {
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    EXPECT_FALSE(ShowWindow(h, SW_SHOWMINNOACTIVE)) << "it was hidden";
    EXPECT_TRUE(IsIconic(h));
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_NE(h, GetActiveWindow());
    // A window that refuses WM_QUERYOPEN stays minimised.
    refuseOpen = true;
    ShowWindow(h, SW_RESTORE);
    EXPECT_TRUE(IsIconic(h));
    refuseOpen = false;
    ShowWindow(h, SW_SHOWNORMAL);
    EXPECT_FALSE(IsIconic(h));
}

TEST_F(FrameState, SystemCommandsByDefault) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // The low four bits of the command are the system's and are ignored.
    SendMessageA(h, WM_SYSCOMMAND, SC_MAXIMIZE | 2, 0);
    EXPECT_TRUE(IsZoomed(h));
    SendMessageA(h, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(h));
    SendMessageA(h, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsZoomed(h));
    SendMessageA(h, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(h) || IsIconic(h));
    SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(h)) << "SC_CLOSE sends WM_CLOSE, which destroys by default";
}

// Each size keeps its own icon; setting one answers the one it replaces.
TEST_F(FrameState, WindowIconsBySize) {
    HWND h = Make(WS_OVERLAPPEDWINDOW);
    LPARAM app = reinterpret_cast<LPARAM>(LoadIconA(nullptr, IDI_APPLICATION));
    LPARAM logo = reinterpret_cast<LPARAM>(LoadIconA(nullptr, IDI_WINLOGO));
    ASSERT_TRUE(app && logo);
    EXPECT_EQ(0, SendMessageA(h, WM_GETICON, ICON_BIG, 0)) << "none set yet";
    EXPECT_EQ(0, SendMessageA(h, WM_SETICON, ICON_BIG, app));
    EXPECT_EQ(0, SendMessageA(h, WM_SETICON, ICON_SMALL, logo));
    EXPECT_EQ(app, SendMessageA(h, WM_GETICON, ICON_BIG, 0));
    EXPECT_EQ(logo, SendMessageA(h, WM_GETICON, ICON_SMALL, 0));
    EXPECT_EQ(app, SendMessageA(h, WM_SETICON, ICON_BIG, 0));
    EXPECT_EQ(0, SendMessageA(h, WM_GETICON, ICON_BIG, 0)) << "cleared";
    EXPECT_EQ(logo, SendMessageA(h, WM_GETICON, ICON_SMALL, 0));
}

}  // namespace
