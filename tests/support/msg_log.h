// The message-sequence recorder of the tests: window procedures record what
// they receive, and the test compares the record with a table of expected
// entries. Each entry names the message, the window it went to (a small tag
// the test chooses), whether it was sent or posted, whether it arrived
// from inside default processing, and whether it may be missing. On a
// mismatch both lists are printed side by side.
//
// The same record also takes entries as text: handler calls a test notes
// (Note) and the messages of windows it watches by subclassing them
// (Watch), described with the arguments that matter. Those are compared
// with a table of strings (ExpectTexts), where an entry that starts with
// '?' may be missing, or counted by message (Count).
#pragma once

#include "winapi.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

enum MsgFlags : unsigned {
    kSent = 0x1,
    kPosted = 0x2,
    kDefWinProc = 0x4,  // received while the window's DefWindowProcA ran
    kOptional = 0x8,    // may be absent (not compared for presence)
    kText = 0x10,       // a noted or watched entry, compared by its text
    kWatched = 0x20,    // a watched window's message (its text entry keeps the message)
};

struct MsgEntry {
    UINT message;
    unsigned flags;
    int window = 0;     // tag of the receiving window, 0 = do not compare
    WPARAM wParam = 0;  // compared when checkWParam is set
    bool checkWParam = false;
    std::string text{};   // kText entries
    HWND hwnd = nullptr;  // recorded entries: the receiving window
    LPARAM lParam = 0;    // recorded entries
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
        // One table of names, several to a line.
        // clang-format off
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
        ORVX_MSG_NAME(WM_RBUTTONDOWN) ORVX_MSG_NAME(WM_RBUTTONUP) ORVX_MSG_NAME(WM_MBUTTONDOWN)
        ORVX_MSG_NAME(WM_MBUTTONUP) ORVX_MSG_NAME(WM_MOUSEWHEEL) ORVX_MSG_NAME(WM_ENTERSIZEMOVE)
        ORVX_MSG_NAME(WM_EXITSIZEMOVE) ORVX_MSG_NAME(WM_MOVING) ORVX_MSG_NAME(WM_SIZING) ORVX_MSG_NAME(WM_NCLBUTTONUP)
#undef ORVX_MSG_NAME
        default: return nullptr;
        // clang-format on
    }
}

// A message as a watched window's entry shows it: its name and the
// arguments that matter for it.
inline std::string DescribeWatched(UINT msg, WPARAM wParam, LPARAM lParam) {
    const char* known = MsgName(msg);
    char number[16];
    if (!known) {
        std::snprintf(number, sizeof number, "0x%04x", msg);
        known = number;
    }
    std::string text = known;
    auto num = [](long long v) { return " " + std::to_string(v); };
    switch (msg) {
    case WM_SHOWWINDOW:
        return text + num(static_cast<long long>(wParam)) + num(static_cast<long long>(lParam));
    case WM_ACTIVATE:
        return text + num(LOWORD(wParam));
    case WM_SIZE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        return text + num(static_cast<long long>(wParam));
    case WM_SYSCOMMAND: {
        char command[16];
        std::snprintf(command, sizeof command, " 0x%04x", static_cast<unsigned>(wParam & 0xFFF0));
        return text + command;
    }
    default:
        return text;
    }
}

class MsgLog {
  public:
    MsgLog() = default;
    ~MsgLog() { Unwatch(); }
    MsgLog(const MsgLog&) = delete;
    MsgLog& operator=(const MsgLog&) = delete;

    // Messages that do not belong to the behaviour under test: painting,
    // input-method and icon queries, and Wine's and Windows' private ones.
    static bool IsNoise(UINT m) {
        switch (m) {
        case WM_GETICON:
        case WM_IME_SETCONTEXT:
        case WM_IME_NOTIFY:
        case WM_NCPAINT:
        case WM_ERASEBKGND:
        case WM_PAINT:
        case WM_GETTEXT:
        case WM_GETOBJECT:
        case WM_SYNCPAINT:
        case WM_SETCURSOR:
        case WM_NCHITTEST:
        case WM_GETTEXTLENGTH:
            return true;
        default:
            // 0x0090-0x009F and 0x0300-0x03FF hold undocumented system messages.
            return (m >= 0x0090 && m <= 0x009F) || (m >= 0x0300 && m <= 0x03FF) || (m >= 0xC000 && m <= 0xFFFF);
        }
    }

    void Clear() { entries_.clear(); }
    // Adds an entry of text: a handler call, say.
    void Note(const std::string& text) { entries_.push_back(MsgEntry{0, kText, 0, 0, false, text}); }

