/* A classic Windows program in C, as a textbook writes it: _tWinMain with
 * TCHAR, a window class with the program's own icon (hello.rc; built
 * without it, the system's), a window procedure, a timer that counts three
 * ticks in the caption, then a message box that asks whether to go on. The
 * answer shows in the caption, with "own icon" when the icon was the
 * program's, and in the exit status: 0 for OK, 1 for Cancel. */
#include <windows.h>
#include <windowsx.h>
#include <tchar.h>

#include "resource.h"

#define ID_TIMER 1

static const TCHAR szAppName[] = TEXT("HelloC");
static int ticks;
static int answer;
static BOOL own_icon;

static void OnTimer(HWND hwnd, UINT id) {
    TCHAR caption[64];
    if (id != ID_TIMER) return;
    ++ticks;
    _sntprintf(caption, _countof(caption), _T("Tick %d"), ticks);
    SetWindowText(hwnd, caption);
    if (ticks == 3) {
        KillTimer(hwnd, ID_TIMER);
        answer = MessageBox(hwnd, TEXT("Three ticks. Go on?"), szAppName, MB_OKCANCEL | MB_ICONQUESTION);
        _sntprintf(caption, _countof(caption), _T("Answered %s%s"), answer == IDOK ? _T("OK") : _T("Cancel"),
                   own_icon ? _T(", own icon") : _T(""));
        SetWindowText(hwnd, caption);
    }
}

static void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    RECT rect;
    HDC hdc = BeginPaint(hwnd, &ps);
    GetClientRect(hwnd, &rect);
    DrawText(hdc, TEXT("Hello, Windows!"), -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    EndPaint(hwnd, &ps);
}

static void OnDestroy(HWND hwnd) {
    UNREFERENCED_PARAMETER(hwnd);
    PostQuitMessage(answer == IDOK ? 0 : 1);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetTimer(hwnd, ID_TIMER, 100, NULL);
        return 0;
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int WINAPI _tWinMain(_In_ HINSTANCE hInstance, _In_opt_ HINSTANCE hPrevInstance, _In_ LPTSTR szCmdLine,
                     _In_ int iCmdShow) {
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    UNREFERENCED_PARAMETER(hPrevInstance);
    UNREFERENCED_PARAMETER(szCmdLine);

    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(hInstance, MAKEINTRESOURCE(IDI_HELLO));
    own_icon = wndclass.hIcon != NULL;
    if (!own_icon) wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = GetStockBrush(WHITE_BRUSH);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;

    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("This program requires Windows!"), szAppName, MB_ICONERROR);
        return 2;
    }

    hwnd = CreateWindow(szAppName, TEXT("The Hello Program"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320,
                        200, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}
