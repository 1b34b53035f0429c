// The scenes `scripts/parity` compares, window by window, between our layer
// and Wine: frames of every border style active and inactive, push buttons
// in their states, DrawEdge of every kind, text in the interface faces, a
// popup menu, a drop-down of a menu bar, message boxes, a modal form and
// ellipses. The program is written on the Windows API alone, so the same
// source shows the same windows on both sides.
//
// For each scene it writes "<scene>.rect" in the working directory: the
// rectangle (GetWindowRect) of the window to compare. On our layer it writes
// the screen beside it ("<scene>.png", OrvxWriteScreenshot); on Windows
// (Wine) it waits, still dispatching messages, until the harness has read
// the X screen and made "<scene>.taken". ORVX_PARITY_ONLY, when set, keeps
// the scenes whose names contain it. With ORVX_PARITY_RECT set to
// "<scene>:<class>[:<title>]" the program only writes that window's
// "<scene>.rect", for a scene another program shows on the same desktop
// (the demo under Wine).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "winapi.h"
#if !defined(_WIN32)
#include "orvx.h"
#endif

namespace {

constexpr UINT kEndTopRight = BF_DIAGONAL_ENDTOPRIGHT;
constexpr UINT kEndTopLeft = BF_DIAGONAL_ENDTOPLEFT;
constexpr UINT kEndBottomLeft = BF_DIAGONAL_ENDBOTTOMLEFT;
constexpr UINT kEndBottomRight = BF_DIAGONAL_ENDBOTTOMRIGHT;

constexpr char kSceneClass[] = "ParityScene";
constexpr UINT_PTR kCaptureTimer = 7;

using PaintFn = void (*)(HDC dc, const RECT& client);

const char* only = nullptr;

bool Wanted(const char* scene) { return !only || std::strstr(scene, only) != nullptr; }

#if defined(_WIN32)
bool FileExists(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}
#endif

// Dispatches what is queued, then lets the system settle (painting comes
// when the queue is empty).
void Settle(int milliseconds) {
    DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    } while (static_cast<int>(end - GetTickCount()) > 0);
}

// Writes the scene's rectangle and has its picture taken: our layer writes
// the screen itself; under Windows the harness reads the X screen and
// answers with the ".taken" file.
void Capture(const char* scene, HWND window) {
    Settle(300);
    RECT r{};
    GetWindowRect(window, &r);
    std::string name(scene);
#if !defined(_WIN32)
    OrvxWriteScreenshot((name + ".png").c_str());
#endif
    std::string temporary = name + ".part";
    if (FILE* f = std::fopen(temporary.c_str(), "w")) {
        std::fprintf(f, "%ld %ld %ld %ld\n", static_cast<long>(r.left), static_cast<long>(r.top),
                     static_cast<long>(r.right), static_cast<long>(r.bottom));
        std::fclose(f);
        std::remove((name + ".rect").c_str());
        std::rename(temporary.c_str(), (name + ".rect").c_str());
    }
    std::printf("scene %s %ld %ld %ld %ld\n", scene, static_cast<long>(r.left), static_cast<long>(r.top),
                static_cast<long>(r.right), static_cast<long>(r.bottom));
    std::fflush(stdout);
#if defined(_WIN32)
    DWORD end = GetTickCount() + 20000;
    while (!FileExists(name + ".taken") && static_cast<int>(end - GetTickCount()) > 0) Settle(20);
#endif
}

LRESULT CALLBACK SceneProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        auto paint = reinterpret_cast<PaintFn>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        RECT client;
        GetClientRect(hwnd, &client);
        if (paint) paint(dc, client);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

HWND MakeWindow(DWORD exStyle, DWORD style, const char* title, int x, int y, int w, int h, PaintFn paint = nullptr,
                HWND owner = nullptr, HMENU menu = nullptr) {
    HWND hwnd = CreateWindowExA(exStyle, kSceneClass, title, style, x, y, w, h, owner, menu, GetModuleHandleA(nullptr),
                                nullptr);
    if (hwnd && paint) SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(paint));
    return hwnd;
}

void Activate(HWND hwnd) {
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    Settle(100);
}

// A small window far from the scenes, activated to show a scene inactive.
HWND Other() {
    static HWND other = nullptr;
    if (!other || !IsWindow(other)) {
        other = MakeWindow(0, WS_POPUP | WS_CAPTION | WS_VISIBLE, "Other", 880, 640, 120, 60);
    }
    return other;
}

