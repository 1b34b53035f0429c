// Window attributes: GetWindowLongA/SetWindowLongA with the GWL_* fields
// and extra bytes, the window text through its messages, properties and
// dialog-item helpers.
#include "tests/support/msg_log.h"
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

// The SDK names the address fields' 32-bit indexes on 32-bit builds only;
// a 64-bit program that uses them must not build, on our layer as for
// 64-bit Windows.
#if UINTPTR_MAX > 0xFFFFFFFFu
#if defined(GWL_WNDPROC) || defined(GWL_HINSTANCE) || defined(GWL_HWNDPARENT) || defined(GWL_USERDATA) || \
    defined(GCL_WNDPROC) || defined(GCL_HICON) || defined(GCL_HICONSM) || defined(GCL_HCURSOR) ||         \
    defined(GCL_HBRBACKGROUND) || defined(GCL_HMODULE) || defined(GCL_MENUNAME)
#error "a 64-bit build defines 32-bit indexes of address fields"
#endif
#endif

namespace {

testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

LRESULT CALLBACK OtherProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_USER) return 42;
    return DefWindowProcA(h, m, w, l);
}

class WindowData : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass(
            {.name = "OrvxData", .proc = testsupport::RecordingProc<Log>, .windowExtra = 2 * sizeof(LONG_PTR)});
        top_ = CreateWindowExA(0, "OrvxData", "initial", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(top_);
        Log().Clear();
        Log().Tag(top_, 1);
    }
    void TearDown() override {
        Log().SetEnabled(false);
        DestroyWindow(top_);
        Log().SetEnabled(true);
    }
    HWND top_ = nullptr;
};

TEST_F(WindowData, ExtraBytesAndTheirEnd) {
    const int size = static_cast<int>(2 * sizeof(LONG_PTR));
    EXPECT_EQ(0, GetWindowLongA(top_, 0)) << "extra bytes start zeroed";
    EXPECT_EQ(0, SetWindowLongA(top_, 0, 0x11223344));
    EXPECT_EQ(0x11223344, SetWindowLongA(top_, 0, 5));
    EXPECT_EQ(5, GetWindowLongA(top_, 0));
    EXPECT_EQ(0, SetWindowLongPtrA(top_, size - static_cast<int>(sizeof(LONG_PTR)), 77));
    EXPECT_EQ(77, GetWindowLongPtrA(top_, size - static_cast<int>(sizeof(LONG_PTR))));
    struct Past {
        const char* name;
        int index;
        bool pointer;
    };
    const Past cases[] = {
        {"long at the last byte", size - 1, false},
        {"long just past the end", size, false},
        {"pointer one byte too far", size - static_cast<int>(sizeof(LONG_PTR)) + 1, true},
        {"unknown negative index", -100, false},
    };
    for (const Past& c : cases) {
        SetLastError(0xdeadbeef);
        EXPECT_EQ(0, c.pointer ? GetWindowLongPtrA(top_, c.index) : GetWindowLongA(top_, c.index)) << c.name;
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_INDEX), GetLastError()) << c.name;
        SetLastError(0xdeadbeef);
        EXPECT_EQ(0, c.pointer ? SetWindowLongPtrA(top_, c.index, 1) : SetWindowLongA(top_, c.index, 1)) << c.name;
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_INDEX), GetLastError()) << c.name;
    }
}

TEST_F(WindowData, Fields) {
    HWND child =
        CreateWindowExA(0, "OrvxData", "", WS_CHILD, 0, 0, 10, 10, top_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(1234)), GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(child);
    EXPECT_EQ(1234, GetWindowLongA(child, GWL_ID));
    EXPECT_EQ(1234, GetDlgCtrlID(child));
    EXPECT_EQ(child, GetDlgItem(top_, 1234));
    EXPECT_EQ(nullptr, GetDlgItem(top_, 999));
    EXPECT_EQ(1234, SetWindowLongA(child, GWL_ID, 1001));
    EXPECT_EQ(child, GetDlgItem(top_, 1001));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(top_), GetWindowLongPtrA(child, GWLP_HWNDPARENT));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(GetModuleHandleA(nullptr)), GetWindowLongPtrA(child, GWLP_HINSTANCE));
    EXPECT_EQ(0, SetWindowLongPtrA(child, GWLP_USERDATA, 99));
    EXPECT_EQ(99, GetWindowLongPtrA(child, GWLP_USERDATA));

    // Subclassing through GWLP_WNDPROC, and calling the old procedure.
    auto old = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OtherProc)));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(testsupport::RecordingProc<Log>), old);
    EXPECT_EQ(42, SendMessageA(child, WM_USER, 0, 0));
    EXPECT_EQ(42, CallWindowProcA(OtherProc, child, WM_USER, 0, 0));
    EXPECT_EQ(0, CallWindowProcA(old, child, WM_USER, 0, 0));
    DestroyWindow(child);
}

