// A window procedure written in C the way Windows programs write theirs:
// <windows.h>, <windowsx.h>'s crackers, TCHAR and the generic names. On our
// layer it is compiled against include/orvalis/win32, on Windows against
// the system's headers, so the test that drives it compares the two.
#ifdef __cplusplus
#error "crackers.c checks that the headers compile as C"
#endif

#include <windows.h>
#include <windowsx.h>
#include <tchar.h>
#include <commctrl.h>
#include <mmsystem.h>

#include "tests/headers/crackers.h"

// Keeps one global record of the last handled message and a window class whose procedure fills it.
// HANDLE_MSG unpacks wParam and lParam and calls a handler, which passes its arguments to Note;
// the caller reads the record once SendMessage returns. A later message overwrites it, so it must
// be read or reset in between. The class has to be registered before CreateCrackerWindow is
// called, and CheckGenericNames expects a window made there, because it tests the control id.
CrackedMessage cracked;

// Sets every field but created, so the creation parameter survives messages that reach the other
// handlers after WM_CREATE, while CreateWindow is still running.
static void Note(UINT message, int a, int b, int c, UINT flags, BOOL down, HWND other) {
    cracked.message = message;
    cracked.a = a;
    cracked.b = b;
    cracked.c = c;
    cracked.flags = flags;
    cracked.down = down;
    cracked.other = other;
}

// The cracker turns FALSE into -1, on which CreateWindow destroys the window and returns NULL.
// NULL as the parameter gives TRUE, so creation goes on.
static BOOL OnCreate(HWND hwnd, LPCREATESTRUCT cs) {
    UNREFERENCED_PARAMETER(hwnd);
    cracked.created = cs->lpCreateParams;
    return cs->lpCreateParams != (LPVOID)1;
}
static void OnSize(HWND hwnd, UINT state, int cx, int cy) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(WM_SIZE, cx, cy, 0, state, FALSE, NULL);
}
// Serves two messages: the double-click cracker passes TRUE and the button-down one FALSE, so the
// message number is worked back from that flag.
static void OnButtonDown(HWND hwnd, BOOL fDoubleClick, int x, int y, UINT keyFlags) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(fDoubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, x, y, 0, keyFlags, fDoubleClick, NULL);
}
static void OnRButtonUp(HWND hwnd, int x, int y, UINT keyFlags) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(WM_RBUTTONUP, x, y, 0, keyFlags, FALSE, NULL);
}
static void OnMouseMove(HWND hwnd, int x, int y, UINT keyFlags) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(WM_MOUSEMOVE, x, y, 0, keyFlags, FALSE, NULL);
}
static void OnCommand(HWND hwnd, int id, HWND hwndCtl, UINT codeNotify) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(WM_COMMAND, id, 0, 0, codeNotify, FALSE, hwndCtl);
}
static void OnKey(HWND hwnd, UINT vk, BOOL fDown, int cRepeat, UINT flags) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(fDown ? WM_KEYDOWN : WM_KEYUP, (int)vk, cRepeat, 0, flags, fDown, NULL);
}
static void OnChar(HWND hwnd, TCHAR ch, int cRepeat) {
    UNREFERENCED_PARAMETER(hwnd);
    // The cast keeps codes above 127 positive where TCHAR is a signed char: 0xE9 is noted as 233,
    // not -23.
    Note(WM_CHAR, (unsigned char)ch, cRepeat, 0, 0, FALSE, NULL);
}
static void OnTimer(HWND hwnd, UINT id) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(WM_TIMER, (int)id, 0, 0, 0, FALSE, NULL);
}
static void OnVScroll(HWND hwnd, HWND hwndCtl, UINT code, int pos) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(WM_VSCROLL, pos, 0, 0, code, FALSE, hwndCtl);
}
static void OnSetFocus(HWND hwnd, HWND hwndOldFocus) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(WM_SETFOCUS, 0, 0, 0, 0, FALSE, hwndOldFocus);
}
static void OnSysCommand(HWND hwnd, UINT cmd, int x, int y) {
    UNREFERENCED_PARAMETER(hwnd);
    Note(WM_SYSCOMMAND, x, y, 0, cmd, FALSE, NULL);
}
static BOOL OnEraseBkgnd(HWND hwnd, HDC hdc) {
    UNREFERENCED_PARAMETER(hwnd);
    UNREFERENCED_PARAMETER(hdc);
    Note(WM_ERASEBKGND, 0, 0, 0, 0, FALSE, NULL);
    return TRUE;
}
static HBRUSH OnCtlColor(HWND hwnd, HDC hdc, HWND hwndChild, int type) {
    UNREFERENCED_PARAMETER(hwnd);
    UNREFERENCED_PARAMETER(hdc);
    Note(WM_CTLCOLORSTATIC, type, 0, 0, 0, FALSE, hwndChild);
    // A stock brush, so neither the window nor the sender has to delete it.
    return GetStockBrush(GRAY_BRUSH);
}