    // Records these messages of a window as text entries, "<name> <message
    // and arguments>", by subclassing it until Unwatch or the end of the log;
    // its own procedure still handles them.
    void Watch(HWND hwnd, std::vector<UINT> messages, const std::string& name = "") {
        Subclass(hwnd, std::move(messages), false, name);
    }
    // Records every message of a window the same way, noise included.
    void WatchAll(HWND hwnd, const std::string& name = "") { Subclass(hwnd, {}, true, name); }
    void Unwatch() {
        auto& list = Watched();
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].log != this) continue;
            if (IsWindow(list[i].hwnd))
                SetWindowLongPtrA(list[i].hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(list[i].old));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The text of every entry, messages described by name.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const MsgEntry& e : entries_) out.push_back(Describe(e));
        return out;
    }
    // Records only these messages, painting ones included; an empty list
    // goes back to recording every message that is not noise.
    void KeepOnly(std::initializer_list<UINT> messages) { keep_.assign(messages.begin(), messages.end()); }
    void KeepOnly(std::vector<UINT> messages) { keep_ = std::move(messages); }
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
        entries_.push_back(MsgEntry{m, flags, TagOf(hwnd), wp, false, {}, hwnd, lp});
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

    // A program's own loop over everything waiting, through the log: keys
    // become characters, and a WM_QUIT is taken out like any other message.
    // Returns the exit code of the last WM_QUIT taken, -1 if none came.
    int PumpTranslated() {
        int quitCode = -1;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) quitCode = static_cast<int>(msg.wParam);
            TranslateMessage(&msg);
            Dispatch(msg);
        }
        return quitCode;
    }

    const std::vector<MsgEntry>& Entries() const { return entries_; }

    // The recorded entries of this message that this window received.
    std::vector<MsgEntry> Of(HWND hwnd, UINT m) const {
        std::vector<MsgEntry> out;
        for (const MsgEntry& e : entries_)
            if (!(e.flags & kText) && e.hwnd == hwnd && e.message == m) out.push_back(e);
        return out;
    }
    int Count(HWND hwnd, UINT m) const { return static_cast<int>(Of(hwnd, m).size()); }

    // How many recorded or watched entries are of this message (noted
    // entries do not count).
    int Count(UINT m) const {
        int n = 0;
        for (const MsgEntry& e : entries_) n += (!(e.flags & kText) || (e.flags & kWatched)) && e.message == m;
        return n;
    }

    // Compares the record with a table of texts; '?' starts an entry that
    // may be missing.
    void ExpectTexts(const std::vector<std::string>& want, const std::string& what) const {
        std::vector<MsgEntry> table;
        for (const std::string& w : want) {
            bool optional = !w.empty() && w[0] == '?';
            table.push_back(MsgEntry{0, kText | (optional ? kOptional : 0u), 0, 0, false, optional ? w.substr(1) : w});
        }
        Expect(table, what.c_str());
    }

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
        table += Pad("expected", 40);
        table += "got\n";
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
    struct WatchedWindow {
        HWND hwnd;
        std::string name;
        WNDPROC old;
        std::vector<UINT> messages;
        bool all;
        MsgLog* log;
    };
    void Subclass(HWND hwnd, std::vector<UINT> messages, bool all, const std::string& name) {
        WNDPROC old =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchProc)));
        Watched().push_back(WatchedWindow{hwnd, name, old, std::move(messages), all, this});
    }
    static std::vector<WatchedWindow>& Watched() {
        static std::vector<WatchedWindow> list;
        return list;
    }
    static LRESULT CALLBACK WatchProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        for (const WatchedWindow& w : Watched()) {
            if (w.hwnd != hwnd) continue;
            bool wanted = w.all;
            for (UINT m : w.messages) wanted = wanted || m == msg;
            if (wanted)
                w.log->entries_.push_back(
                    MsgEntry{msg, kText | kWatched, 0, wParam, false,
                             (w.name.empty() ? "" : w.name + " ") + DescribeWatched(msg, wParam, lParam)});
            return CallWindowProcA(w.old, hwnd, msg, wParam, lParam);
        }
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }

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
        if ((want.flags & kText) || (got.flags & kText))
            return (want.flags & kText) && (got.flags & kText) && want.text == got.text;
        if (want.message != got.message) return false;
        if ((want.flags & (kSent | kPosted)) != (got.flags & (kSent | kPosted))) return false;
        if ((want.flags & kDefWinProc) != (got.flags & kDefWinProc)) return false;
        if (want.window && want.window != got.window) return false;
        if (want.checkWParam && want.wParam != got.wParam) return false;
        return true;
    }

    static std::string Describe(const MsgEntry& e) {
        if (e.flags & kText) return (e.flags & kOptional) ? "?" + e.text : e.text;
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

// A window procedure that records every message in the log `log()` gives
// and leaves it to default processing (marked as such), for a test class
// registered with .proc = testsupport::RecordingProc<Log>.
template <MsgLog& (*Log)()>
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
    Log().Record(hwnd, m, wp, lp);
    return Log().Default(hwnd, m, wp, lp);
}

}  // namespace testsupport