// A control id is as wide as a pointer. GetDlgItem widens the int it is
// given and compares all of the id: on a 64-bit build an id past 32 bits is
// not found by its low half, which GetDlgCtrlID still returns.
TEST_F(WindowData, DialogItemsAreFoundByTheWholeId) {
    struct Case {
        const char* name;
        long long id;
        int asked;
        bool found;
    } cases[] = {
        {"a small id", 77, 77, true},
        {"a negative id", -5, -5, true},
        {"an id past 32 bits, by its low half", 0x123456789LL, 0x23456789, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.id != static_cast<LONG_PTR>(c.id)) continue;  // no such id on a 32-bit build
        HWND child = CreateWindowExA(0, "OrvxData", "", WS_CHILD, 0, 0, 10, 10, top_, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(child);
        SetWindowLongPtrA(child, GWLP_ID, static_cast<LONG_PTR>(c.id));
        EXPECT_EQ(c.id, GetWindowLongPtrA(child, GWLP_ID));
        EXPECT_EQ(c.asked, GetDlgCtrlID(child));
        EXPECT_EQ(c.found ? child : nullptr, GetDlgItem(top_, c.asked));
        DestroyWindow(child);
    }
}

// On a 64-bit build the fields that hold addresses are read and written
// through the pointer-sized functions only: the 32-bit ones fail with 1413
// and leave the field as it was. The id and the user data are no addresses
// and stay reachable through both.
TEST_F(WindowData, AddressFieldsNeedThePointerSizedFunctions) {
    const bool wide = sizeof(LONG_PTR) > sizeof(LONG);
    HWND child = CreateWindowExA(0, "OrvxData", "", WS_CHILD, 0, 0, 10, 10, top_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(7)), GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(child);
    SetWindowLongPtrA(child, GWLP_USERDATA, 99);
    struct Case {
        const char* name;
        int index;
        bool address;
    } cases[] = {
        {"GWLP_WNDPROC", GWLP_WNDPROC, true},       {"GWLP_HINSTANCE", GWLP_HINSTANCE, true},
        {"GWLP_HWNDPARENT", GWLP_HWNDPARENT, true}, {"GWLP_ID", GWLP_ID, false},
        {"GWLP_USERDATA", GWLP_USERDATA, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LONG_PTR before = GetWindowLongPtrA(child, c.index);
        ASSERT_NE(0, before);
        SetLastError(0xdeadbeef);
        LONG got = GetWindowLongA(child, c.index);
        if (c.address && wide) {
            EXPECT_EQ(0, got);
            EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_INDEX), GetLastError());
            SetLastError(0xdeadbeef);
            EXPECT_EQ(0, SetWindowLongA(child, c.index, 1));
            EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_INDEX), GetLastError());
        } else {
            EXPECT_EQ(static_cast<LONG>(before), got);
            EXPECT_EQ(static_cast<LONG>(before), SetWindowLongA(child, c.index, static_cast<LONG>(before)));
        }
        EXPECT_EQ(before, GetWindowLongPtrA(child, c.index));
    }
    DestroyWindow(child);
}

TEST_F(WindowData, StyleChangesAreAnnounced) {
    LONG style = GetWindowLongA(top_, GWL_STYLE);
    EXPECT_TRUE(style & WS_CLIPSIBLINGS) << "top-level windows always clip their siblings";
    Log().Clear();
    EXPECT_EQ(style, SetWindowLongA(top_, GWL_STYLE, style & ~WS_MAXIMIZEBOX));
    EXPECT_EQ(style & ~WS_MAXIMIZEBOX, GetWindowLongA(top_, GWL_STYLE));
    Log().Expect({testsupport::WithWParam(testsupport::Sent(WM_STYLECHANGING, 1), static_cast<WPARAM>(GWL_STYLE)),
                  testsupport::WithWParam(testsupport::Sent(WM_STYLECHANGED, 1), static_cast<WPARAM>(GWL_STYLE))},
                 "SetWindowLongA(GWL_STYLE)");
}

TEST_F(WindowData, TextGoesThroughMessages) {
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(7, GetWindowTextA(top_, buffer, sizeof buffer)) << "WM_NCCREATE stored the name";
    EXPECT_STREQ("initial", buffer);
    EXPECT_EQ(7, GetWindowTextLengthA(top_));
    EXPECT_TRUE(SetWindowTextA(top_, "a longer caption"));
    EXPECT_EQ(16, GetWindowTextLengthA(top_));
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(4, GetWindowTextA(top_, buffer, 5));
    EXPECT_STREQ("a lo", buffer);
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(0, GetWindowTextA(top_, buffer, 1));
    EXPECT_EQ(0, buffer[0]);
    EXPECT_TRUE(SetWindowTextA(top_, nullptr));
    EXPECT_EQ(0, GetWindowTextLengthA(top_));
    Log().Clear();
    SetWindowTextA(top_, "x");
    Log().Expect({testsupport::Sent(WM_SETTEXT, 1)}, "SetWindowTextA sends WM_SETTEXT");
}

TEST_F(WindowData, PropertiesIgnoreCase) {
    auto value = [](INT_PTR v) { return reinterpret_cast<HANDLE>(v); };
    EXPECT_EQ(nullptr, GetPropA(top_, "ModalResult"));
    EXPECT_TRUE(SetPropA(top_, "ModalResult", value(6)));
    EXPECT_EQ(value(6), GetPropA(top_, "modalresult"));
    EXPECT_TRUE(SetPropA(top_, "MODALRESULT", value(7)));
    EXPECT_EQ(value(7), GetPropA(top_, "ModalResult")) << "the same property, replaced";
    EXPECT_TRUE(SetPropA(top_, MAKEINTATOM(0x1234), value(8)));
    EXPECT_EQ(value(8), GetPropA(top_, MAKEINTATOM(0x1234)));
    EXPECT_EQ(value(7), RemovePropA(top_, "ModalResult"));
    EXPECT_EQ(nullptr, GetPropA(top_, "ModalResult"));
    EXPECT_EQ(nullptr, RemovePropA(top_, "ModalResult"));
    EXPECT_EQ(value(8), GetPropA(top_, MAKEINTATOM(0x1234)));
}

}  // namespace