// Frames: every border style, active and inactive.
void FrameScenes() {
    struct Kind {
        const char* name;
        DWORD style;
        DWORD exStyle;
    };
    static const Kind kinds[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, 0},
        {"dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_DLGMODALFRAME},
        {"sizing", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, 0},
        {"tool", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW},
        {"caption", WS_POPUP | WS_CAPTION, 0},
        {"border", WS_POPUP | WS_BORDER, 0},
        {"client-edge", WS_POPUP, WS_EX_CLIENTEDGE},
        {"static-edge", WS_POPUP, WS_EX_STATICEDGE},
        {"window-edge", WS_POPUP | WS_DLGFRAME, WS_EX_WINDOWEDGE},
    };
    for (const Kind& kind : kinds) {
        std::string active = std::string("frame-") + kind.name + "-active";
        std::string inactive = std::string("frame-") + kind.name + "-inactive";
        if (!Wanted(active.c_str()) && !Wanted(inactive.c_str())) continue;
        HWND hwnd = MakeWindow(kind.exStyle, kind.style, "Frame caption", 200, 150, 240, 120);
        ShowWindow(hwnd, SW_SHOW);
        Activate(hwnd);
        if (Wanted(active.c_str())) Capture(active.c_str(), hwnd);
        Activate(Other());
        if (Wanted(inactive.c_str())) Capture(inactive.c_str(), hwnd);
        DestroyWindow(hwnd);
    }
}

// Push buttons normal, default, pushed and disabled, once in the System font
// (no WM_SETFONT) and once in the interface font.
void ButtonScene() {
    if (!Wanted("buttons")) return;
    HWND hwnd = MakeWindow(0, WS_POPUP | WS_BORDER, "Buttons", 200, 150, 340, 90);
    struct Kind {
        const char* text;
        DWORD style;
        bool pushed;
    };
    static const Kind kinds[] = {{"Normal", BS_PUSHBUTTON, false},
                                 {"Default", BS_DEFPUSHBUTTON, false},
                                 {"Pushed", BS_PUSHBUTTON, true},
                                 {"Disabled", BS_PUSHBUTTON | WS_DISABLED, false}};
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 4; ++i) {
            HWND b = CreateWindowExA(0, "Button", kinds[i].text, WS_CHILD | WS_VISIBLE | kinds[i].style, 8 + i * 82,
                                     8 + row * 40, 75, 23, hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)),
                                     GetModuleHandleA(nullptr), nullptr);
            if (row == 1) SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
            if (kinds[i].pushed) SendMessageA(b, BM_SETSTATE, TRUE, 0);
        }
    }
    ShowWindow(hwnd, SW_SHOW);
    Activate(hwnd);
    SetFocus(hwnd);
    Capture("buttons", hwnd);
    DestroyWindow(hwnd);
}

// DrawEdge: the four edges and the four single borders (rows) with the
// rectangle's flags (columns).
void PaintEdges(HDC dc, const RECT& client) {
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    static const UINT edges[] = {EDGE_RAISED,     EDGE_SUNKEN,     EDGE_ETCHED,     EDGE_BUMP,
                                 BDR_RAISEDOUTER, BDR_SUNKENOUTER, BDR_RAISEDINNER, BDR_SUNKENINNER};
    static const UINT flags[] = {BF_RECT,           BF_RECT | BF_SOFT,   BF_RECT | BF_FLAT,
                                 BF_RECT | BF_MONO, BF_RECT | BF_MIDDLE, BF_TOPLEFT,
                                 BF_BOTTOMRIGHT};
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 7; ++col) {
            RECT r{6 + col * 44, 6 + row * 30, 6 + col * 44 + 38, 6 + row * 30 + 24};
            DrawEdge(dc, &r, edges[row], flags[col]);
        }
}

// DrawEdge's diagonals: each end and the middle, for the four edges.
void PaintDiagonals(HDC dc, const RECT& client) {
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    static const UINT edges[] = {EDGE_RAISED, EDGE_SUNKEN, EDGE_ETCHED, EDGE_BUMP};
    static const UINT flags[] = {kEndTopRight,
                                 kEndTopLeft,
                                 kEndBottomLeft,
                                 kEndBottomRight,
                                 kEndTopRight | BF_MIDDLE,
                                 kEndBottomLeft | BF_SOFT,
                                 kEndTopLeft | BF_FLAT};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col) {
            RECT r{6 + col * 44, 6 + row * 36, 6 + col * 44 + 30 + (col % 2) * 8, 6 + row * 36 + 30 - (col % 3) * 4};
            DrawEdge(dc, &r, edges[row], flags[col]);
        }
}

void EdgeScenes() {
    struct Kind {
        const char* name;
        PaintFn paint;
        int height;
    };
    static const Kind kinds[] = {{"draw-edge", PaintEdges, 252}, {"draw-edge-diagonal", PaintDiagonals, 156}};
    for (const Kind& kind : kinds) {
        if (!Wanted(kind.name)) continue;
        HWND hwnd = MakeWindow(0, WS_POPUP | WS_BORDER, "Edges", 200, 150, 318, kind.height, kind.paint);
        ShowWindow(hwnd, SW_SHOW);
        Capture(kind.name, hwnd);
        DestroyWindow(hwnd);
    }
}

