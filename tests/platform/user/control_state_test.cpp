// The system controls keep their state in their window extra bytes, which
// their classes register as Windows does: three pointer-sized values for a
// button, two for a static and an edit control, DLGWINDOWEXTRA for the
// dialog class. A superclass that adds bytes past the system class's own
// has them to itself, whatever the control does with its state.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr int kPointer = static_cast<int>(sizeof(LONG_PTR));
constexpr UINT kSetIcon = 0x0170;  // STM_SETICON
constexpr UINT kGetIcon = 0x0171;  // STM_GETICON

TEST(ControlState, SystemClassesRegisterTheirExtraBytes) {
    struct Case {
        const char* name;
        int extra;
        bool wine64Differs;
    };
    // 32-bit Windows reports 12, 8, 8 and 30: three and two pointer-sized
    // values. 64-bit Wine (8.0) reports 20 for a button (a 32-bit state and
    // two handles) and 8 for an edit control (one pointer) where 32-bit Wine
    // agrees with Windows' three and two values: Wine packs these on 64-bit
    // builds its own way.
    const Case cases[] = {
        {"Button", 3 * kPointer, true},
        {"Static", 2 * kPointer, false},
        {"Edit", 2 * kPointer, true},
        {"#32770", DLGWINDOWEXTRA, false},
    };
    for (const Case& c : cases) {
        if (c.wine64Differs && kPointer > 4 && testsupport::RunningOnWine()) continue;
        WNDCLASSEXA info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetClassInfoExA(nullptr, c.name, &info)) << c.name;
        EXPECT_EQ(c.extra, info.cbWndExtra) << c.name;
        HWND w = CreateWindowExA(0, c.name, "", WS_POPUP, 0, 0, 80, 24, nullptr, nullptr, GetModuleHandleA(nullptr),
                                 nullptr);
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(static_cast<DWORD>(c.extra), GetClassLongA(w, GCL_CBWNDEXTRA)) << c.name;
        DestroyWindow(w);
    }
}

// The system procedure of each superclassed class, by the superclass's name.
std::map<std::string, WNDPROC>& BaseProcs() {
    static std::map<std::string, WNDPROC> procs;
    return procs;
}

LRESULT CALLBACK Forward(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return CallWindowProcA(BaseProcs()[name], hwnd, msg, wp, lp);
}

// Registers name as a superclass of base with one more pointer-sized value;
// returns the offset of that value (the base class's byte count).
int RegisterSuperclass(const char* base, const char* name) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    if (!GetClassInfoExA(nullptr, base, &wc)) return -1;
    int offset = wc.cbWndExtra;
    BaseProcs()[name] = wc.lpfnWndProc;
    wc.lpfnWndProc = Forward;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = name;
    wc.cbWndExtra += kPointer;
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (!GetClassInfoExA(GetModuleHandleA(nullptr), name, &existing) && !RegisterClassExA(&wc)) return -1;
    return offset;
}

TEST(ControlState, SuperclassBytesStayTheSuperclasss) {
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HICON icon = LoadIconA(nullptr, IDI_QUESTION);
    struct Case {
        const char* base;
        const char* name;
        DWORD style;
        void (*use)(HWND, HFONT, HICON);
        void (*check)(HWND, HFONT, HICON);
    };
    const Case cases[] = {
        {"Button", "OrvxStateButton", BS_PUSHBUTTON,
         [](HWND w, HFONT f, HICON) {
             SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(f), FALSE);
             SendMessageA(w, BM_SETSTATE, TRUE, 0);
         },
         [](HWND w, HFONT f, HICON) {
             EXPECT_EQ(reinterpret_cast<LRESULT>(f), SendMessageA(w, WM_GETFONT, 0, 0));
             EXPECT_EQ(BST_PUSHED, SendMessageA(w, BM_GETSTATE, 0, 0) & BST_PUSHED);
         }},
        {"Button", "OrvxStateCheckBox", BS_CHECKBOX,
         [](HWND w, HFONT, HICON) { SendMessageA(w, BM_SETCHECK, BST_CHECKED, 0); },
         [](HWND w, HFONT, HICON) { EXPECT_EQ(BST_CHECKED, SendMessageA(w, BM_GETCHECK, 0, 0)); }},
        {"Static", "OrvxStateStatic", SS_LEFT,
         [](HWND w, HFONT f, HICON) { SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(f), FALSE); },
         [](HWND w, HFONT f, HICON) { EXPECT_EQ(reinterpret_cast<LRESULT>(f), SendMessageA(w, WM_GETFONT, 0, 0)); }},
        {"Static", "OrvxStateIcon", SS_ICON,
         [](HWND w, HFONT, HICON i) { SendMessageA(w, kSetIcon, reinterpret_cast<WPARAM>(i), 0); },
         [](HWND w, HFONT, HICON i) { EXPECT_EQ(reinterpret_cast<LRESULT>(i), SendMessageA(w, kGetIcon, 0, 0)); }},
        {"Edit", "OrvxStateEdit", ES_AUTOHSCROLL,
         [](HWND w, HFONT f, HICON) {
             SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(f), FALSE);
             SetWindowTextA(w, "kept apart");
             SendMessageA(w, EM_SETSEL, 2, 6);
             SendMessageA(w, EM_LIMITTEXT, 40, 0);
         },
         [](HWND w, HFONT f, HICON) {
             EXPECT_EQ(reinterpret_cast<LRESULT>(f), SendMessageA(w, WM_GETFONT, 0, 0));
             EXPECT_EQ(MAKELONG(2, 6), SendMessageA(w, EM_GETSEL, 0, 0));
             EXPECT_EQ(40, SendMessageA(w, EM_GETLIMITTEXT, 0, 0));
             char text[32] = {};
             GetWindowTextA(w, text, sizeof text);
             EXPECT_STREQ("kept apart", text);
         }},
        {"#32770", "OrvxStateDialog", WS_CAPTION,
         [](HWND w, HFONT, HICON) {
             SetWindowLongPtrA(w, DWLP_USER, 0x1234);
             SendMessageA(w, DM_SETDEFID, 77, 0);
         },
         [](HWND w, HFONT, HICON) {
             EXPECT_EQ(MAKELRESULT(77, DC_HASDEFID), SendMessageA(w, DM_GETDEFID, 0, 0));
             EXPECT_EQ(0x1234, GetWindowLongPtrA(w, DWLP_USER));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int own = RegisterSuperclass(c.base, c.name);
        ASSERT_GE(own, 0);
        HWND w = CreateWindowExA(0, c.name, "", WS_POPUP | c.style, 0, 0, 120, 24, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(w);
        // A second window of the class keeps its state apart from the first.
        HWND other = CreateWindowExA(0, c.name, "", WS_POPUP | c.style, 0, 30, 120, 24, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(other);
        const LONG_PTR marker = static_cast<LONG_PTR>(0x5EEDF00D);
        SetWindowLongPtrA(w, own, marker);
        c.use(w, font, icon);
        c.check(w, font, icon);
        EXPECT_EQ(marker, GetWindowLongPtrA(w, own)) << "the control wrote into its superclass's bytes";
        EXPECT_EQ(0, GetWindowLongPtrA(other, own));
        EXPECT_EQ(0, SendMessageA(other, WM_GETFONT, 0, 0)) << "the font is the first window's only";
        EXPECT_EQ(0, SendMessageA(other, kGetIcon, 0, 0)) << "the icon is the first window's only";
        DestroyWindow(other);
        DestroyWindow(w);
    }
}

}  // namespace
