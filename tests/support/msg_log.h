// A message-sequence recorder for tests: window procedures record what
// they receive, and the test compares the record with a table of expected
// entries. Each entry names the message, the window it went to (a small tag
// the test chooses), whether it was sent or posted, whether it arrived
// from inside default processing, and whether it may be missing. On a
// mismatch both lists are printed side by side.
#pragma once

#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

enum MsgFlags : unsigned {
    kSent = 0x1,
    kPosted = 0x2,
    kDefWinProc = 0x4,   // received while the window's DefWindowProcA ran
    kOptional = 0x8,     // may be absent (not compared for presence)
};

struct MsgEntry {
    UINT message;
    unsigned flags;
    int window = 0;      // tag of the receiving window, 0 = do not compare
    WPARAM wParam = 0;   // compared when checkWParam is set
    bool checkWParam = false;
};

inline MsgEntry Sent(UINT m, int window = 0) { return MsgEntry{m, kSent, window}; }
inline MsgEntry SentDef(UINT m, int window = 0) { return MsgEntry{m, kSent | kDefWinProc, window}; }
inline MsgEntry Posted(UINT m, int window = 0) { return MsgEntry{m, kPosted, window}; }
inline MsgEntry Optional(MsgEntry e) {
    e.flags |= kOptional;
    return e;
}
inline MsgEntry WithWParam(MsgEntry e, WPARAM wp) {
    e.wParam = wp;
    e.checkWParam = true;
    return e;
}

inline const char* MsgName(UINT m) {
    switch (m) {
#define ORVX_MSG_NAME(x) case x: return #x;
        ORVX_MSG_NAME(WM_CREATE) ORVX_MSG_NAME(WM_DESTROY) ORVX_MSG_NAME(WM_MOVE) ORVX_MSG_NAME(WM_SIZE)
        ORVX_MSG_NAME(WM_ACTIVATE) ORVX_MSG_NAME(WM_SETFOCUS) ORVX_MSG_NAME(WM_KILLFOCUS) ORVX_MSG_NAME(WM_ENABLE)
        ORVX_MSG_NAME(WM_SETTEXT) ORVX_MSG_NAME(WM_GETTEXT) ORVX_MSG_NAME(WM_GETTEXTLENGTH) ORVX_MSG_NAME(WM_PAINT)
        ORVX_MSG_NAME(WM_CLOSE) ORVX_MSG_NAME(WM_QUIT) ORVX_MSG_NAME(WM_ERASEBKGND) ORVX_MSG_NAME(WM_SHOWWINDOW)
        ORVX_MSG_NAME(WM_ACTIVATEAPP) ORVX_MSG_NAME(WM_CANCELMODE) ORVX_MSG_NAME(WM_SETCURSOR)
        ORVX_MSG_NAME(WM_MOUSEACTIVATE) ORVX_MSG_NAME(WM_GETMINMAXINFO) ORVX_MSG_NAME(WM_SETFONT)
        ORVX_MSG_NAME(WM_GETFONT) ORVX_MSG_NAME(WM_WINDOWPOSCHANGING) ORVX_MSG_NAME(WM_WINDOWPOSCHANGED)
        ORVX_MSG_NAME(WM_NOTIFY) ORVX_MSG_NAME(WM_STYLECHANGING) ORVX_MSG_NAME(WM_STYLECHANGED)
        ORVX_MSG_NAME(WM_GETICON) ORVX_MSG_NAME(WM_SETICON) ORVX_MSG_NAME(WM_NCCREATE) ORVX_MSG_NAME(WM_NCDESTROY)
        ORVX_MSG_NAME(WM_NCCALCSIZE) ORVX_MSG_NAME(WM_NCHITTEST) ORVX_MSG_NAME(WM_NCPAINT)
        ORVX_MSG_NAME(WM_NCACTIVATE) ORVX_MSG_NAME(WM_GETDLGCODE) ORVX_MSG_NAME(WM_KEYDOWN) ORVX_MSG_NAME(WM_KEYUP)
        ORVX_MSG_NAME(WM_CHAR) ORVX_MSG_NAME(WM_INITDIALOG) ORVX_MSG_NAME(WM_COMMAND) ORVX_MSG_NAME(WM_SYSCOMMAND)
        ORVX_MSG_NAME(WM_TIMER) ORVX_MSG_NAME(WM_MOUSEMOVE) ORVX_MSG_NAME(WM_LBUTTONDOWN)
        ORVX_MSG_NAME(WM_LBUTTONUP) ORVX_MSG_NAME(WM_PARENTNOTIFY) ORVX_MSG_NAME(WM_CAPTURECHANGED)
        ORVX_MSG_NAME(WM_USER) ORVX_MSG_NAME(WM_APP) ORVX_MSG_NAME(BM_GETSTATE) ORVX_MSG_NAME(BM_SETSTATE)
        ORVX_MSG_NAME(BM_CLICK) ORVX_MSG_NAME(WM_CTLCOLORBTN) ORVX_MSG_NAME(WM_CTLCOLORSTATIC)
        ORVX_MSG_NAME(WM_CTLCOLORDLG) ORVX_MSG_NAME(WM_CTLCOLORMSGBOX) ORVX_MSG_NAME(WM_ENTERIDLE)
        ORVX_MSG_NAME(WM_CHILDACTIVATE) ORVX_MSG_NAME(WM_IME_SETCONTEXT) ORVX_MSG_NAME(WM_IME_NOTIFY)
        ORVX_MSG_NAME(WM_INITMENU) ORVX_MSG_NAME(WM_INITMENUPOPUP) ORVX_MSG_NAME(WM_MENUSELECT)
        ORVX_MSG_NAME(WM_MENUCHAR) ORVX_MSG_NAME(WM_UNINITMENUPOPUP) ORVX_MSG_NAME(WM_ENTERMENULOOP)
        ORVX_MSG_NAME(WM_EXITMENULOOP) ORVX_MSG_NAME(WM_MEASUREITEM) ORVX_MSG_NAME(WM_DRAWITEM)
        ORVX_MSG_NAME(WM_CONTEXTMENU) ORVX_MSG_NAME(WM_SYSKEYDOWN) ORVX_MSG_NAME(WM_SYSKEYUP)
        ORVX_MSG_NAME(WM_SYSCHAR) ORVX_MSG_NAME(WM_NCLBUTTONDOWN) ORVX_MSG_NAME(WM_NCMOUSEMOVE)
#undef ORVX_MSG_NAME
    default: return nullptr;
    }
}

