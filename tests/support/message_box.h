// Message boxes in the tests: a box runs a modal loop of its own, so the
// test finds and answers it from a thread timer that fires inside that
// loop.
#pragma once

#include "tests/support/test_window.h"
#include "winapi.h"

#include <string>
#include <vector>

namespace testsupport {

// The visible dialog-class ("#32770") window of this thread, if any.
inline HWND FindThreadBox() { return FindThreadWindow("#32770"); }

// One message box seen by the answerer.
struct SeenBox {
    std::string caption;
    std::vector<std::string> texts;  // the texts of its child windows
    HWND owner;
};

inline bool HasText(const SeenBox& box, const std::string& text) {
    for (const auto& t : box.texts)
        if (t == text) return true;
    return false;
}

// Answers every box of this thread (FindThreadBox) with WM_COMMAND and the
// given button, from a thread timer that fires inside the box's own loop,
// and keeps what each box showed.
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

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND box = FindThreadBox();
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

}  // namespace testsupport
