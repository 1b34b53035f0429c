// MessageBoxA as a real modal "#32770" dialog: a Static with the text, an
// icon Static for MB_ICON*, one push button per answer, the owner disabled
// while the box runs its own message loop, its keys those of
// IsDialogMessageA. The box ends when it receives the WM_COMMAND of one of
// its buttons (a click, Enter, Escape, a letter) and returns that button's
// id.
#include "user/message/modal_loop.h"
#include "user/nonclient/nonclient.h"
#include "user/window/classes.h"
#include "user/window/window.h"

#include "display/screen.h"
#include "winapi/gdi.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace orvx::user::controls {
namespace {

constexpr DWORD kInvalidMsgBoxStyle = 1438;  // ERROR_INVALID_MSGBOX_STYLE
constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 20;
constexpr UINT kSetIcon = 0x0170;

struct Answer {
    int id;
    const char* label;
};

struct BoxState {
    int buttons[3] = {0, 0, 0};
    int count = 0;
    int result = 0;
    bool done = false;
    bool hasCancel = false;
    bool okOnly = false;
};

int ButtonsFor(UINT type, Answer out[3]) {
    static const Answer ok{IDOK, "OK"}, cancel{IDCANCEL, "Cancel"}, abort{IDABORT, "&Abort"}, retry{IDRETRY, "&Retry"},
        ignore{IDIGNORE, "&Ignore"}, yes{IDYES, "&Yes"}, no{IDNO, "&No"}, again{IDTRYAGAIN, "&Try Again"},
        cont{IDCONTINUE, "&Continue"};
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        out[0] = ok;
        return 1;
    case MB_OKCANCEL:
        out[0] = ok;
        out[1] = cancel;
        return 2;
    case MB_ABORTRETRYIGNORE:
        out[0] = abort;
        out[1] = retry;
        out[2] = ignore;
        return 3;
    case MB_YESNOCANCEL:
        out[0] = yes;
        out[1] = no;
        out[2] = cancel;
        return 3;
    case MB_YESNO:
        out[0] = yes;
        out[1] = no;
        return 2;
    case MB_RETRYCANCEL:
        out[0] = retry;
        out[1] = cancel;
        return 2;
    case MB_CANCELTRYCONTINUE:
        out[0] = cancel;
        out[1] = again;
        out[2] = cont;
        return 3;
    default:
        return 0;
    }
}

LPCSTR IconFor(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return IDI_HAND;
    case MB_ICONQUESTION:
        return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
        return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
        return IDI_ASTERISK;
    default:
        return nullptr;
    }
}

INT_PTR CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    (void)lp;
    if (msg != WM_COMMAND) return FALSE;
    auto* state = reinterpret_cast<BoxState*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    if (!state || state->done) return FALSE;
    int id = LOWORD(wp);
    for (int i = 0; i < state->count; ++i)
        if (state->buttons[i] == id) {
            state->result = id;
            state->done = true;
            return TRUE;
        }
    // Escape or closing a box whose only button is OK answers OK.
    if (id == IDCANCEL && state->okOnly) {
        state->result = IDOK;
        state->done = true;
        return TRUE;
    }
    return TRUE;
}

constexpr int kSideMargin = 12;  // left of the icon and text, right of the text
constexpr int kEndMargin = 8;    // above the text, between it and the buttons, below them
constexpr int kIconSize = 32;

// Where the parts of a box go, in client coordinates.
struct BoxLayout {
    int clientWidth = 0, clientHeight = 0;
    int iconTop = 0;
    int textLeft = 0, textTop = 0, textHeight = 0;
    int buttonWidth = 0, buttonHeight = 0, buttonGap = 0, buttonTop = 0;
};

// The text is measured in the box's font, wrapped at five eighths of the
// work area's width; the button captions without their '&' marks.
// Difference from Windows: a long text is wrapped at that fixed width,
// where Windows widens the box less and chooses the wrapping width by the
// shape of the box.
BoxLayout LayOut(const std::string& text, const Answer* answers, int count, bool icon, HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT area = orvx::display::Screen().workArea;
    RECT textRect{0, 0, Width(area) * 5 / 8, 0};
    // An empty text takes no line (as under Wine).
    if (!text.empty())
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    else textRect.right = 0;
    int widestCaption = 0;
    for (int i = 0; i < count; ++i) {
        RECT r{0, 0, 0, 0};
        DrawTextA(dc, answers[i].label, -1, &r, DT_CALCRECT | DT_SINGLELINE);
        widestCaption = std::max(widestCaption, static_cast<int>(r.right - r.left));
    }
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);

    BoxLayout l;
    int textWidth = textRect.right - textRect.left;
    l.textHeight = textRect.bottom - textRect.top;
    l.buttonHeight = 2 * tm.tmHeight;
    l.buttonWidth = std::max(2 * widestCaption, 2 * l.buttonHeight);
    l.buttonGap = l.buttonWidth / 3;
    l.textLeft = kSideMargin + (icon ? kIconSize + kSideMargin : 0);
    int contentHeight = std::max(l.textHeight, icon ? kIconSize : 0);
    l.textTop = kEndMargin + (contentHeight - l.textHeight) / 2;
    l.iconTop = kEndMargin + (contentHeight - kIconSize) / 2;
    l.buttonTop = kEndMargin + contentHeight + kEndMargin;
    int rowWidth = count * l.buttonWidth + (count + 1) * l.buttonGap;
    l.clientWidth = std::max(l.textLeft + textWidth + kSideMargin, rowWidth + kSideMargin);
    l.clientHeight = l.buttonTop + l.buttonHeight + kEndMargin;
    return l;
}

}  // namespace
}  // namespace orvx::user::controls