// Text in one face at 8, 10 and 12 points, normal and bold, in black on the
// window colour.
const char* currentFace = "";

void PaintText(HDC dc, const RECT& client) {
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    static const int points[] = {8, 10, 12};
    int y = 4;
    for (int pt : points)
        for (int bold = 0; bold < 2; ++bold) {
            LOGFONTA lf{};
            lf.lfHeight = -MulDiv(pt, GetDeviceCaps(dc, LOGPIXELSY), 72);
            lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
            std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", currentFace);
            HFONT font = CreateFontIndirectA(&lf);
            HGDIOBJ old = SelectObject(dc, font);
            char line[96];
            std::snprintf(line, sizeof line, "%d pt: The quick brown fox jumps, 0123456789 WMQ", pt);
            TextOutA(dc, 4, y, line, static_cast<int>(std::strlen(line)));
            TEXTMETRICA tm{};
            GetTextMetricsA(dc, &tm);
            y += tm.tmHeight + 2;
            SelectObject(dc, old);
            DeleteObject(font);
        }
}

void TextScenes() {
    struct Kind {
        const char* name;
        const char* face;
    };
    static const Kind kinds[] = {{"text-ms-sans-serif", "MS Sans Serif"},
                                 {"text-tahoma", "Tahoma"},
                                 {"text-ms-shell-dlg", "MS Shell Dlg"},
                                 {"text-system", "System"}};
    for (const Kind& kind : kinds) {
        if (!Wanted(kind.name)) continue;
        currentFace = kind.face;
        HWND hwnd = MakeWindow(0, WS_POPUP | WS_BORDER, "Text", 150, 150, 440, 130, PaintText);
        ShowWindow(hwnd, SW_SHOW);
        Capture(kind.name, hwnd);
        DestroyWindow(hwnd);
    }
}

// Ellipses of a table of sizes, black outline, white inside.
void PaintEllipses(HDC dc, const RECT& client) {
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    int x = 4, y = 4, rowHeight = 0;
    for (int w = 2; w <= 26; w += 3)
        for (int h = 2; h <= 26; h += 6) {
            if (x + w + 4 > client.right) {
                x = 4;
                y += rowHeight + 4;
                rowHeight = 0;
            }
            Ellipse(dc, x, y, x + w, y + h);
            x += w + 4;
            if (h > rowHeight) rowHeight = h;
        }
    Ellipse(dc, 10, 150, 110, 200);
    Ellipse(dc, 120, 140, 181, 201);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

void EllipseScene() {
    if (!Wanted("ellipses")) return;
    HWND hwnd = MakeWindow(0, WS_POPUP | WS_BORDER, "Ellipses", 200, 150, 300, 210, PaintEllipses);
    ShowWindow(hwnd, SW_SHOW);
    Capture("ellipses", hwnd);
    DestroyWindow(hwnd);
}

// Menus: a popup menu of every kind of item, opened clear of its owner, and
// the File drop-down of a menu bar, whose window is only as tall as its bar
// so the drop-down lies below it.
HMENU MakeItems() {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 1, "&New\tCtrl+N");
    AppendMenuA(menu, MF_STRING | MF_CHECKED, 2, "&Open...");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, 3, "S&mall");
    AppendMenuA(menu, MF_STRING, 4, "&Large");
    CheckMenuRadioItem(menu, 3, 4, 3, MF_BYCOMMAND);
    AppendMenuA(menu, MF_STRING | MF_GRAYED, 5, "&Disabled");
    HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING, 6, "Inner");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&More");
    return menu;
}

const char* menuScene = "";

void CALLBACK CaptureMenu(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    KillTimer(hwnd, id);
    HWND popup = FindWindowA("#32768", nullptr);
    if (popup) Capture(menuScene, popup);
    EndMenu();
}

void MenuScenes() {
    if (Wanted("menu-popup")) {
        HWND owner = MakeWindow(0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Owner", 60, 60, 200, 120);
        Activate(owner);
        HMENU menu = MakeItems();
        menuScene = "menu-popup";
        SetTimer(owner, kCaptureTimer, 300, CaptureMenu);
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, 500, 200, 0, owner, nullptr);
        DestroyMenu(menu);
        DestroyWindow(owner);
    }
    if (Wanted("menu-bar") || Wanted("menu-dropdown")) {
        HMENU bar = CreateMenu();
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(MakeItems()), "&File");
        AppendMenuA(bar, MF_STRING, 10, "&Edit");
        AppendMenuA(bar, MF_STRING, 11, "&Help");
        HWND owner = MakeWindow(0, WS_OVERLAPPEDWINDOW, "Menu bar", 200, 150, 260, 60, nullptr, nullptr, bar);
        ShowWindow(owner, SW_SHOW);
        Activate(owner);
        if (Wanted("menu-bar")) Capture("menu-bar", owner);
        if (Wanted("menu-dropdown")) {
            menuScene = "menu-dropdown";
            SetTimer(owner, kCaptureTimer, 300, CaptureMenu);
            SendMessageA(owner, WM_SYSCOMMAND, SC_KEYMENU, 'f');
            Settle(100);
        }
        DestroyWindow(owner);
    }
}

