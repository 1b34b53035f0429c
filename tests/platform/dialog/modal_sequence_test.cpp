// The messages around a modal dialog's life, between its owner and its
// procedure: the owner is disabled before WM_INITDIALOG, hears
// WM_ENTERIDLE while the dialog waits (not with DS_NOIDLEMSG), and is
// enabled again by EndDialog before the dialog goes.
#include "tests/support/dialog_template.h"
#include "tests/support/msg_log.h"
#include "tests/support/pump.h"
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records owner and dialog events in one shared list, so that their relative order can be compared
// as a whole. OwnerProc, DialogProc and EndSoon append to it through lines while the modal call
// runs; with lines null the two window procedures record nothing. DialogProc stores the dialog's
// handle in dialogSeen, and the EndSoon timer, run by the dialog's own message loop, uses it to
// end the dialog once it is visible.
std::vector<std::string>* lines = nullptr;
bool sawIdle = false;
HWND dialogSeen = nullptr;

LRESULT CALLBACK OwnerProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (lines) {
        if (m == WM_ENABLE) lines->push_back(wp ? "owner WM_ENABLE 1" : "owner WM_ENABLE 0");
        if (m == WM_ENTERIDLE) {
            // The number of these messages depends on timing, so just the first is recorded.
            if (!sawIdle) lines->push_back(wp == MSGF_DIALOGBOX ? "owner WM_ENTERIDLE dialog" : "owner WM_ENTERIDLE ?");
            sawIdle = true;
        }
    }
    return DefWindowProcA(h, m, wp, lp);
}

INT_PTR CALLBACK DialogProc(HWND h, UINT m, WPARAM, LPARAM) {
    if (!lines) return FALSE;
    switch (m) {
    case WM_INITDIALOG:
        dialogSeen = h;
        lines->push_back("dialog WM_INITDIALOG");
        return TRUE;
    case WM_SHOWWINDOW:
        lines->push_back("dialog WM_SHOWWINDOW");
        return FALSE;
    case WM_DESTROY:
        lines->push_back("dialog WM_DESTROY");
        return FALSE;
    default:
        return FALSE;
    }
}

void CALLBACK EndSoon(HWND, UINT, UINT_PTR id, DWORD) {
    // Returns with the timer still running, so the check repeats about every 30 milliseconds until
    // the dialog shows.
    if (!dialogSeen || !IsWindowVisible(dialogSeen)) return;
    KillTimer(nullptr, id);
    lines->push_back("EndDialog");
    EndDialog(dialogSeen, 1);
    // Recorded before WM_DESTROY, since EndDialog enables the owner and marks the dialog as
    // finished, and the modal loop destroys it afterwards.
    lines->push_back("EndDialog returned");
}

std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += s + "\n";
    return out;
}

TEST(DialogModalSequence, OwnerAndDialog) {
    const char* cls = testsupport::RegisterTestClass({"DialogOwner", &OwnerProc});
    for (bool idle : {true, false}) {
        SCOPED_TRACE(idle ? "idle messages" : "DS_NOIDLEMSG");
        HWND owner = CreateWindowExA(0, cls, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200, nullptr,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(owner);
        testsupport::PumpUntilIdle();
        std::vector<std::string> got;
        lines = &got;
        sawIdle = false;
        dialogSeen = nullptr;
        testsupport::DialogTemplateWriter t(WS_POPUP | WS_CAPTION | DS_MODALFRAME | (idle ? 0 : DS_NOIDLEMSG), 10, 10,
                                            100, 50, "Modal sequence");
        t.Control(testsupport::kButtonClass, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 5, 40, 14);
        // Has to be set before the modal call, which does not return until EndSoon ends the
        // dialog.
        UINT_PTR timer = SetTimer(nullptr, 0, 30, &EndSoon);
        INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.Get(), owner, &DialogProc, 0);
        // Covers a modal call that returned before EndSoon could stop the timer.
        KillTimer(nullptr, timer);
        // The list is local to this pass, and destroying the owner below still sends it messages.
        lines = nullptr;
        EXPECT_EQ(1, result);
        std::vector<std::string> expected = {"owner WM_ENABLE 0", "dialog WM_INITDIALOG", "dialog WM_SHOWWINDOW"};
        if (idle) expected.push_back("owner WM_ENTERIDLE dialog");
        // EndDialog hides the dialog with SetWindowPos, without WM_SHOWWINDOW.
        for (const char* line : {"EndDialog", "owner WM_ENABLE 1", "EndDialog returned", "dialog WM_DESTROY"})
            expected.push_back(line);
        EXPECT_EQ(Joined(expected), Joined(got));
        DestroyWindow(owner);
        testsupport::PumpUntilIdle();
    }
}

}  // namespace