using namespace orvx::user;
using namespace orvx::user::controls;

// Windows-modal only for its owner's thread (MB_SYSTEMMODAL and
// MB_TASKMODAL act as application-modal). A WM_QUIT received by the box's loop ends the box with 0
// and is posted again for the caller's loop.
int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    Answer answers[3];
    int count = ButtonsFor(uType, answers);
    if (count == 0) {
        SetLastError(kInvalidMsgBoxStyle);
        return 0;
    }
    Window* owner = nullptr;
    if (hWnd) {
        owner = CheckWindow(hWnd);
        if (!owner) return 0;
        while (owner->parent && owner->parent != Desktop() && (owner->style & WS_CHILD)) owner = owner->parent;
    }
    HWND ownerHandle = owner ? owner->handle : nullptr;
    std::string text = lpText ? lpText : "";
    const char* caption = lpCaption ? lpCaption : "Error";
    LPCSTR iconName = IconFor(uType);

    // Layout, as measured under Wine (Windows documents none): margins of
    // 12 pixels left and right and 8 above and below; the icon, then the
    // text centred on it vertically; below them the row of buttons, each
    // two lines of the font high and twice its widest caption wide (at
    // least twice its height), a third of a button apart, with a third
    // of a button to spare at each end and the row centred on the window.
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    BoxLayout layout = LayOut(text, answers, count, iconName != nullptr, font);
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    DWORD exStyle = WS_EX_DLGMODALFRAME | ((uType & MB_TOPMOST) ? WS_EX_TOPMOST : 0);
    RECT insets = FrameInsets(style | WS_DLGFRAME, exStyle | WS_EX_WINDOWEDGE);
    int width = layout.clientWidth + insets.left + insets.right;
    int height = layout.clientHeight + insets.top + insets.bottom;
    RECT area = orvx::display::Screen().workArea;
    RECT around = owner ? owner->windowRect : area;
    int x = around.left + (Width(around) - width) / 2;
    int y = around.top + (Height(around) - height) / 2;
    x = std::max(area.left, std::min(x, static_cast<int>(area.right) - width));
    y = std::max(area.top, std::min(y, static_cast<int>(area.bottom) - height));

    HWND box = CreateWindowExA(exStyle, MAKEINTATOM(32770), caption, style, x, y, width, height, ownerHandle, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (!box) return 0;
    BoxState state;
    state.count = count;
    for (int i = 0; i < count; ++i) {
        state.buttons[i] = answers[i].id;
        if (answers[i].id == IDCANCEL) state.hasCancel = true;
    }
    state.okOnly = (uType & MB_TYPEMASK) == MB_OK;
    SetWindowLongPtrA(box, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    SetWindowLongPtrA(box, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(&BoxProc));

    HINSTANCE instance = User32Instance();
    if (iconName) {
        HWND icon = CreateWindowExA(0, "Static", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, kSideMargin, layout.iconTop,
                                    kIconSize, kIconSize, box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIconId)),
                                    instance, nullptr);
        if (icon) SendMessageA(icon, kSetIcon, reinterpret_cast<WPARAM>(LoadIconA(nullptr, iconName)), 0);
    }
    HWND label =
        CreateWindowExA(0, "Static", text.c_str(), WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX, layout.textLeft,
                        layout.textTop, layout.clientWidth - layout.textLeft - kSideMargin, layout.textHeight, box,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)), instance, nullptr);
    if (label) SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    int defaultIndex = static_cast<int>((uType & MB_DEFMASK) >> 8);
    if (defaultIndex >= count) defaultIndex = 0;
    // Difference from Windows: the row is centred on the window's width
    // as Wine centres it, which puts it half the frame's width right of
    // the client area's middle.
    int rowWidth = count * layout.buttonWidth + (count - 1) * layout.buttonGap;
    int bx = (width - rowWidth) / 2;
    HWND defaultButton = nullptr;
    for (int i = 0; i < count; ++i) {
        DWORD bs = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        if (i == 0) bs |= WS_GROUP;
        HWND b = CreateWindowExA(0, "Button", answers[i].label, bs, bx + i * (layout.buttonWidth + layout.buttonGap),
                                 layout.buttonTop, layout.buttonWidth, layout.buttonHeight, box,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(answers[i].id)), instance, nullptr);
        if (b) SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (i == defaultIndex) defaultButton = b;
    }
    SendMessageA(box, DM_SETDEFID, static_cast<WPARAM>(answers[defaultIndex].id), 0);
    bool disabledOwner = false;
    if (ownerHandle && IsWindowEnabled(ownerHandle)) {
        EnableWindow(ownerHandle, FALSE);
        disabledOwner = true;
    }
    ShowWindow(box, SW_SHOW);
    if (defaultButton && IsWindow(defaultButton)) SetFocus(defaultButton);

    ModalLoop loop;
    loop.ready = [&state, box] { return !state.done && IsWindow(box); };
    // The box's keys are the dialog keys: Enter, Escape, Tab, the arrows
    // and the letters its buttons underline.
    loop.handle = [box](const MSG& msg) {
        MSG copy = msg;
        if (!IsDialogMessageA(box, &copy)) {
            TranslateMessage(&copy);
            DispatchMessageA(&copy);
        }
        return true;
    };
    RunModalLoop(loop);
    int result = state.done ? state.result : 0;
    if (disabledOwner && IsWindow(ownerHandle)) EnableWindow(ownerHandle, TRUE);
    if (IsWindow(box)) {
        SetWindowLongPtrA(box, DWLP_DLGPROC, 0);
        DestroyWindow(box);
    }
    return result;
}