// Message boxes, with no owner: "Quit ?" as the demo asks it, and a longer
// text with an icon and three buttons.
const char* boxScene = "";
const char* boxCaption = "";

void CALLBACK CaptureBox(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND box = FindWindowA("#32770", boxCaption);
    if (!box) return;
    Capture(boxScene, box);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void BoxScenes() {
    struct Kind {
        const char* name;
        const char* text;
        const char* caption;
        UINT type;
    };
    static const Kind kinds[] = {
        {"box-quit", "Quit ?", "Orvalis", MB_YESNO},
        {"box-question", "The document has changed.\nSave the changes before closing it?", "Parity box",
         MB_YESNOCANCEL | MB_ICONQUESTION},
        {"box-ok", "Done.", "Parity OK", MB_OK},
    };
    for (const Kind& kind : kinds) {
        if (!Wanted(kind.name)) continue;
        boxScene = kind.name;
        boxCaption = kind.caption;
        SetTimer(nullptr, 0, 300, CaptureBox);
        MessageBoxA(nullptr, kind.text, kind.caption, kind.type);
    }
}

// A modal form: a dialog-framed window with a label and OK and Cancel, its
// owner disabled, placed clear of the owner.
void ModalScene() {
    if (!Wanted("modal-form")) return;
    HWND owner = MakeWindow(0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Owner", 40, 40, 200, 120);
    HWND form = MakeWindow(WS_EX_DLGMODALFRAME, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "Modal form", 300,
                           200, 300, 140, nullptr, owner);
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HWND label = CreateWindowExA(0, "Static", "Choose OK to go on, or Cancel to stop.", WS_CHILD | WS_VISIBLE, 12, 14,
                                 270, 16, form, nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    HWND ok = CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 120, 76, 75, 23,
                              form, reinterpret_cast<HMENU>(IDOK), GetModuleHandleA(nullptr), nullptr);
    HWND cancel = CreateWindowExA(0, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 203, 76, 75, 23, form,
                                  reinterpret_cast<HMENU>(IDCANCEL), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    SendMessageA(cancel, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    EnableWindow(owner, FALSE);
    ShowWindow(form, SW_SHOW);
    Activate(form);
    SetFocus(ok);
    Capture("modal-form", form);
    EnableWindow(owner, TRUE);
    DestroyWindow(form);
    DestroyWindow(owner);
}

}  // namespace

// Writes "<scene>.rect" for another program's window: "<scene>:<class>" or
// "<scene>:<class>:<title>".
static int WriteOtherRect(const std::string& request) {
    size_t colon = request.find(':');
    if (colon == std::string::npos) return 2;
    std::string scene = request.substr(0, colon), windowClass = request.substr(colon + 1), title;
    size_t second = windowClass.find(':');
    if (second != std::string::npos) {
        title = windowClass.substr(second + 1);
        windowClass.resize(second);
    }
    HWND hwnd = FindWindowA(windowClass.c_str(), title.empty() ? nullptr : title.c_str());
    RECT r{};
    if (!hwnd || !GetWindowRect(hwnd, &r)) return 1;
    FILE* f = std::fopen((scene + ".rect").c_str(), "w");
    if (!f) return 1;
    std::fprintf(f, "%ld %ld %ld %ld\n", static_cast<long>(r.left), static_cast<long>(r.top),
                 static_cast<long>(r.right), static_cast<long>(r.bottom));
    std::fclose(f);
    return 0;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (const char* request = std::getenv("ORVX_PARITY_RECT")) return WriteOtherRect(request);
    const char* filter = std::getenv("ORVX_PARITY_ONLY");
    if (filter && *filter) only = filter;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = SceneProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kSceneClass;
    RegisterClassExA(&wc);
    FrameScenes();
    ButtonScene();
    EdgeScenes();
    TextScenes();
    EllipseScene();
    MenuScenes();
    BoxScenes();
    ModalScene();
    if (HWND other = Other()) DestroyWindow(other);
    std::printf("scenes: done\n");
    std::fflush(stdout);
    return 0;
}
