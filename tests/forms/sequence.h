// A sequence recorder for form events: the messages a form window
// receives (those a test watches, with the arguments that matter) and the
// form's handler calls, in one list, compared with a table of expected
// entries. An expected entry that starts with '?' may be missing. On a
// mismatch both lists are printed side by side.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "orvalis.h"
#include "support/msg_log.h"

namespace sequence {

using orvalis::TForm;

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

inline void Add(const std::string& entry) { Log().push_back(entry); }

inline std::string Num(long long value) { return std::to_string(value); }

// One watched window: its name in the log, its old procedure and the
// messages recorded for it.
struct Watched {
    HWND window;
    std::string name;
    WNDPROC old;
    std::vector<UINT> messages;
};

inline std::vector<Watched>& WatchList() {
    static std::vector<Watched> list;
    return list;
}

inline std::string Prefix(const std::string& name) { return name.empty() ? std::string() : name + " "; }

inline const char* MessageName(UINT msg) {
    switch (msg) {
        case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
        case WM_RBUTTONUP: return "WM_RBUTTONUP";
        case WM_MBUTTONDOWN: return "WM_MBUTTONDOWN";
        case WM_MBUTTONUP: return "WM_MBUTTONUP";
        case WM_MOUSEWHEEL: return "WM_MOUSEWHEEL";
        case WM_NCLBUTTONDOWN: return "WM_NCLBUTTONDOWN";
        case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
        default: return testsupport::MsgName(msg);
    }
}

inline std::string Describe(UINT msg, WPARAM wParam, LPARAM lParam) {
    const char* known = MessageName(msg);
    char number[16];
    if (!known) {
        std::snprintf(number, sizeof number, "0x%04x", msg);
        known = number;
    }
    std::string text = known;
    switch (msg) {
        case WM_SHOWWINDOW:
            return text + " " + Num(static_cast<long long>(wParam)) + " " + Num(static_cast<long long>(lParam));
        case WM_ACTIVATE:
            return text + " " + Num(LOWORD(wParam));
        case WM_SIZE:
            return text + " " + Num(static_cast<long long>(wParam));
        case WM_SYSCOMMAND: {
            char command[16];
            std::snprintf(command, sizeof command, " 0x%04x", static_cast<unsigned>(wParam & 0xFFF0));
            return text + command;
        }
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
            return text + " " + Num(static_cast<long long>(wParam));
        default:
            return text;
    }
}

inline LRESULT CALLBACK WatchProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    for (const Watched& w : WatchList()) {
        if (w.window != window) continue;
        for (UINT m : w.messages)
            if (m == msg) Add(Prefix(w.name) + Describe(msg, wParam, lParam));
        return CallWindowProcA(w.old, window, msg, wParam, lParam);
    }
    return DefWindowProcA(window, msg, wParam, lParam);
}

// Records the given messages of a window by subclassing it for the
// recorder's lifetime; the form's own procedure still handles them.
class Recorder {
  public:
    Recorder() { Log().clear(); }
    ~Recorder() {
        for (const Watched& w : WatchList())
            if (IsWindow(w.window))
                SetWindowLongPtrA(w.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(w.old));
        WatchList().clear();
        Log().clear();
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Watch(HWND window, std::vector<UINT> messages, std::string name = "") {
        WNDPROC old = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchProc)));
        WatchList().push_back(Watched{window, name, old, messages});
    }

    void Clear() { Log().clear(); }
    const std::vector<std::string>& Got() const { return Log(); }

    void Expect(const std::vector<std::string>& want, const std::string& what) const {
        const std::vector<std::string>& got = Log();
        size_t i = 0, j = 0;
        bool ok = true;
        while (i < want.size() || j < got.size()) {
            bool optional = i < want.size() && !want[i].empty() && want[i][0] == '?';
            std::string wanted = i < want.size() ? (optional ? want[i].substr(1) : want[i]) : std::string();
            if (i < want.size() && j < got.size() && wanted == got[j]) {
                ++i;
                ++j;
            } else if (optional) {
                ++i;
            } else {
                ok = false;
                break;
            }
        }
        if (ok) return;
        std::string table = "event sequence differs: " + what + "\n";
        size_t rows = want.size() > got.size() ? want.size() : got.size();
        table += Pad("expected") + "got\n";
        for (size_t r = 0; r < rows; ++r) {
            std::string left = r < want.size() ? want[r] : "";
            std::string right = r < got.size() ? got[r] : "";
            table += (left == right ? "  " : "! ") + Pad(left) + right + "\n";
        }
        ADD_FAILURE() << table;
    }

  private:
    static std::string Pad(std::string s) {
        if (s.size() < 36) s.append(36 - s.size(), ' ');
        return s + " ";
    }
};

// The name a form has in the log: its Tag picks one of these.
inline std::string NameOf(TForm* form) {
    static const char* names[] = {"", "A", "B", "C"};
    return form->Tag >= 0 && form->Tag < 4 ? names[form->Tag] : std::string("?");
}

// Gives every event slot of the form a handler that records the call with
// its arguments.
inline void RecordEvents(TForm& form) {
    form.OnCreate = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnCreate"); };
    form.OnPaint = [](TForm* f, HDC) { Add(Prefix(NameOf(f)) + "OnPaint"); };
    form.OnActivate = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnActivate"); };
    form.OnDeactivate = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnDeactivate"); };
    form.OnResize = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnResize"); };
    form.OnShow = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnShow"); };
    form.OnHide = [](TForm* f) { Add(Prefix(NameOf(f)) + "OnHide"); };
    form.OnMouseDown = [](TForm* f, int b, int x, int y, int k) {
        Add(Prefix(NameOf(f)) + "OnMouseDown " + Num(b) + " " + Num(x) + " " + Num(y) + " " + Num(k));
    };
    form.OnMouseUp = [](TForm* f, int b, int x, int y, int k) {
        Add(Prefix(NameOf(f)) + "OnMouseUp " + Num(b) + " " + Num(x) + " " + Num(y) + " " + Num(k));
    };
    form.OnMouseMove = [](TForm* f, int x, int y, int k) {
        Add(Prefix(NameOf(f)) + "OnMouseMove " + Num(x) + " " + Num(y) + " " + Num(k));
    };
    form.OnMouseWheel = [](TForm* f, int d, int x, int y, int k) {
        Add(Prefix(NameOf(f)) + "OnMouseWheel " + Num(d) + " " + Num(x) + " " + Num(y) + " " + Num(k));
    };
    form.OnKeyPress = [](TForm* f, unsigned char key) { Add(Prefix(NameOf(f)) + "OnKeyPress " + Num(key)); };
    form.OnKeyDown = [](TForm* f, unsigned short key, int code) {
        Add(Prefix(NameOf(f)) + "OnKeyDown " + Num(key) + " " + Num(code));
    };
    form.OnKeyUp = [](TForm* f, unsigned short key, int code) {
        Add(Prefix(NameOf(f)) + "OnKeyUp " + Num(key) + " " + Num(code));
    };
}

}  // namespace sequence
