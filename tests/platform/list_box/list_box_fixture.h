// A parent window that notes what its list boxes tell it (the LBN_*
// notifications and the owner-draw messages) in the kit's message record,
// answers WM_MEASUREITEM, WM_COMPAREITEM, WM_VKEYTOITEM and WM_CHARTOITEM as
// a test sets, and a fixture that makes list boxes in it.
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

namespace listtest {

// Gives the list box tests a parent window, a record of what that window hears, and helpers to
// fill, read and operate its list boxes. ParentProc turns messages into short texts in Log() and
// takes its replies from Answer(); both are shared state that a test reads or sets directly. SetUp
// resets them and creates the parent, a test then calls Make for its list boxes, and TearDown
// destroys the parent along with any children left.
constexpr int kListId = 42;

// A static inside an inline function is one object for the whole program, so the window procedure
// and the tests use the same record.
inline testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

// What the parent answers.
struct Answers {
    UINT itemHeight = 0;       // WM_MEASUREITEM: 0 keeps the list box's proposal
    LRESULT keyToItem = -1;    // WM_VKEYTOITEM and WM_CHARTOITEM
    HBRUSH brush = nullptr;    // WM_CTLCOLORLISTBOX: null for default processing
    COLORREF backColor = 0;    // and the background colour it sets with the brush
    bool noteDrawing = false;  // note WM_DRAWITEM and WM_CTLCOLORLISTBOX too
};
inline Answers& Answer() {
    static Answers a;
    return a;
}

// A code without a case keeps its number as an unsigned word: LBN_ERRSPACE, which is -2, would
// read "LBN 65534".
inline std::string CodeName(WORD code) {
    switch (code) {
    case LBN_SELCHANGE:
        return "LBN_SELCHANGE";
    case LBN_DBLCLK:
        return "LBN_DBLCLK";
    case LBN_SELCANCEL:
        return "LBN_SELCANCEL";
    case LBN_SETFOCUS:
        return "LBN_SETFOCUS";
    case LBN_KILLFOCUS:
        return "LBN_KILLFOCUS";
    default:
        return "LBN " + std::to_string(code);
    }
}

inline LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_COMMAND:
        // The low word is the control's id and the high word the notification code. Commands with
        // another id leave no note.
        if (LOWORD(w) == kListId) Log().Note(CodeName(HIWORD(w)));
        return 0;
    case WM_MEASUREITEM: {
        auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
        Log().Note("measure " + std::to_string(mi->itemID) + " data " + std::to_string(mi->itemData));
        if (Answer().itemHeight) mi->itemHeight = Answer().itemHeight;
        return TRUE;
    }
    case WM_DRAWITEM: {
        auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(l);
        // The mask keeps the bits 0x01, 0x02, 0x04 and 0x10, and the number is written in decimal:
        // a state of 0x111 becomes 0x11 and reads "state 17".
        if (Answer().noteDrawing)
            Log().Note("draw " + std::to_string(di->itemID) + " state " + std::to_string(di->itemState & 0x17));
        return TRUE;
    }
    case WM_DELETEITEM: {
        auto* d = reinterpret_cast<DELETEITEMSTRUCT*>(l);
        Log().Note("delete " + std::to_string(d->itemID) + " data " + std::to_string(d->itemData));
        return TRUE;
    }
    case WM_COMPAREITEM: {
        auto* c = reinterpret_cast<COMPAREITEMSTRUCT*>(l);
        // Items are ordered by their data, ascending: 3 against 7 answers -1. Comparing instead of
        // subtracting avoids wraparound in the unsigned values.
        return c->itemData1 < c->itemData2 ? -1 : c->itemData1 > c->itemData2 ? 1 : 0;
    }
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        // The low word is the key or character and the high word the caret's index, so C pressed
        // on item 9 reads "vkey 67 at 9".
        Log().Note(std::string(m == WM_VKEYTOITEM ? "vkey " : "char ") + std::to_string(LOWORD(w)) + " at " +
                   std::to_string(HIWORD(w)));
        return Answer().keyToItem;
    case WM_CTLCOLORLISTBOX:
        if (Answer().noteDrawing) Log().Note("ctlcolor");
        if (Answer().brush) {
            // The background colour is set together with the brush, so that text backgrounds can
            // match the rest. The brush remains the test's to delete.
            SetBkColor(reinterpret_cast<HDC>(w), Answer().backColor);
            return reinterpret_cast<LRESULT>(Answer().brush);
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(h, m, w, l);
}

class ListBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass(
            {.name = "OrvxListParent", .proc = ParentProc, .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
        // Must come before the window is created and before any list box exists, so that no answer
        // from an earlier test reaches them.
        Answer() = Answers{};
        parent_ = CreateWindowExA(0, "OrvxListParent", "lists", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 80, 360, 320,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent_);
        // Injected keys go to the foreground window, so the tests' keyboard input depends on this.
        SetForegroundWindow(parent_);
        testsupport::PumpUntilIdle();
        // Cleared last, after the pump, so that a test begins with an empty record.
        Log().Clear();
    }
    void TearDown() override {
        // A test may have destroyed the parent itself, hence the check. Pumping afterwards keeps
        // leftover messages from reaching the next test.
        if (IsWindow(parent_)) DestroyWindow(parent_);
        testsupport::PumpUntilIdle();
    }

    // A list box in the parent; client heights are multiples of the system
    // font's 16 pixels unless a test chooses otherwise.
    HWND Make(DWORD style, int cy = 100, int cx = 150) {
        HWND h =
            CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | style, 10, 10, cx, cy, parent_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), GetModuleHandleA(nullptr), nullptr);
        EXPECT_TRUE(h);
        return h;
    }
    static void Add(HWND list, std::initializer_list<const char*> items) {
        for (const char* item : items) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    // LB_GETTEXT is given no buffer size, so item texts must stay within 255 characters and the
    // terminator. A negative answer becomes "<err>".
    static std::string Text(HWND list, int index) {
        char buffer[256] = {};
        LRESULT n = SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        return n < 0 ? "<err>" : std::string(buffer);
    }
    static std::vector<std::string> Texts(HWND list) {
        std::vector<std::string> all;
        auto n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) all.push_back(Text(list, i));
        return all;
    }
    // Asks item by item with LB_GETSEL, which works for every kind of list box. The indexes come
    // out ascending, and an LB_ERR answer does not count as selected.
    static std::vector<int> Selection(HWND list) {
        std::vector<int> all;
        auto n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i)
            if (SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) all.push_back(i);
        return all;
    }
    static int ItemHeight(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0)); }

    // The screen point of the middle of an item.
    static POINT ItemPoint(HWND list, int index) {
        RECT r{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return testsupport::ScreenPoint(list, 20, (r.top + r.bottom) / 2);
    }
    static void ClickItem(HWND list, int index) {
        testsupport::ClickAt(ItemPoint(list, index));
        testsupport::PumpUntilIdle();
    }
    // The modifier goes down before the key and up after it, and a single pump then handles them
    // in that order. A modifier of 0 means none.
    static void Tap(WORD vk, WORD modifier = 0) {
        if (modifier) testsupport::KeyEvent(modifier, false);
        testsupport::Tap(vk);
        if (modifier) testsupport::KeyEvent(modifier, true);
        testsupport::PumpUntilIdle();
    }

    HWND parent_ = nullptr;
};

}  // namespace listtest