static LRESULT CALLBACK CrackerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Each HANDLE_MSG expands to a case label and a return that use the names wParam and lParam,
    // so those parameters cannot be renamed and no break is needed. Messages without an entry go
    // on to DefWindowProc.
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnButtonDown);
        HANDLE_MSG(hwnd, WM_RBUTTONUP, OnRButtonUp);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
        HANDLE_MSG(hwnd, WM_KEYUP, OnKey);
        HANDLE_MSG(hwnd, WM_CHAR, OnChar);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_VSCROLL, OnVScroll);
        HANDLE_MSG(hwnd, WM_SETFOCUS, OnSetFocus);
        HANDLE_MSG(hwnd, WM_SYSCOMMAND, OnSysCommand);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColor);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL RegisterCrackerClass(HINSTANCE instance) {
    WNDCLASS wc;
    // The zeroed style lacks CS_DBLCLKS, so real double-clicks do not arrive as WM_LBUTTONDBLCLK;
    // a test has to send that message itself.
    memset(&wc, 0, sizeof wc);  // <string.h> comes with <windows.h>
    wc.lpfnWndProc = CrackerProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = GetStockBrush(WHITE_BRUSH);
    wc.lpszClassName = TEXT("OrvxCrackers");
    return RegisterClass(&wc) != 0;
}

HWND CreateCrackerWindow(HWND parent, LPVOID param) {
    // For a child window the menu argument is the control id, here the 7 that check 8 of
    // CheckGenericNames expects.
    return CreateWindow(TEXT("OrvxCrackers"), TEXT("crackers"), WS_CHILD | WS_VISIBLE, 0, 0, 100, 50, parent,
                        (HMENU)(INT_PTR)7, GetWindowInstance(parent), param);
}

int CheckGenericNames(HWND window) {
    TCHAR text[MAX_PATH];
    static const int numbers[] = {4, 8, 15, 16, 23, 42};
    _tcscpy(text, _T("Generic"));
    _tcscat(text, TEXT(" names"));
    // 7 characters and 6 more make 13, the terminator not counted; checks 6 and 7 expect the same
    // length back from the window.
    if (_tcslen(text) != 13) return 1;
    if (_tcsicmp(text, _T("GENERIC NAMES")) != 0) return 2;
    if (_countof(numbers) != 6 || _countof(text) != 260) return 3;
    if (min(numbers[2], numbers[1]) != 8 || max(3, numbers[0]) != 4) return 4;
    if (!SetWindowText(window, text)) return 5;
    if (GetWindowTextLength(window) != 13) return 6;
    if (SendMessage(window, WM_GETTEXTLENGTH, 0, 0) != 13) return 7;
    if (GetWindowID(window) != 7) return 8;
    if ((GetWindowStyle(window) & WS_CHILD) == 0 || (GetWindowLongPtr(window, GWL_STYLE) & WS_CHILD) == 0) return 9;
    if (GetWindowInstance(window) != GetModuleHandle(NULL)) return 10;
    if (GetStockPen(BLACK_PEN) != (HPEN)GetStockObject(BLACK_PEN)) return 11;
    if (_ttoi(_T("314")) != 314) return 12;
    if (!IsRestored(window)) return 13;
    return 0;
}
