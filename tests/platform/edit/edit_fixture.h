// A parent window that records the WM_COMMAND notifications of its edit
// controls, and helpers for typing and clicking through SendInput.
#pragma once

#include "tests/support/msg_log.h"
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/input.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace edittest {

constexpr int kEditId = 42;
constexpr int kParentTag = 1;

inline testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

// Answers for WM_CTLCOLOR*: 0 for default processing.
inline HBRUSH& ParentBrush() {
    static HBRUSH brush = nullptr;
    return brush;
}

inline std::vector<UINT>& ColorMessages() {
    static std::vector<UINT> seen;
    return seen;
}

// Called for each notification, after it is recorded.
inline void (*&OnNotify())(HWND edit, WORD code) {
    static void (*handler)(HWND, WORD) = nullptr;
    return handler;
}

inline LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND) {
        Log().Record(h, m, w, l);
        if (OnNotify()) OnNotify()(reinterpret_cast<HWND>(l), HIWORD(w));
    }
    if (m == WM_CTLCOLOREDIT || m == WM_CTLCOLORSTATIC) {
        ColorMessages().push_back(m);
        if (ParentBrush()) return reinterpret_cast<LRESULT>(ParentBrush());
    }
    return DefWindowProcA(h, m, w, l);
}

inline testsupport::MsgEntry Notified(WORD code) {
    return testsupport::WithWParam(testsupport::Sent(WM_COMMAND, kParentTag), MAKEWPARAM(kEditId, code));
}

// The kit's pump under the name these tests use.
inline void Pump() { testsupport::PumpUntilIdle(); }

// Presses and releases a key, with Shift and/or Control held around it.
inline void Tap(WORD vk, bool shift = false, bool control = false) {
    if (shift) testsupport::KeyEvent(VK_SHIFT, false);
    if (control) testsupport::KeyEvent(VK_CONTROL, false);
    testsupport::KeyEvent(vk, false);
    testsupport::KeyEvent(vk, true);
    if (control) testsupport::KeyEvent(VK_CONTROL, true);
    if (shift) testsupport::KeyEvent(VK_SHIFT, true);
    Pump();
}

// Types lower-case letters, digits and spaces.
inline void Type(const char* text) {
    for (const char* p = text; *p; ++p) {
        char c = *p;
        Tap(static_cast<WORD>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c == ' ' ? VK_SPACE : c));
    }
}

using testsupport::ScreenPoint;

// The client point of a character's left edge, half a line down.
inline POINT CharPoint(HWND edit, int index, int lineHeight) {
    LRESULT r = SendMessageA(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
    return POINT{static_cast<short>(LOWORD(r)), static_cast<short>(HIWORD(r)) + lineHeight / 2};
}

struct Selection {
    DWORD start, end;
    bool operator==(const Selection& o) const { return start == o.start && end == o.end; }
};

inline std::ostream& operator<<(std::ostream& os, const Selection& s) {
    return os << "[" << s.start << ", " << s.end << ")";
}

inline Selection SelectionOf(HWND edit) {
    DWORD a = 0xDEADBEEF, b = 0xDEADBEEF;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    return Selection{a, b};
}

inline std::string TextOf(HWND h) {
    char buffer[512] = {};
    GetWindowTextA(h, buffer, sizeof buffer);
    return buffer;
}

// The height of a line in the control's font.
inline int LineHeight(HWND edit) {
    HDC dc = GetDC(edit);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    return tm.tmHeight;
}

class EditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass(
            {.name = "OrvxEditParent", .proc = ParentProc, .background = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1)});
        parent_ = CreateWindowExA(0, "OrvxEditParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 420, 300, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_);
        SetForegroundWindow(parent_);
        Pump();
        Log().Clear();
        Log().Tag(parent_, kParentTag);
        ParentBrush() = nullptr;
        OnNotify() = nullptr;
        ColorMessages().clear();
    }
    void TearDown() override {
        DestroyWindow(parent_);
        Pump();
        ParentBrush() = nullptr;
        OnNotify() = nullptr;
    }

    HWND Edit(DWORD style, const char* text = "", DWORD exStyle = WS_EX_CLIENTEDGE, int width = 200, int height = 24) {
        HWND e =
            CreateWindowExA(exStyle, "Edit", text, WS_CHILD | WS_VISIBLE | style, 10, 10, width, height, parent_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), GetModuleHandleA(nullptr), nullptr);
        EXPECT_TRUE(e) << GetLastError();
        Pump();
        return e;
    }

    HWND parent_ = nullptr;
};

}  // namespace edittest
