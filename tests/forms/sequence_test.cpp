// Sequence tables for form events: the messages a form receives and the
// handlers it calls, in order. The close sequence with each close action,
// the paint sequence, WM_SHOWWINDOW with and without SW_PARENTOPENING,
// WM_CANCELMODE with the capture, and activation between two forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/fixtures.h"
#include "tests/forms/sequence.h"
#include "tests/support/pump.h"

using namespace orvalis;
using sequence::Recorder;

namespace {

int closeAction;

void RecordClose(TForm*, int* action) {
    sequence::Add("OnClose " + sequence::Num(*action));
    *action = closeAction;
}

// A shown form whose every handler records itself.
struct ShownForm {
    explicit ShownForm(int tag = 0) {
        form.Tag = tag;
        sequence::RecordEvents(form);
        form.SetParent(nullptr);
        form.SetVisible(1);
        testsupport::PumpUntilIdle();
    }
    TForm form;
};

}  // namespace

TEST(FormSequence, CloseWithEachAction) {
    struct Case {
        const char* name;
        bool handler;
        int action;
        std::vector<std::string> expected;
    } cases[] = {
        {"caNone", true, caNone, {"WM_CLOSE", "OnClose 1"}},
        {"caClose",
         true,
         caClose,
         {"WM_CLOSE", "OnClose 1", "WM_SHOWWINDOW 0 0", "OnHide", "OnDeactivate", "WM_DESTROY", "WM_NCDESTROY"}},
        {"caMinimize", true, caMinimize, {"WM_CLOSE", "OnClose 1", "WM_SIZE 1", "OnResize"}},
        {"caHide", true, caHide, {"WM_CLOSE", "OnClose 1", "WM_SHOWWINDOW 0 0", "OnHide", "OnDeactivate"}},
        {"another action closes",
         true,
         7,
         {"WM_CLOSE", "OnClose 1", "WM_SHOWWINDOW 0 0", "OnHide", "OnDeactivate", "WM_DESTROY", "WM_NCDESTROY"}},
        {"no handler",
         false,
         0,
         {"WM_CLOSE", "WM_SHOWWINDOW 0 0", "OnHide", "OnDeactivate", "WM_DESTROY", "WM_NCDESTROY"}},
    };
    for (const Case& c : cases) {
        ShownForm shown;
        shown.form.OnClose = c.handler ? &RecordClose : nullptr;
        closeAction = c.action;
        Recorder recorder;
        recorder.Watch(shown.form.Handle, {WM_CLOSE, WM_SHOWWINDOW, WM_SIZE, WM_DESTROY, WM_NCDESTROY});
        PostMessageA(shown.form.Handle, WM_CLOSE, 0, 0);
        testsupport::PumpUntilIdle();
        recorder.Expect(c.expected, c.name);
    }
}

TEST(FormSequence, PaintRunsBetweenEraseAndEndPaint) {
    ShownForm shown;
    struct Case {
        const char* name;
        BOOL erase;
        std::vector<std::string> expected;
    } cases[] = {
        {"with erase", TRUE, {"WM_PAINT", "WM_ERASEBKGND", "OnPaint"}},
        {"without erase", FALSE, {"WM_PAINT", "OnPaint"}},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        recorder.Watch(shown.form.Handle, {WM_PAINT, WM_ERASEBKGND});
        InvalidateRect(shown.form.Handle, nullptr, c.erase);
        testsupport::PumpUntilIdle();  // the queue synthesises WM_PAINT once it is empty
        recorder.Expect(c.expected, c.name);
        // The paint validated the window: nothing more comes.
        recorder.Clear();
        testsupport::PumpUntilIdle();
        recorder.Expect({}, c.name);
    }
}

