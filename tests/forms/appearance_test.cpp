// Form appearance: border styles, the trimmed system menu of dialog forms,
// centring on the work area, the show state and translucency.
#include <gtest/gtest.h>

#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/support/wine.h"
#include "tests/support/msg_log.h"

using namespace orvalis;

namespace {

std::vector<UINT> MenuIds(HMENU menu) {
    std::vector<UINT> ids;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) ids.push_back(GetMenuItemID(menu, i));
    return ids;
}

bool Contains(const std::vector<UINT>& ids, UINT id) {
    for (UINT i : ids)
        if (i == id) return true;
    return false;
}

}  // namespace

TEST(FormAppearance, BorderStyleTable) {
    struct Case {
        int style;
        unsigned exStyle;
        unsigned windowStyle;
    } cases[] = {
        {bsNone, 0x00010000, 0x86000000},        {bsSingle, 0x00010000, 0x86C00000},
        {bsDialog, 0x00010101, 0x86C80080},      {bsSizeable, 0x00010000, 0x86CF0000},
        {bsSizeToolWin, 0x00010080, 0x86CC0000}, {bsToolWindow, 0x00010080, 0x86C80000},
    };
    for (const Case& c : cases) {
        TForm form;
        form.SetParent(nullptr);
        form.SetVisible(1);
        form.SetBorderStyle(c.style);
        EXPECT_EQ(form.GetBorderStyle(), c.style);
        // The state bits stay beside the row's frame bits.
        EXPECT_EQ(form.ExStyle & ~static_cast<unsigned>(WS_EX_WINDOWEDGE),
                  c.exStyle & ~static_cast<unsigned>(WS_EX_WINDOWEDGE))
            << c.style;
        EXPECT_EQ(form.Style & ~static_cast<unsigned>(WS_VISIBLE), c.windowStyle) << c.style;
        // The system adds WS_EX_WINDOWEDGE to framed windows by itself, and
        // the frame update keeps the form shown.
        unsigned windowEx = static_cast<unsigned>(GetWindowLongA(form.Handle, GWL_EXSTYLE));
        unsigned windowStyle = static_cast<unsigned>(GetWindowLongA(form.Handle, GWL_STYLE));
        EXPECT_EQ(windowEx & ~static_cast<unsigned>(WS_EX_WINDOWEDGE),
                  c.exStyle & ~static_cast<unsigned>(WS_EX_WINDOWEDGE))
            << c.style;
        EXPECT_EQ(windowStyle & ~static_cast<unsigned>(WS_VISIBLE), c.windowStyle) << c.style;
        EXPECT_TRUE(IsWindowVisible(form.Handle)) << c.style;
    }
}