class MsgLog {
public:
    // Messages that do not belong to the behaviour under test: painting,
    // input-method and icon queries, and Wine's and Windows' private ones.
    static bool IsNoise(UINT m) {
        switch (m) {
        case WM_GETICON: case WM_IME_SETCONTEXT: case WM_IME_NOTIFY: case WM_NCPAINT: case WM_ERASEBKGND:
        case WM_PAINT: case WM_GETTEXT: case WM_GETOBJECT: case WM_SYNCPAINT: case WM_SETCURSOR:
        case WM_NCHITTEST: case WM_GETTEXTLENGTH:
            return true;
        default:
            // 0x0090-0x009F and 0x0300-0x03FF hold undocumented system messages.
            return (m >= 0x0090 && m <= 0x009F) || (m >= 0x0300 && m <= 0x03FF) || (m >= 0xC000 && m <= 0xFFFF);
        }
    }

    void Clear() { entries_.clear(); }
    // Records only these messages, painting ones included; an empty list
    // goes back to recording every message that is not noise.
    void KeepOnly(std::initializer_list<UINT> messages) { keep_.assign(messages.begin(), messages.end()); }
    void Tag(HWND hwnd, int tag) { tags_.push_back({hwnd, tag}); }
    void SetEnabled(bool on) { enabled_ = on; }
    // The next window not yet tagged that records a message gets this tag
    // (for messages that arrive during CreateWindowExA).
    void TagNext(int tag) { nextTag_ = tag; }