TEST(FormSequence, ShowWindowWithAndWithoutParentOpening) {
    struct Case {
        const char* name;
        bool visibleBefore;
        WPARAM shown;
        LPARAM status;
        std::vector<std::string> expected;
        bool visibleAfter;
        int state;
    } cases[] = {
        {"show", false, TRUE, 0, {"WM_SHOWWINDOW 1 0", "OnShow"}, false, SW_SHOW},
        // The form shows itself with its state, which activates it.
        {"show, parent opening",
         false,
         TRUE,
         SW_PARENTOPENING,
         {"WM_SHOWWINDOW 1 3", "OnShow", "WM_SHOWWINDOW 1 0", "OnShow", "OnActivate"},
         true,
         SW_SHOW},
        {"hide", true, FALSE, 0, {"WM_SHOWWINDOW 0 0", "OnHide"}, true, SW_HIDE},
        {"hide, parent closing", true, FALSE, SW_PARENTCLOSING, {"WM_SHOWWINDOW 0 1", "OnHide"}, true, SW_HIDE},
        // A hide with SW_PARENTOPENING: the form applies its state, now
        // SW_HIDE, and the hidden form loses the activation.
        {"hide, parent opening",
         true,
         FALSE,
         SW_PARENTOPENING,
         {"WM_SHOWWINDOW 0 3", "OnHide", "WM_SHOWWINDOW 0 0", "OnHide", "OnDeactivate"},
         false,
         SW_HIDE},
    };
    for (const Case& c : cases) {
        ShownForm shown;
        if (!c.visibleBefore) shown.form.SetVisible(0);
        Recorder recorder;
        recorder.Watch(shown.form.Handle, {WM_SHOWWINDOW});
        SendMessageA(shown.form.Handle, WM_SHOWWINDOW, c.shown, c.status);
        recorder.Expect(c.expected, c.name);
        EXPECT_EQ(IsWindowVisible(shown.form.Handle) != 0, c.visibleAfter) << c.name;
        EXPECT_EQ(shown.form.WindowState, c.state) << c.name;
    }
}

TEST(FormSequence, CancelModeWithTheCapture) {
    ShownForm target(2);
    struct Case {
        const char* name;
        bool capture;
        bool mouseTarget;
        std::vector<std::string> expected;
    } cases[] = {
        {"capture",
         true,
         false,
         {"A WM_CANCELMODE", "A WM_CAPTURECHANGED", "A WM_LBUTTONUP", "A OnMouseUp 0 65535 65535 0"}},
        {"no capture", false, false, {"A WM_CANCELMODE"}},
        {"capture, mouse target",
         true,
         true,
         {"A WM_CANCELMODE", "A WM_CAPTURECHANGED", "A WM_LBUTTONUP", "B WM_LBUTTONUP", "B OnMouseUp 0 65535 65535 0"}},
    };
    for (const Case& c : cases) {
        ShownForm shown(1);
        shown.form.MouseTarget = c.mouseTarget ? &target.form : nullptr;
        if (c.capture) SetCapture(shown.form.Handle);
        Recorder recorder;
        recorder.Watch(shown.form.Handle, {WM_CANCELMODE, WM_CAPTURECHANGED, WM_LBUTTONUP}, "A");
        recorder.Watch(target.form.Handle, {WM_LBUTTONUP}, "B");
        // Disabling a window cancels its modes.
        EnableWindow(shown.form.Handle, FALSE);
        recorder.Expect(c.expected, c.name);
        EXPECT_EQ(GetCapture(), nullptr) << c.name;
        shown.form.MouseTarget = nullptr;
    }
}

TEST(FormSequence, ActivationBetweenTwoForms) {
    ShownForm a(1);
    ShownForm b(2);
    TControl button("Button", "", "b", 0, 0, 40, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
    button.SetParent(&b.form);
    b.form.ActiveControl = &button;
    SetActiveWindow(a.form.Handle);
    testsupport::PumpUntilIdle();
    ASSERT_EQ(GetActiveWindow(), a.form.Handle);

    Recorder recorder;
    recorder.Watch(a.form.Handle, {WM_ACTIVATE}, "A");
    recorder.Watch(b.form.Handle, {WM_ACTIVATE}, "B");
    SetActiveWindow(b.form.Handle);
    recorder.Expect({"A WM_ACTIVATE 0", "A OnDeactivate", "B WM_ACTIVATE 1", "B OnActivate"}, "to B");
    EXPECT_EQ(GetFocus(), button.Handle) << "the active control has the focus";

    recorder.Clear();
    SetActiveWindow(a.form.Handle);
    recorder.Expect({"B WM_ACTIVATE 0", "B OnDeactivate", "A WM_ACTIVATE 1", "A OnActivate"}, "back to A");
    EXPECT_EQ(GetFocus(), a.form.Handle) << "a form without an active control keeps the focus itself";
}
