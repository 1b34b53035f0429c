// libFuzzer target for the "Edit" class: the first byte picks the control's
// styles, the rest is a sequence of operations (characters, keys, the
// selection, replacing, setting text, limits, undo, clicks, scrolling,
// resizing, fonts, painting). After each one the control must still agree
// with itself: the selection inside the text, the text length, and lines
// that start in order inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "winapi.h"

namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool More() const { return at < size; }
    unsigned Byte() { return at < size ? data[at++] : 0; }
    int Word() { return static_cast<int>(Byte() | (Byte() << 8)); }
};

HWND Parent() {
    static HWND parent = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OrvxEditFuzzParent";
        RegisterClassExA(&wc);
        return CreateWindowExA(0, "OrvxEditFuzzParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    }();
    return parent;
}

DWORD Styles(unsigned bits) {
    const DWORD choices[] = {ES_MULTILINE, ES_AUTOHSCROLL, ES_AUTOVSCROLL, ES_PASSWORD,
                             ES_NUMBER,    ES_READONLY,    ES_UPPERCASE,   WS_BORDER};
    DWORD style = 0;
    for (unsigned i = 0; i < 8; ++i)
        if (bits & (1u << i)) style |= choices[i];
    return style;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckConsistent(HWND e) {
    int length = GetWindowTextLengthA(e);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Check(GetWindowTextA(e, &text[0], length + 1) == length);
    DWORD a = 0, b = 0;
    SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    Check(a <= b && b <= static_cast<DWORD>(length));
    LRESULT lines = SendMessageA(e, EM_GETLINECOUNT, 0, 0);
    Check(lines >= 1);
    LRESULT previous = -1;
    for (LRESULT i = 0; i < lines && i < 64; ++i) {
        LRESULT start = SendMessageA(e, EM_LINEINDEX, static_cast<WPARAM>(i), 0);
        Check(start > previous && start <= length);
        previous = start;
    }
}

std::string Text(Reader& in) {
    std::size_t n = in.Byte() % 24;
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned c = in.Byte();
        s += static_cast<char>(c == 0 ? ' ' : c % 5 == 0 ? '\r' : c % 7 == 0 ? '\n' : c);
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in{data, size};
    HWND parent = Parent();
    if (!parent) return 0;
    HWND e = CreateWindowExA((in.Byte() & 1) ? WS_EX_CLIENTEDGE : 0, "Edit", "start text",
                             WS_CHILD | WS_VISIBLE | Styles(in.Byte()), 5, 5, 150, 60, parent, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!e) return 0;
    SetFocus(e);
    int steps = 0;
    while (in.More() && ++steps < 200) {
        unsigned op = in.Byte() % 16;
        switch (op) {
        case 0:
            SendMessageA(e, WM_CHAR, in.Byte(), 0);
            break;
        case 1: {
            const WPARAM keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_DELETE};
            SendMessageA(e, WM_KEYDOWN, keys[in.Byte() % 9], 0);
            break;
        }
        case 2:
            SendMessageA(e, EM_SETSEL, static_cast<WPARAM>(in.Word() - 200), in.Word() - 200);
            break;
        case 3: {
            std::string t = Text(in);
            SendMessageA(e, EM_REPLACESEL, in.Byte() & 1, reinterpret_cast<LPARAM>(t.c_str()));
            break;
        }
        case 4: {
            std::string t = Text(in);
            SendMessageA(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
            break;
        }
        case 5:
            SendMessageA(e, EM_LIMITTEXT, in.Byte() % 40, 0);
            break;
        case 6:
            SendMessageA(e, (in.Byte() & 1) ? EM_UNDO : WM_CLEAR, 0, 0);
            break;
        case 7: {
            LPARAM at = MAKELPARAM(static_cast<short>(in.Byte() * 2 - 100), static_cast<short>(in.Byte() - 60));
            UINT kinds[] = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
            SendMessageA(e, kinds[in.Byte() % 4], MK_LBUTTON, at);
            break;
        }
        case 8:
            SendMessageA(e, EM_LINESCROLL, static_cast<WPARAM>(in.Byte() % 9) - 4, static_cast<int>(in.Byte() % 9) - 4);
            break;
        case 9:
            SendMessageA(e, EM_SCROLL, in.Byte() % 5, 0);
            break;
        case 10:
            SetWindowPos(e, nullptr, 0, 0, static_cast<int>(in.Byte()), static_cast<int>(in.Byte() % 90),
                         SWP_NOMOVE | SWP_NOZORDER);
            break;
        case 11:
            SendMessageA(e, WM_SETFONT,
                         (in.Byte() & 1) ? reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)) : 0, TRUE);
            break;
        case 12:
            SendMessageA(e, EM_SETPASSWORDCHAR, in.Byte() % 3 == 0 ? 0 : '#', 0);
            break;
        case 13:
            SendMessageA(e, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(in.Byte() % 40, in.Byte() % 40));
            break;
        case 14:
            UpdateWindow(e);
            break;
        default: {
            char line[64];
            WORD room = static_cast<WORD>(in.Byte() % 64);
            std::memcpy(line, &room, sizeof room);
            Check(SendMessageA(e, EM_GETLINE, in.Byte() % 8, reinterpret_cast<LPARAM>(line)) <= room);
            SendMessageA(e, EM_POSFROMCHAR, in.Byte(), 0);
            SendMessageA(e, EM_CHARFROMPOS, 0, MAKELPARAM(in.Byte(), in.Byte() % 60));
            SendMessageA(e, EM_LINELENGTH, static_cast<WPARAM>(static_cast<int>(in.Byte()) - 1), 0);
            break;
        }
        }
        CheckConsistent(e);
    }
    DestroyWindow(e);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    return 0;
}