TEST(FormAppearance, BorderStyleBeforeTheWindowIsUsedAtCreation) {
    TForm form;
    form.SetBorderStyle(bsToolWindow);
    form.SetParent(nullptr);
    EXPECT_EQ(static_cast<unsigned>(GetWindowLongA(form.Handle, GWL_STYLE)) & ~static_cast<unsigned>(WS_VISIBLE),
              0x86C80000u);
    EXPECT_NE(GetWindowLongA(form.Handle, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
}

TEST(FormAppearance, UnknownBorderStyleIsOnlyStored) {
    TForm form;
    form.SetParent(nullptr);
    unsigned style = form.Style;
    unsigned ex = form.ExStyle;
    {
        testsupport::MsgLog log;
        log.Watch(form.Handle, {WM_STYLECHANGING, WM_SETICON});
        form.SetBorderStyle(7);
        EXPECT_EQ(log.Count(WM_STYLECHANGING), 0);
        EXPECT_EQ(log.Count(WM_SETICON), 1) << "the form's icon is still sent";
    }
    EXPECT_EQ(form.GetBorderStyle(), 7);
    EXPECT_EQ(form.Style, style);
    EXPECT_EQ(form.ExStyle, ex);
}

TEST(FormAppearance, DialogTrimsTheSystemMenu) {
    // What the platform's standard system menu holds, from a plain window.
    HWND reference = CreateWindowExA(0, "Static", "", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
    std::vector<UINT> standard = MenuIds(GetSystemMenu(reference, FALSE));
    DestroyWindow(reference);
    ASSERT_TRUE(Contains(standard, SC_MOVE));
    ASSERT_TRUE(Contains(standard, SC_CLOSE));

    TForm form;
    form.SetParent(nullptr);
    {
        testsupport::MsgLog log;
        log.Watch(form.Handle, {WM_SETICON});
        form.SetBorderStyle(bsDialog);
        EXPECT_EQ(log.Count(WM_SETICON), 1);
    }
    std::vector<UINT> trimmed = MenuIds(GetSystemMenu(form.Handle, FALSE));
    for (UINT gone : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_TASKLIST})
        EXPECT_FALSE(Contains(trimmed, gone)) << std::hex << gone;
    EXPECT_TRUE(Contains(trimmed, SC_MOVE));
    EXPECT_TRUE(Contains(trimmed, SC_CLOSE));
    // The two separators of the standard menu (positions 5 and 7 of what
    // the platform offers) went as well; Windows' own seven items leave
    // exactly move and close. Wine's window menu has more than those seven
    // (an entry after Close), which a dialog frame keeps: the checks above
    // allow such trailing entries, and only a seven-item menu is compared
    // whole.
    size_t separators = 0;
    for (UINT id : trimmed) separators += (id == 0);
    size_t standardSeparators = 0;
    for (UINT id : standard) standardSeparators += (id == 0);
    EXPECT_EQ(separators, standardSeparators > 2 ? standardSeparators - 2 : 0);
    if (standard.size() == 7) {
        EXPECT_EQ(trimmed, (std::vector<UINT>{SC_MOVE, SC_CLOSE}));
    }
    EXPECT_EQ(SendMessageA(form.Handle, WM_GETICON, ICON_BIG, 0), 0) << "the big icon is cleared";
    DWORD classStyle = GetClassLongA(form.Handle, GCL_STYLE);
    EXPECT_EQ(classStyle & (CS_SAVEBITS | CS_BYTEALIGNWINDOW), static_cast<DWORD>(CS_SAVEBITS | CS_BYTEALIGNWINDOW));

    // Another border style brings neither the items nor the class style back.
    form.SetBorderStyle(bsSizeable);
    EXPECT_EQ(MenuIds(GetSystemMenu(form.Handle, FALSE)), trimmed);
    TForm other;
    other.SetParent(nullptr);
    EXPECT_NE(GetClassLongA(other.Handle, GCL_STYLE) & CS_SAVEBITS, 0u) << "the class changed for every form";
}

TEST(FormAppearance, DialogStyleSetBeforeCreationStillTrims) {
    TForm form;
    form.SetBorderStyle(bsDialog);
    form.SetParent(nullptr);
    std::vector<UINT> trimmed = MenuIds(GetSystemMenu(form.Handle, FALSE));
    EXPECT_FALSE(Contains(trimmed, SC_MAXIMIZE));
    EXPECT_FALSE(Contains(trimmed, SC_RESTORE));
    EXPECT_TRUE(Contains(trimmed, SC_CLOSE));
}

TEST(FormAppearance, PositionCentresOnTheWorkArea) {
    RECT work = {};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    struct Case {
        int width;
        int height;
        bool window;
    } cases[] = {
        {300, 250, true},
        {301, 251, false},
        // Wider than the work area: a difference of -5 gives -2.
        {work.right + 5, work.bottom + 7, false},
        {work.right + 5, 100, true},
    };
    for (const Case& c : cases) {
        TForm form;
        form.SetWidth(c.width);
        form.SetHeight(c.height);
        if (c.window) form.SetParent(nullptr);
        form.SetPosition(1);
        int left = (static_cast<int>(work.right) - c.width) / 2;
        int top = (static_cast<int>(work.bottom) - c.height) / 2;
        EXPECT_EQ(form.Left, left) << c.width;
        EXPECT_EQ(form.Top, top) << c.height;
        if (c.width == work.right + 5) {
            EXPECT_EQ(form.Left, -2);
        }
        if (c.height == work.bottom + 7) {
            EXPECT_EQ(form.Top, -3);
        }
        if (c.window) {
            RECT r = {};
            GetWindowRect(form.Handle, &r);
            EXPECT_EQ(r.left, left);
            EXPECT_EQ(r.top, top);
        }
        EXPECT_EQ(form.GetPosition(), 1);
    }
}

TEST(FormAppearance, PositionZeroMovesNothing) {
    TForm form;
    form.SetLeft(17);
    form.SetTop(19);
    form.SetPosition(0);
    EXPECT_EQ(form.Left, 17);
    EXPECT_EQ(form.Top, 19);
}

TEST(FormAppearance, WindowStateWhileHiddenOnlyStores) {
    TForm form;
    form.SetParent(nullptr);
    form.SetWindowState(SW_SHOWMAXIMIZED);
    EXPECT_EQ(form.GetWindowState(), SW_SHOWMAXIMIZED);
    EXPECT_FALSE(IsWindowVisible(form.Handle));
    EXPECT_FALSE(IsZoomed(form.Handle));

    form.SetVisible(1);
    form.SetWindowState(SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(form.Handle));
    form.SetWindowState(SW_RESTORE);
    EXPECT_FALSE(IsIconic(form.Handle));
}

TEST(FormAppearance, AlphaBlendSetsAndClearsTheLayeredStyle) {
    TForm form;
    form.SetParent(nullptr);
    form.SetAlphaBlend(0);
    EXPECT_EQ(GetWindowLongA(form.Handle, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    form.SetAlphaBlend(1);
    form.SetAlphaBlend(1);
    EXPECT_NE(GetWindowLongA(form.Handle, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    EXPECT_NE(form.ExStyle & WS_EX_LAYERED, 0u);
    form.SetAlphaBlend(0);
    EXPECT_EQ(GetWindowLongA(form.Handle, GWL_EXSTYLE) & WS_EX_LAYERED, 0);

    TForm windowless;
    windowless.SetAlphaBlend(1);
    EXPECT_NE(windowless.ExStyle & WS_EX_LAYERED, 0u);
}

TEST(FormAppearance, AlphaReachesTheWindowAtTheNextShowing) {
    TForm form;
    form.SetParent(nullptr);
    form.SetAlphaBlend(1);
    struct Case {
        int value;
        BYTE alpha;
    } cases[] = {{128, 128}, {256, 0}, {254, 254}, {0x1FF, 0xFF}};
    for (const Case& c : cases) {
        form.SetAlphaBlendValue(c.value);
        form.SetVisible(0);
        form.SetVisible(1);
        BYTE alpha = 0;
        COLORREF key = 0;
        DWORD flags = 0;
        ASSERT_TRUE(GetLayeredWindowAttributes(form.Handle, &key, &alpha, &flags));
        EXPECT_EQ(alpha, c.alpha) << c.value;
        EXPECT_EQ(flags & LWA_ALPHA, static_cast<DWORD>(LWA_ALPHA));
    }
    // A new value alone does not reach the window.
    form.SetAlphaBlendValue(10);
    BYTE alpha = 0;
    GetLayeredWindowAttributes(form.Handle, nullptr, &alpha, nullptr);
    EXPECT_EQ(alpha, 0xFF);
}

// A border style changes the frame only: a disabled form stays disabled
// (its Enabled field with it), a maximised one maximised, a translucent one
// translucent, whichever of BorderStyle and AlphaBlend comes first.
TEST(FormAppearance, BorderStyleKeepsTheWindowsState) {
    enum class State { Disabled, Maximized, TranslucentBefore, TranslucentAfter };
    const State states[] = {State::Disabled, State::Maximized, State::TranslucentBefore, State::TranslucentAfter};
    const unsigned rows[] = {0x86000000, 0x86C00000, 0x86C80080, 0x86CF0000, 0x86CC0000, 0x86C80000};
    for (State state : states) {
        for (int style = bsNone; style <= bsToolWindow; ++style) {
            SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(state) << ", border style " << style);
            TForm form;
            form.SetParent(nullptr);
            form.SetVisible(1);
            if (state == State::Disabled) form.SetEnabled(0);
            if (state == State::Maximized) ShowWindow(form.Handle, SW_MAXIMIZE);
            if (state == State::TranslucentBefore) form.SetAlphaBlend(1);
            form.SetBorderStyle(style);
            if (state == State::TranslucentAfter) form.SetAlphaBlend(1);

            unsigned windowStyle = static_cast<unsigned>(GetWindowLongA(form.Handle, GWL_STYLE));
            unsigned windowEx = static_cast<unsigned>(GetWindowLongA(form.Handle, GWL_EXSTYLE));
            EXPECT_EQ(windowStyle & ~static_cast<unsigned>(WS_VISIBLE | WS_DISABLED | WS_MAXIMIZE), rows[style]);
            EXPECT_TRUE(IsWindowVisible(form.Handle));
            switch (state) {
            case State::Disabled:
                EXPECT_FALSE(IsWindowEnabled(form.Handle));
                EXPECT_EQ(form.Enabled, 0);
                break;
            case State::Maximized:
                EXPECT_TRUE(IsZoomed(form.Handle));
                break;
            case State::TranslucentBefore:
            case State::TranslucentAfter: {
                EXPECT_NE(windowEx & WS_EX_LAYERED, 0u);
                BYTE alpha = 0;
                DWORD flags = 0;
                EXPECT_TRUE(GetLayeredWindowAttributes(form.Handle, nullptr, &alpha, &flags));
                EXPECT_EQ(alpha, 254);
                break;
            }
            }
        }
    }
}

// AlphaBlend set on a form that is shown makes it translucent at once: a
// layered window without attributes would not be drawn at all.
TEST(FormAppearance, AlphaBlendOnAShownFormAppliesAtOnce) {
    TForm form;
    form.SetParent(nullptr);
    form.SetVisible(1);
    form.SetAlphaBlendValue(0x180);
    form.SetAlphaBlend(1);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(form.Handle, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 0x80);
    EXPECT_EQ(flags & LWA_ALPHA, static_cast<DWORD>(LWA_ALPHA));
    EXPECT_TRUE(IsWindowVisible(form.Handle));

    // A hidden form still gets its alpha when it is shown.
    TForm hidden;
    hidden.SetParent(nullptr);
    hidden.SetAlphaBlend(1);
    hidden.SetVisible(1);
    ASSERT_TRUE(GetLayeredWindowAttributes(hidden.Handle, nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 254);
}

// On the screen the form shows through at once, half way between its own
// colour and what lies beneath it.
TEST(FormAppearance, AlphaBlendedFormStaysOnTheScreen) {
    WINE_DIFFERS("the null display driver gives no screen pixels back") {
        TForm form;
        form.SetColor(RGB(0, 0, 255));
        form.SetParent(nullptr);
        RECT r = {};
        GetWindowRect(form.Handle, &r);
        POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        HDC screen = GetDC(nullptr);
        COLORREF beneath = GetPixel(screen, centre.x, centre.y);
        form.SetVisible(1);
        UpdateWindow(form.Handle);
        COLORREF opaque = GetPixel(screen, centre.x, centre.y);
        form.SetAlphaBlendValue(0x80);
        form.SetAlphaBlend(1);
        COLORREF blended = GetPixel(screen, centre.x, centre.y);
        ReleaseDC(nullptr, screen);
        ASSERT_EQ(opaque, RGB(0, 0, 255));
        ASSERT_NE(beneath, opaque);
        EXPECT_NE(blended, beneath) << "the form vanished";
        EXPECT_NE(blended, opaque) << "the form is not translucent";
        EXPECT_NEAR(GetBValue(blended), (GetBValue(beneath) + 255) / 2, 2);
    };
}

// Each border style gives the window the frame its styles call for: the
// client area is what the platform's AdjustWindowRectEx leaves inside the
// window rectangle, so the frame really was recomputed after the change.
TEST(FormAppearance, BorderStylesRecomputeTheFrame) {
    TForm form;
    form.SetParent(nullptr);
    form.SetVisible(1);
    for (int style : {bsNone, bsSingle, bsDialog, bsSizeable, bsSizeToolWin, bsToolWindow, bsNone}) {
        form.SetBorderStyle(style);
        DWORD windowStyle = static_cast<DWORD>(GetWindowLongA(form.Handle, GWL_STYLE));
        DWORD windowEx = static_cast<DWORD>(GetWindowLongA(form.Handle, GWL_EXSTYLE));
        RECT outer = {}, client = {};
        GetWindowRect(form.Handle, &outer);
        GetClientRect(form.Handle, &client);
        RECT expected = client;
        ASSERT_TRUE(AdjustWindowRectEx(&expected, windowStyle, FALSE, windowEx));
        EXPECT_EQ(expected.right - expected.left, outer.right - outer.left) << "style " << style;
        EXPECT_EQ(expected.bottom - expected.top, outer.bottom - outer.top) << "style " << style;
        EXPECT_EQ(outer.right - outer.left, form.Width) << "the outer size stays " << style;
    }
}
