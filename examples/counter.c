/* counter.c: a classic Windows program in C, as a textbook writes it:
 * _tWinMain with TCHAR, a window class whose menu is a resource, a window
 * procedure, accelerators through TranslateAccelerator and every text
 * from the string table (counter.rc). F5 or File, Count counts; the count
 * shows in the caption and in the middle of the window; Help, About tells
 * what the program does; File, Exit ends it. */
#include <windows.h>
#include <tchar.h>

#include "counter_resource.h"

static TCHAR szAppName[32];
static int count;

static void ShowCount(HWND hwnd) {
    TCHAR format[64], caption[80];
    LoadString(GetModuleHandle(NULL), IDS_CAPTION, format, _countof(format));
    _sntprintf(caption, _countof(caption), format, count);
    SetWindowText(hwnd, caption);
    InvalidateRect(hwnd, NULL, TRUE);
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        ShowCount(hwnd);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_COUNT:
            ++count;
            ShowCount(hwnd);
            return 0;
        case IDM_RESET:
            count = 0;
            ShowCount(hwnd);
            return 0;
        case IDM_ABOUT: {
            TCHAR text[128];
            LoadString(GetModuleHandle(NULL), IDS_ABOUT, text, _countof(text));
            MessageBox(hwnd, text, szAppName, MB_OK | MB_ICONINFORMATION);
            return 0;
        }
        case IDM_EXIT:
            DestroyWindow(hwnd);
            return 0;
        }
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        RECT rect;
        TCHAR format[64], text[80];
        HDC hdc = BeginPaint(hwnd, &ps);
        LoadString(GetModuleHandle(NULL), IDS_CLICKS, format, _countof(format));
        _sntprintf(text, _countof(text), format, count);
        GetClientRect(hwnd, &rect);
        DrawText(hdc, text, -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int WINAPI _tWinMain(_In_ HINSTANCE hInstance, _In_opt_ HINSTANCE hPrevInstance, _In_ LPTSTR szCmdLine,
                     _In_ int iCmdShow) {
    HWND hwnd;
    HACCEL hAccel;
    MSG msg;
    WNDCLASS wndclass;

    UNREFERENCED_PARAMETER(hPrevInstance);
    UNREFERENCED_PARAMETER(szCmdLine);
    LoadString(hInstance, IDS_APPNAME, szAppName, _countof(szAppName));

    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wndclass.lpszMenuName = MAKEINTRESOURCE(IDR_COUNTER);
    wndclass.lpszClassName = szAppName;
    if (!RegisterClass(&wndclass)) return 1;

    hwnd = CreateWindow(szAppName, szAppName, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 360, 200, NULL, NULL,
                        hInstance, NULL);
    ShowWindow(hwnd, iCmdShow);
    UpdateWindow(hwnd);
    hAccel = LoadAccelerators(hInstance, MAKEINTRESOURCE(IDR_KEYS));

    while (GetMessage(&msg, NULL, 0, 0)) {
        if (!TranslateAccelerator(hwnd, hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    DestroyAcceleratorTable(hAccel);
    return (int)msg.wParam;
}
