// A WM_QUIT in a system modal loop that runs inside ShowModal: the quit
// ends the inner loop, then the display, and reaches the program's loop
// once, with its code.
#include <gtest/gtest.h>

#include "orvalis.h"
#include "tests/support/timed_steps.h"

using namespace orvalis;

namespace {

// The quit, posted from a thread timer once the message box is up (its
// own loop dispatches the timer).
void CALLBACK QuitInsideTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!FindWindowA("#32770", "Inside the display")) return;
    KillTimer(nullptr, timer);
    PostQuitMessage(11);
}

int TakeQuit() {
    MSG message;
    if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return -1;
    return static_cast<int>(message.wParam);
}

TEST(ModalQuit, AQuitInAMessageBoxEndsTheBoxAndTheDisplayAroundIt) {
    TForm form;
    form.SetParent(nullptr);
    ASSERT_NE(form.Handle, nullptr);
    form.ModalResult = 3;
    HWND window = form.Handle;
    bool boxGone = false;
    bool opened = false;  // the steps' timer ticks on inside the box
    // Giving up hides the form, which ends the display.
    testsupport::TimedSteps steps([window] { ShowWindow(window, SW_HIDE); });
    steps.Start({[&] {
        if (opened) return true;
        opened = true;
        SetTimer(nullptr, 0, 20, QuitInsideTheBox);
        MessageBoxA(window, "text", "Inside the display", MB_OK);
        boxGone = FindWindowA("#32770", "Inside the display") == nullptr;
        return true;
    }});
    EXPECT_EQ(form.ShowModal(), 3);
    EXPECT_FALSE(steps.GaveUp()) << "the quit ended the display";
    steps.Stop();
    EXPECT_TRUE(boxGone);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(TakeQuit(), 11) << "the program's loop sees the quit";
    EXPECT_EQ(TakeQuit(), -1) << "once";
}

}  // namespace
