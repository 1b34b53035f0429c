// Window classes: registration failures, class information, class longs
// and the pre-registered system classes.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

WNDCLASSEXA MakeClass(const char* name, int clsExtra = 0, int wndExtra = 0) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = PlainProc;
    wc.cbClsExtra = clsExtra;
    wc.cbWndExtra = wndExtra;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    return wc;
}

TEST(Classes, RegisterReturnsAtomAndRefusesDuplicates) {
    WNDCLASSEXA wc = MakeClass("OrvxClassA");
    ATOM atom = RegisterClassExA(&wc);
    ASSERT_NE(0, atom);
    EXPECT_GE(atom, 0xC000);
    SetLastError(0xdeadbeef);
    EXPECT_EQ(0, RegisterClassExA(&wc));
    EXPECT_EQ(static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS), GetLastError());
    WNDCLASSEXA upper = MakeClass("ORVXCLASSA");
    EXPECT_EQ(0, RegisterClassExA(&upper)) << "class names compare without case";

    WNDCLASSEXA bad = MakeClass("OrvxClassBadSize");
    bad.cbSize = sizeof bad - 1;
    SetLastError(0xdeadbeef);
    EXPECT_EQ(0, RegisterClassExA(&bad));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());

    WNDCLASSA old{};
    old.lpfnWndProc = PlainProc;
    old.hInstance = GetModuleHandleA(nullptr);
    old.lpszClassName = "OrvxClassOld";
    EXPECT_NE(0, RegisterClassA(&old));
}

TEST(Classes, ClassInfoRoundTrips) {
    WNDCLASSEXA wc = MakeClass("OrvxClassInfo", 8, 12);
    ATOM atom = RegisterClassExA(&wc);
    ASSERT_NE(0, atom);
    WNDCLASSEXA info;
    std::memset(&info, 0xAB, sizeof info);
    info.cbSize = sizeof info;
    EXPECT_EQ(atom, GetClassInfoExA(GetModuleHandleA(nullptr), "orvxclassinfo", &info));
    EXPECT_EQ(wc.style, info.style);
    EXPECT_EQ(wc.lpfnWndProc, info.lpfnWndProc);
    EXPECT_EQ(8, info.cbClsExtra);
    EXPECT_EQ(12, info.cbWndExtra);
    EXPECT_EQ(wc.hCursor, info.hCursor);
    EXPECT_EQ(wc.hbrBackground, info.hbrBackground);

    SetLastError(0xdeadbeef);
    EXPECT_FALSE(GetClassInfoExA(GetModuleHandleA(nullptr), "OrvxNoSuchClass", &info));
    EXPECT_EQ(static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST), GetLastError());
}

TEST(Classes, SystemClassesArePreRegistered) {
    struct SystemClass {
        const char* name;
        UINT style;
    };
    const SystemClass classes[] = {
        {"Button", CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW},
        {"Static", CS_DBLCLKS | CS_PARENTDC},
        {"#32770", CS_SAVEBITS | CS_DBLCLKS},
    };
    for (const SystemClass& c : classes) {
        WNDCLASSEXA info{};
        info.cbSize = sizeof info;
        EXPECT_TRUE(GetClassInfoExA(nullptr, c.name, &info)) << c.name;
        EXPECT_EQ(c.style, info.style) << c.name;
        EXPECT_NE(nullptr, info.lpfnWndProc) << c.name;
    }
    WNDCLASSEXA dialog{};
    dialog.cbSize = sizeof dialog;
    ASSERT_TRUE(GetClassInfoExA(nullptr, "#32770", &dialog));
    EXPECT_EQ(DLGWINDOWEXTRA, dialog.cbWndExtra);
    EXPECT_EQ(32770, GetClassInfoExA(nullptr, MAKEINTATOM(32770), &dialog));
}

TEST(Classes, ClassLongsAndExtraBytes) {
    WNDCLASSEXA wc = MakeClass("OrvxClassLongs", 8, 4);
    ASSERT_NE(0, RegisterClassExA(&wc));
    HWND w = CreateWindowExA(0, "OrvxClassLongs", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(w);
    EXPECT_EQ(static_cast<DWORD>(CS_DBLCLKS), GetClassLongA(w, GCL_STYLE));
    EXPECT_EQ(4u, GetClassLongA(w, GCL_CBWNDEXTRA));
    EXPECT_EQ(8u, GetClassLongA(w, GCL_CBCLSEXTRA));
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(wc.hCursor), GetClassLongPtrA(w, GCLP_HCURSOR));
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(wc.hbrBackground), GetClassLongPtrA(w, GCLP_HBRBACKGROUND));

    EXPECT_EQ(static_cast<DWORD>(CS_DBLCLKS), SetClassLongA(w, GCL_STYLE, CS_DBLCLKS | CS_HREDRAW));
    EXPECT_EQ(static_cast<DWORD>(CS_DBLCLKS | CS_HREDRAW), GetClassLongA(w, GCL_STYLE));
    EXPECT_EQ(0u, SetClassLongA(w, 4, 0x12345678));
    EXPECT_EQ(0x12345678u, GetClassLongA(w, 4));

    SetLastError(0xdeadbeef);
    EXPECT_EQ(0u, SetClassLongA(w, 5, 1)) << "a long at 5 would reach past the 8 class bytes";
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_INDEX), GetLastError());

    char name[64];
    std::memset(name, 'x', sizeof name);
    EXPECT_EQ(14, GetClassNameA(w, name, sizeof name));
    EXPECT_STREQ("OrvxClassLongs", name);
    EXPECT_EQ(4, GetClassNameA(w, name, 5)) << "truncated to the buffer, terminator included";
    EXPECT_STREQ("Orvx", name);
    DestroyWindow(w);
}

TEST(Classes, UnregisterNeedsTheWindowsGone) {
    WNDCLASSEXA wc = MakeClass("OrvxClassGone");
    ASSERT_NE(0, RegisterClassExA(&wc));
    HWND w = CreateWindowExA(0, "OrvxClassGone", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(w);
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(UnregisterClassA("OrvxClassGone", GetModuleHandleA(nullptr)));
    EXPECT_EQ(static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS), GetLastError());
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClassA("OrvxClassGone", GetModuleHandleA(nullptr)));
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(UnregisterClassA("OrvxClassGone", GetModuleHandleA(nullptr)));
    EXPECT_EQ(static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST), GetLastError());
    SetLastError(0xdeadbeef);
    EXPECT_EQ(nullptr, CreateWindowExA(0, "OrvxClassGone", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                       GetModuleHandleA(nullptr), nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST), GetLastError());
    EXPECT_NE(0, RegisterClassExA(&wc)) << "the name can be registered again";
}

}  // namespace
