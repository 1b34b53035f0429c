// Shared pieces of the control and form tests: a message-box answerer run
// from a thread timer, a message log kept by subclassing a window, and a
// plain child-window record.
#pragma once

#include <string>
#include <vector>

#include "orvalis.h"
#include "support/wine.h"

namespace fixtures {

// One message box seen by the answerer.
struct SeenBox {
    std::string caption;
    std::vector<std::string> texts;  // the texts of its child windows
    HWND owner;
};

// Answers every "#32770" window of this thread with WM_COMMAND and the
// given button, from a thread timer that fires inside the box's own loop.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(int answer) {
        Answer() = answer;
        Seen().clear();
        timer_ = SetTimer(nullptr, 0, 20, &BoxAnswerer::Tick);
    }
    ~BoxAnswerer() { KillTimer(nullptr, timer_); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    static std::vector<SeenBox>& Seen() {
        static std::vector<SeenBox> seen;
        return seen;
    }

  private:
    static int& Answer() {
        static int answer = IDOK;
        return answer;
    }

    static BOOL CALLBACK FindBox(HWND window, LPARAM found) {
        char name[64] = {};
        GetClassNameA(window, name, sizeof(name));
        if (std::string(name) == "#32770" && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), &BoxAnswerer::FindBox, reinterpret_cast<LPARAM>(&box));
        if (!box) return;
        SeenBox seen;
        char text[256] = {};
        GetWindowTextA(box, text, sizeof(text));
        seen.caption = text;
        seen.owner = GetWindow(box, GW_OWNER);
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char childText[256] = {};
            GetWindowTextA(child, childText, sizeof(childText));
            seen.texts.push_back(childText);
        }
        Seen().push_back(seen);
        SendMessageA(box, WM_COMMAND, static_cast<WPARAM>(Answer()), 0);
    }

    UINT_PTR timer_;
};

inline bool HasText(const SeenBox& box, const std::string& text) {
    for (const auto& t : box.texts)
        if (t == text) return true;
    return false;
}

// Records the messages a window receives (in the given set, or all) by
// subclassing it; the old procedure keeps handling them.
class MessageLog {
  public:
    MessageLog(HWND window, std::vector<UINT> interesting = {}) : window_(window), interesting_(interesting) {
        Current() = this;
        old_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageLog::Proc)));
    }
    ~MessageLog() {
        if (IsWindow(window_)) SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_));
        Current() = nullptr;
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::vector<UINT> messages;
    int Count(UINT msg) const {
        int n = 0;
        for (UINT m : messages) n += (m == msg);
        return n;
    }

  private:
    static MessageLog*& Current() {
        static MessageLog* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        MessageLog* log = Current();
        if (log->interesting_.empty()) {
            log->messages.push_back(msg);
        } else {
            for (UINT m : log->interesting_)
                if (m == msg) log->messages.push_back(msg);
        }
        return CallWindowProcA(log->old_, window, msg, wParam, lParam);
    }

    HWND window_;
    std::vector<UINT> interesting_;
    WNDPROC old_;
};

// A record for a plain system-class child window ("Static" by default).
inline orvalis::TControl* NewChild(int left, int top, int width, int height, const char* cls = "Static",
                                   unsigned style = WS_CHILD | WS_VISIBLE) {
    return new orvalis::TControl(cls, "", "", left, top, width, height, style, 0, nullptr);
}

// Removes every pending message of this thread, as a program's loop would
// dispatch them.
inline void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

}  // namespace fixtures