    // Called first thing by a window procedure.
    void Record(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
        if (nextTag_ && TagOf(hwnd) == -1) {
            Tag(hwnd, nextTag_);
            nextTag_ = 0;
        }
        if (!enabled_ || (keep_.empty() ? IsNoise(m) : !Kept(m))) return;
        unsigned flags = kSent;
        if (dispatching_ && hwnd == dispatch_.hwnd && m == dispatch_.message && wp == dispatch_.wParam &&
            lp == dispatch_.lParam) {
            flags = kPosted;
            dispatching_ = false;
        }
        for (HWND h : inDefault_)
            if (h == hwnd) flags |= kDefWinProc;
        entries_.push_back(MsgEntry{m, flags, TagOf(hwnd), wp, false});
    }

    // Default processing that marks what it sends back to the same window.
    LRESULT Default(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
        inDefault_.push_back(hwnd);
        LRESULT r = DefWindowProcA(hwnd, m, wp, lp);
        inDefault_.pop_back();
        return r;
    }

    // Dispatches a retrieved message so that its arrival counts as posted.
    LRESULT Dispatch(const MSG& msg) {
        dispatch_ = msg;
        dispatching_ = true;
        LRESULT r = DispatchMessageA(&msg);
        dispatching_ = false;
        return r;
    }

    // Dispatches everything waiting in the queue (without waiting).
    void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            Dispatch(msg);
        }
    }

    const std::vector<MsgEntry>& Entries() const { return entries_; }

    // Compares the record with the expected table; on a mismatch fails the
    // test and prints both sequences side by side.
    void Expect(const std::vector<MsgEntry>& want, const char* what) const {
        size_t i = 0, j = 0;
        bool ok = true;
        while (i < want.size() || j < entries_.size()) {
            if (i < want.size() && j < entries_.size() && Matches(want[i], entries_[j])) {
                ++i;
                ++j;
            } else if (i < want.size() && (want[i].flags & kOptional)) {
                ++i;
            } else {
                ok = false;
                break;
            }
        }
        if (ok) return;
        std::string table = std::string("message sequence differs: ") + what + "\n";
        table += Pad("expected", 40) + "got\n";
        size_t rows = want.size() > entries_.size() ? want.size() : entries_.size();
        for (size_t r = 0; r < rows; ++r) {
            std::string left = r < want.size() ? Describe(want[r]) : "";
            std::string right = r < entries_.size() ? Describe(entries_[r]) : "";
            bool same = r < want.size() && r < entries_.size() && Matches(want[r], entries_[r]);
            table += (same ? "  " : "! ") + Pad(left, 38) + right + "\n";
        }
        ADD_FAILURE() << table;
    }

private:
    struct TagEntry {
        HWND hwnd;
        int tag;
    };

    bool Kept(UINT m) const {
        for (UINT k : keep_)
            if (k == m) return true;
        return false;
    }

    int TagOf(HWND hwnd) const {
        for (const TagEntry& t : tags_)
            if (t.hwnd == hwnd) return t.tag;
        return -1;
    }

    static bool Matches(const MsgEntry& want, const MsgEntry& got) {
        if (want.message != got.message) return false;
        if ((want.flags & (kSent | kPosted)) != (got.flags & (kSent | kPosted))) return false;
        if ((want.flags & kDefWinProc) != (got.flags & kDefWinProc)) return false;
        if (want.window && want.window != got.window) return false;
        if (want.checkWParam && want.wParam != got.wParam) return false;
        return true;
    }

    static std::string Describe(const MsgEntry& e) {
        char buf[96];
        const char* name = MsgName(e.message);
        char number[16];
        if (!name) {
            std::snprintf(number, sizeof number, "0x%04x", e.message);
            name = number;
        }
        std::snprintf(buf, sizeof buf, "%s%s%s%s w%d", name, (e.flags & kPosted) ? " posted" : "",
                      (e.flags & kDefWinProc) ? " def" : "", (e.flags & kOptional) ? " opt" : "", e.window);
        return buf;
    }

    static std::string Pad(std::string s, size_t width) {
        if (s.size() < width) s.append(width - s.size(), ' ');
        return s + " ";
    }

    std::vector<MsgEntry> entries_;
    std::vector<TagEntry> tags_;
    std::vector<UINT> keep_;
    std::vector<HWND> inDefault_;
    MSG dispatch_{};
    bool dispatching_ = false;
    bool enabled_ = true;
    int nextTag_ = 0;
};

}  // namespace testsupport
