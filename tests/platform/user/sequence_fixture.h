// A window class whose procedure records every message into a MsgLog, for
// the creation, showing, moving and destruction sequence tests.
#pragma once

#include "tests/support/msg_log.h"
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/test_window.h"

namespace seqtest {

inline testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

// What the recording procedure answers to WM_NCCREATE and WM_CREATE.
inline LRESULT& NcCreateAnswer() {
    static LRESULT value = 1;
    return value;
}
inline LRESULT& CreateAnswer() {
    static LRESULT value = 0;
    return value;
}

inline LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Log().Record(hwnd, msg, wp, lp);
    if (msg == WM_NCCREATE && NcCreateAnswer() != 1) {
        return NcCreateAnswer();
    }
    if (msg == WM_CREATE) return CreateAnswer();
    return Log().Default(hwnd, msg, wp, lp);
}

inline const char* ClassName() { return "OrvxSequence"; }

class SequenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass(
            {.name = ClassName(), .proc = RecordingProc, .cursor = LoadCursorA(nullptr, IDC_ARROW)});
        NcCreateAnswer() = 1;
        CreateAnswer() = 0;
        Log().Clear();
        Log().KeepOnly({});
        Log().SetEnabled(true);
    }
    void TearDown() override {
        Log().SetEnabled(false);
        for (HWND h : made_)
            if (IsWindow(h)) DestroyWindow(h);
        Log().Pump();
        Log().Clear();
    }

    HWND Make(int tag, DWORD style, HWND parent = nullptr, DWORD exStyle = 0, int x = 10, int y = 20, int w = 200,
              int h = 150) {
        Log().TagNext(tag);
        HWND hwnd = CreateWindowExA(exStyle, ClassName(), "seq", style, x, y, w, h, parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>((style & WS_CHILD) ? tag : 0)),
                                    GetModuleHandleA(nullptr), nullptr);
        if (hwnd) {
            Log().Tag(hwnd, tag);
            made_.push_back(hwnd);
        }
        return hwnd;
    }

    std::vector<HWND> made_;
};

}  // namespace seqtest
