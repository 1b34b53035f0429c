// A parent window that notes its combo box's CBN_* notifications and
// owner-draw messages in the kit's message record, and a fixture that makes
// combo boxes in it with a few items.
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

namespace combotest {

constexpr int kComboId = 7;

inline testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

inline std::string CodeName(WORD code) {
    switch (code) {
    case CBN_SELCHANGE:
        return "CBN_SELCHANGE";
    case CBN_DBLCLK:
        return "CBN_DBLCLK";
    case CBN_SETFOCUS:
        return "CBN_SETFOCUS";
    case CBN_KILLFOCUS:
        return "CBN_KILLFOCUS";
    case CBN_EDITCHANGE:
        return "CBN_EDITCHANGE";
    case CBN_EDITUPDATE:
        return "CBN_EDITUPDATE";
    case CBN_DROPDOWN:
        return "CBN_DROPDOWN";
    case CBN_CLOSEUP:
        return "CBN_CLOSEUP";
    case CBN_SELENDOK:
        return "CBN_SELENDOK";
    case CBN_SELENDCANCEL:
        return "CBN_SELENDCANCEL";
    default:
        return "CBN " + std::to_string(code);
    }
}

// The colour the parent gives the combo box's list (WM_CTLCOLORLISTBOX), 0
// for default processing.
inline COLORREF& ListColor() {
    static COLORREF color = 0;
    return color;
}

inline LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_CTLCOLORLISTBOX: {
        if (!ListColor()) break;
        static HBRUSH brush = nullptr;
        static COLORREF made = 0;
        if (!brush || made != ListColor()) {
            if (brush) DeleteObject(brush);
            brush = CreateSolidBrush(ListColor());
            made = ListColor();
        }
        SetBkColor(reinterpret_cast<HDC>(w), ListColor());
        char name[32] = {};
        GetClassNameA(reinterpret_cast<HWND>(l), name, sizeof name);
        Log().Note(std::string("list colours for ") + name);
        return reinterpret_cast<LRESULT>(brush);
    }
    case WM_COMMAND:
        if (LOWORD(w) == kComboId) Log().Note(CodeName(HIWORD(w)));
        return 0;
    case WM_MEASUREITEM: {
        auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
        Log().Note("measure " + std::to_string(mi->CtlType) + " id " + std::to_string(mi->CtlID) + " item " +
                   std::to_string(static_cast<int>(mi->itemID)));
        return TRUE;
    }
    case WM_DRAWITEM: {
        auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(l);
        Log().Note("draw " + std::to_string(static_cast<int>(di->itemID)) + " type " + std::to_string(di->CtlType) +
                   ((di->itemState & ODS_COMBOBOXEDIT) ? " field" : ""));
        return TRUE;
    }
    default:
        break;
    }
    return DefWindowProcA(h, m, w, l);
}

class ComboBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass(
            {.name = "OrvxComboParent", .proc = ParentProc, .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
        parent_ = CreateWindowExA(0, "OrvxComboParent", "combos", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 400,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_);
        SetForegroundWindow(parent_);
        ListColor() = 0;
        testsupport::PumpUntilIdle();
        Log().Clear();
    }
    void TearDown() override {
        if (IsWindow(parent_)) DestroyWindow(parent_);
        testsupport::PumpUntilIdle();
    }

    HWND Make(DWORD style, bool items = true, int cy = 150) {
        HWND h = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | style, 10, 10, 120, cy, parent_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)), GetModuleHandleA(nullptr),
                                 nullptr);
        EXPECT_TRUE(h);
        if (items)
            for (const char* s : {"one", "two", "three", "four"})
                SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        testsupport::PumpUntilIdle();
        Log().Clear();
        return h;
    }
    static std::string Text(HWND h) {
        char buffer[128] = {};
        GetWindowTextA(h, buffer, sizeof buffer);
        return buffer;
    }
    static HWND EditOf(HWND combo) { return FindWindowExA(combo, nullptr, "Edit", nullptr); }
    // The dropped list of this thread: the one "ComboLBox" that is not a child.
    static HWND DroppedList() {
        HWND list = nullptr;
        while ((list = FindWindowExA(nullptr, list, "ComboLBox", nullptr)))
            if (IsWindowVisible(list)) return list;
        return nullptr;
    }
    static LRESULT Sel(HWND combo) { return SendMessageA(combo, CB_GETCURSEL, 0, 0); }
    static bool Dropped(HWND combo) { return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    static void Tap(WORD vk, WORD modifier = 0) {
        if (modifier) testsupport::KeyEvent(modifier, false);
        testsupport::Tap(vk);
        if (modifier) testsupport::KeyEvent(modifier, true);
        testsupport::PumpUntilIdle();
    }
    static int FontHeight(HWND h) {
        HDC dc = GetDC(h);
        HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(h, dc);
        return tm.tmHeight;
    }

    HWND parent_ = nullptr;
};

}  // namespace combotest
