// The form's embedded members: icon, cursor, font and canvas. Their
// defaults as the platform reports them, their place in the record, how
// they reach the window (WM_SETICON, WM_SETCURSOR, the paint DC) and how
// long they live.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"

using namespace orvalis;

namespace {

HICON BigIcon(HWND window) { return reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_BIG, 0)); }

LOGFONTA FontOf(HFONT font) {
    LOGFONTA info;
    std::memset(&info, 0x5A, sizeof(info));
    EXPECT_EQ(GetObjectA(font, sizeof(info), &info), static_cast<int>(sizeof(info)));
    return info;
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

TEST(FormMembers, NewFormHoldsTheSystemIconArrowAndTahoma) {
    TForm form;
    EXPECT_EQ(form.Icon.Handle, LoadIconA(nullptr, IDI_WINLOGO));
    EXPECT_NE(form.Icon.Handle, nullptr);
    EXPECT_EQ(form.Cursor.Handle, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(&form.GetIcon(), &form.Icon);
    EXPECT_EQ(&form.GetCursor(), &form.Cursor);

    EXPECT_EQ(form.Font.Name, "Tahoma");
    EXPECT_EQ(form.Font.Size, 8);
    EXPECT_EQ(form.Font.Color, RGB(0, 0, 0));
    ASSERT_NE(form.Font.Handle, nullptr);
    LOGFONTA font = FontOf(form.Font.Handle);
    EXPECT_STREQ(font.lfFaceName, "Tahoma");
    EXPECT_EQ(font.lfHeight, -MulDiv(8, ScreenDpi(), 72));
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(form.Font.Window, nullptr) << "the font reaches the window only through painting";

    EXPECT_EQ(form.Canvas.Owner, static_cast<TControl*>(&form));
    EXPECT_EQ(form.Canvas.DC, nullptr);
}

TEST(FormMembers, MembersSitInRecordOrder) {
    TForm form;
    auto at = [&](const void* field) { return static_cast<const char*>(field) - reinterpret_cast<const char*>(&form); };
    std::vector<ptrdiff_t> offsets = {
        at(&form.WindowState), at(&form.Icon),
        at(&form.Cursor),      at(&form.Font),
        at(&form.Position),    at(&form.BorderStyle),
        at(&form.Caption),     at(&form.Modal),
        at(&form.AlphaBlend),  at(&form.AlphaBlendValue),
        at(&form.Tag),         at(&form.ActiveControl),
        at(&form.Canvas),      at(&form.ModalResult),
        at(&form.OnCreate),
    };
    for (size_t i = 1; i < offsets.size(); ++i) EXPECT_LT(offsets[i - 1], offsets[i]) << "field " << i;
    // The TControl part comes first (its last field is ID; the compiler may
    // place the form's first field in the base's tail padding).
    EXPECT_GT(offsets[0], at(&form.ID));
    EXPECT_EQ(static_cast<void*>(static_cast<TControl*>(&form)), static_cast<void*>(&form));
}

TEST(FormMembers, IconBeforeTheWindowArrivesAtCreation) {
    TIcon question;
    question.SetHandle(LoadIconA(nullptr, IDI_QUESTION));
    TForm form;
    form.SetIcon(question);
    EXPECT_EQ(form.Icon.Handle, question.Handle);
    EXPECT_EQ(form.GetIcon().Handle, question.Handle);
    form.SetParent(nullptr);
    EXPECT_EQ(BigIcon(form.Handle), question.Handle);
}

TEST(FormMembers, IconOnALiveWindowIsSentAtOnce) {
    TForm form;
    form.SetParent(nullptr);
    EXPECT_EQ(BigIcon(form.Handle), LoadIconA(nullptr, IDI_WINLOGO)) << "the default icon came with WM_CREATE";

    static int changes;
    changes = 0;
    form.Icon.OnChange = [](TIcon*) { ++changes; };
    TIcon hand;
    hand.SetHandle(LoadIconA(nullptr, IDI_HAND));
    {
        testsupport::MsgLog log;
        log.Watch(form.Handle, {WM_SETICON});
        form.SetIcon(hand);
        EXPECT_EQ(log.Count(WM_SETICON), 1);
    }
    EXPECT_EQ(BigIcon(form.Handle), hand.Handle);
    EXPECT_EQ(changes, 1) << "Assign announces the change";
    EXPECT_EQ(form.Icon.Width, 0) << "Assign copies no size";
}

// A new handle in the member (a load, SetHandle) must reach the window at
// once: the member may just have released the icon the window showed.
TEST(FormMembers, NewIconInTheMemberReplacesTheWindowsIcon) {
    TForm form;
    form.SetParent(nullptr);
    form.Icon.SetHandle(LoadIconA(nullptr, IDI_HAND));
    EXPECT_EQ(BigIcon(form.Handle), LoadIconA(nullptr, IDI_HAND));

    form.SetBorderStyle(bsDialog);
    form.Icon.SetHandle(LoadIconA(nullptr, IDI_QUESTION));
    EXPECT_EQ(BigIcon(form.Handle), nullptr) << "a dialog form stays without a big icon";
    form.SetBorderStyle(bsSizeable);
    EXPECT_EQ(BigIcon(form.Handle), LoadIconA(nullptr, IDI_QUESTION));
}

TEST(FormMembers, BorderStylesSendTheFormsIconAgain) {
    TForm form;
    TIcon hand;
    hand.SetHandle(LoadIconA(nullptr, IDI_HAND));
    form.SetIcon(hand);
    form.SetParent(nullptr);
    form.SetBorderStyle(bsDialog);
    EXPECT_EQ(BigIcon(form.Handle), nullptr) << "a dialog form shows no big icon";
    struct Case {
        int style;
    } cases[] = {{bsSizeable}, {bsDialog}, {7}, {bsToolWindow}};
    for (const Case& c : cases) {
        SendMessageA(form.Handle, WM_SETICON, ICON_BIG, 0);
        form.SetBorderStyle(c.style);
        EXPECT_EQ(BigIcon(form.Handle), c.style == bsDialog ? nullptr : hand.Handle) << c.style;
    }
}

TEST(FormMembers, CursorIsShownOverTheClientAreaOnly) {
    TForm form;
    form.SetParent(nullptr);
    HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    TCursor source;
    source.SetHandle(cross);
    {
        testsupport::MsgLog log;
        log.WatchAll(form.Handle);
        form.SetCursor(source);
        EXPECT_TRUE(log.Entries().empty()) << "the window learns of the cursor only at WM_SETCURSOR";
    }
    EXPECT_EQ(form.Cursor.Handle, cross);
    WPARAM self = reinterpret_cast<WPARAM>(form.Handle);

    struct Case {
        const char* name;
        WPARAM window;
        WORD hit;
        HCURSOR formCursor;
        HCURSOR expected;  // what is shown afterwards
    } cases[] = {
        {"client", self, HTCLIENT, cross, cross},
        {"client, no cursor", self, HTCLIENT, nullptr, wait},
        {"caption: default processing shows the class arrow", self, HTCAPTION, cross, LoadCursorA(nullptr, IDC_ARROW)},
    };
    for (const Case& c : cases) {
        form.Cursor.Handle = c.formCursor;
        ::SetCursor(wait);
        LRESULT answer = SendMessageA(form.Handle, WM_SETCURSOR, c.window, MAKELPARAM(c.hit, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), c.expected) << c.name;
        if (c.hit == HTCLIENT) {
            EXPECT_EQ(answer, c.formCursor ? reinterpret_cast<LRESULT>(wait) : 0)
                << c.name << ": the previous cursor, or 0 without one";
        }
    }
    form.Cursor.Handle = cross;
}

TEST(FormMembers, PaintSelectsTheFontAndItsColour) {
    static HGDIOBJ fontSeen;
    static COLORREF colourSeen;
    static LOGFONTA fontInfo;
    TForm form;
    form.SetParent(nullptr);
    form.SetVisible(1);
    testsupport::PumpUntilIdle();
    form.OnPaint = [](TForm*, HDC dc) {
        fontSeen = GetCurrentObject(dc, OBJ_FONT);
        colourSeen = GetTextColor(dc);
        GetObjectA(fontSeen, sizeof(fontInfo), &fontInfo);
    };
    struct Case {
        const char* name;
        void (*change)(TFont&);
        COLORREF colour;
        LONG weight;
    } cases[] = {
        {"defaults", [](TFont&) {}, RGB(0, 0, 0), FW_NORMAL},
        {"colour", [](TFont& f) { f.SetColor(RGB(200, 10, 20)); }, RGB(200, 10, 20), FW_NORMAL},
        {"bold", [](TFont& f) { f.SetBold(1); }, RGB(200, 10, 20), FW_BOLD},
    };
    for (const Case& c : cases) {
        c.change(form.Font);
        fontSeen = nullptr;
        InvalidateRect(form.Handle, nullptr, TRUE);
        UpdateWindow(form.Handle);
        EXPECT_EQ(fontSeen, static_cast<HGDIOBJ>(form.Font.Handle)) << c.name;
        EXPECT_EQ(colourSeen, c.colour) << c.name;
        EXPECT_EQ(fontInfo.lfWeight, c.weight) << c.name;
    }
}

TEST(FormMembers, CanvasDrawsOnTheFormsWindow) {
    TForm form;
    EXPECT_EQ(form.Canvas.TextHeight("x"), 0) << "no window yet: nothing to measure";
    form.SetParent(nullptr);
    form.SetVisible(1);
    testsupport::PumpUntilIdle();
    form.Canvas.BeginDraw();
    EXPECT_EQ(WindowFromDC(form.Canvas.DC), form.Handle);
    form.Canvas.EndDraw();

    HDC dc = GetDC(form.Handle);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(form.Handle, dc);
    EXPECT_EQ(form.Canvas.TextHeight("x"), metrics.tmHeight);
}

namespace {

// Notes whether the form's font is still alive when its window is destroyed.
struct DestroyProbe {
    static inline HFONT font;
    static inline DWORD typeDuringDestroy;
    static inline WNDPROC formProc;
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_DESTROY) typeDuringDestroy = GetObjectType(font);
        return CallWindowProcA(formProc, window, msg, wParam, lParam);
    }
};

}  // namespace

// The window goes before the members: while it is destroyed the form's
// font is still a live font, and afterwards the handles the form made are
// gone.
TEST(FormMembers, WindowGoesFirstThenTheMembers) {
    DestroyProbe::typeDuringDestroy = 0;
    HFONT canvasFont;
    HBRUSH canvasBrush;
    HWND window;
    {
        TForm form;
        form.SetParent(nullptr);
        window = form.Handle;
        DestroyProbe::font = form.Font.Handle;
        canvasFont = form.Canvas.Font.Handle;
        canvasBrush = form.Canvas.Brush.Handle;
        DestroyProbe::formProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DestroyProbe::Proc)));
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(DestroyProbe::typeDuringDestroy, static_cast<DWORD>(OBJ_FONT));
    EXPECT_EQ(GetObjectType(DestroyProbe::font), 0u);
    EXPECT_EQ(GetObjectType(canvasFont), 0u);
    EXPECT_EQ(GetObjectType(canvasBrush), 0u);
}
