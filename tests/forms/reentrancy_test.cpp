// Event handlers that destroy forms while the form's dispatch is still on
// the stack: each handler destroys its own heap form (record and window go
// together), its own stack form's window (the record stays), or a sibling
// heap form. Nothing may read a freed record afterwards (the AddressSanitizer
// build catches it) and nothing may leak.
#include <gtest/gtest.h>

#include <string>

#include "tests/controls/fixtures.h"
#include "orvx.h"
#include "tests/support/pump.h"

using namespace orvalis;

namespace {

enum class Victim { OwnHeapForm, OwnStackWindow, SiblingHeapForm };

// What the handler of the running case destroys, and whether it ran.
struct Plan {
    Victim victim = Victim::OwnHeapForm;
    TForm* sibling = nullptr;
    int calls = 0;
} plan;

// The heap form given to its window: WM_DESTROY deletes the record.
void GiveToWindow(TForm* form) {
    if (form->Handle && !GetPropA(form->Handle, "TForm")) SetPropA(form->Handle, "TForm", form);
}

void DestroyVictim(TForm* sender) {
    // Only the first call acts: a destruction may raise further events.
    if (plan.calls++) return;
    if (plan.victim == Victim::SiblingHeapForm) {
        DestroyWindow(plan.sibling->Handle);
        return;
    }
    // A heap form's OnCreate runs before anyone could give it to its window.
    if (plan.victim == Victim::OwnHeapForm) GiveToWindow(sender);
    DestroyWindow(sender->Handle);
}

struct Trigger {
    const char* name;
    void (*install)(TForm& form);
    // Raises the event on a form that already has its window (OnCreate:
    // creates the window).
    void (*raise)(TForm& form);
    bool closesItself;  // the message destroys the window even without a handler
};

const Trigger kTriggers[] = {
    {"OnCreate", [](TForm& f) { f.OnCreate = [](TForm* s) { DestroyVictim(s); }; },
     [](TForm& f) { f.SetParent(nullptr); }, false},
    {"OnShow", [](TForm& f) { f.OnShow = [](TForm* s) { DestroyVictim(s); }; }, [](TForm& f) { f.SetVisible(1); },
     false},
    {"OnClose", [](TForm& f) { f.OnClose = [](TForm* s, int*) { DestroyVictim(s); }; },
     [](TForm& f) { SendMessageA(f.Handle, WM_CLOSE, 0, 0); }, true},
    {"OnPaint", [](TForm& f) { f.OnPaint = [](TForm* s, HDC) { DestroyVictim(s); }; },
     [](TForm& f) {
         HWND w = f.Handle;
         ShowWindow(w, SW_SHOWNA);
         InvalidateRect(w, nullptr, TRUE);
         UpdateWindow(w);
     },
     false},
    {"OnMouseDown", [](TForm& f) { f.OnMouseDown = [](TForm* s, int, int, int, int) { DestroyVictim(s); }; },
     [](TForm& f) { SendMessageA(f.Handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); }, false},
    {"OnKeyDown", [](TForm& f) { f.OnKeyDown = [](TForm* s, unsigned short, int) { DestroyVictim(s); }; },
     [](TForm& f) { SendMessageA(f.Handle, WM_KEYDOWN, 'A', 1); }, false},
    {"OnTimer", [](TForm& f) { f.OnTimer = [](TForm* s, WPARAM, LPARAM) { DestroyVictim(s); }; },
     [](TForm& f) {
         // A real timer, dispatched by the message loop.
         HWND w = f.Handle;
         SetTimer(w, 7, 1, nullptr);
         DWORD start = GetTickCount();
         while (plan.calls == 0 && GetTickCount() - start < 5000) {
             testsupport::DispatchWaiting();
             Sleep(1);
         }
         if (IsWindow(w)) KillTimer(w, 7);
     },
     false},
    {"OnResize", [](TForm& f) { f.OnResize = [](TForm* s) { DestroyVictim(s); }; },
     [](TForm& f) { SetWindowPos(f.Handle, nullptr, 0, 0, 211, 187, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE); },
     false},
    {"OnActivate", [](TForm& f) { f.OnActivate = [](TForm* s) { DestroyVictim(s); }; },
     [](TForm& f) { SendMessageA(f.Handle, WM_ACTIVATE, WA_ACTIVE, 0); }, false},
};

bool IsCreateTrigger(const Trigger& t) { return std::string(t.name) == "OnCreate"; }

class FormReentrancy : public ::testing::TestWithParam<Trigger> {};

// The system's shared brushes and fonts of frame painting are made on
// first use and kept; a shown and painted form makes them before anything
// is counted.
void MakeSharedObjects() {
    TForm active, inactive;
    active.SetParent(nullptr);
    active.SetVisible(1);
    inactive.SetParent(nullptr);
    ShowWindow(inactive.Handle, SW_SHOWNA);
    UpdateWindow(active.Handle);
    UpdateWindow(inactive.Handle);
    testsupport::DispatchWaiting();
}

}  // namespace

TEST_P(FormReentrancy, HandlerDestroysItsOwnHeapForm) {
    const Trigger& t = GetParam();
    MakeSharedObjects();
    int liveBefore = OrvxGdiLiveObjectCount();
    plan = Plan{};
    plan.victim = Victim::OwnHeapForm;
    auto* form = new TForm;
    HWND window = nullptr;
    if (IsCreateTrigger(t)) {
        t.install(*form);
        t.raise(*form);  // the form is gone when SetParent returns
    } else {
        form->SetParent(nullptr);
        window = form->Handle;
        GiveToWindow(form);
        t.install(*form);
        t.raise(*form);
    }
    testsupport::DispatchWaiting();
    EXPECT_EQ(plan.calls, 1);
    if (window) {
        EXPECT_FALSE(IsWindow(window));
    }
    // The record's brush, font and icon went with it.
    EXPECT_EQ(OrvxGdiLiveObjectCount(), liveBefore);
}

TEST_P(FormReentrancy, HandlerDestroysItsOwnStackFormsWindow) {
    const Trigger& t = GetParam();
    plan = Plan{};
    plan.victim = Victim::OwnStackWindow;
    TForm form;
    if (!IsCreateTrigger(t)) form.SetParent(nullptr);
    t.install(form);
    t.raise(form);
    testsupport::DispatchWaiting();
    EXPECT_EQ(plan.calls, 1);
    EXPECT_FALSE(IsWindow(form.Handle));
    // The record outlives its window and stays usable.
    form.SetCaption("still here");
    EXPECT_EQ(form.Caption, "still here");
    form.SetColor(RGB(1, 2, 3));
    EXPECT_EQ(form.GetColor(), RGB(1, 2, 3));
}

TEST_P(FormReentrancy, HandlerDestroysASiblingHeapForm) {
    const Trigger& t = GetParam();
    plan = Plan{};
    plan.victim = Victim::SiblingHeapForm;
    auto* sibling = new TForm;
    sibling->SetParent(nullptr);
    HWND siblingWindow = sibling->Handle;
    GiveToWindow(sibling);
    plan.sibling = sibling;

    TForm form;
    if (!IsCreateTrigger(t)) form.SetParent(nullptr);
    t.install(form);
    t.raise(form);
    testsupport::DispatchWaiting();
    // The form's own event may come again as the sibling goes (the
    // activation returns to the form).
    EXPECT_GE(plan.calls, 1);
    EXPECT_FALSE(IsWindow(siblingWindow));
    EXPECT_EQ(IsWindow(form.Handle) != 0, !t.closesItself) << "the form's own event went on as usual";
}

INSTANTIATE_TEST_SUITE_P(EachHandler, FormReentrancy, ::testing::ValuesIn(kTriggers),
                         [](const ::testing::TestParamInfo<Trigger>& info) { return std::string(info.param.name); });

// Plain windows that destroy themselves while the system delivers one of
// their messages: a posted click, a paint and a timer, each dispatched by
// the message loop.
namespace {

UINT destroyOn = 0;
int destroyedCalls = 0;

LRESULT CALLBACK SelfDestroyingProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == destroyOn) {
        ++destroyedCalls;
        DestroyWindow(window);
        return 0;
    }
    if (msg == WM_PAINT && destroyOn != WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(window, &ps);
        EndPaint(window, &ps);
        return 0;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
}

}  // namespace

TEST(WindowReentrancy, WindowDestroyedInsideItsOwnMessage) {
    WNDCLASSA cls = {};
    cls.lpfnWndProc = SelfDestroyingProc;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "OrvxSelfDestroying";
    RegisterClassA(&cls);

    struct Case {
        const char* name;
        UINT message;
    } cases[] = {{"WM_LBUTTONDOWN", WM_LBUTTONDOWN}, {"WM_PAINT", WM_PAINT}, {"WM_TIMER", WM_TIMER}};
    MakeSharedObjects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyOn = c.message;
        destroyedCalls = 0;
        int liveBefore = OrvxGdiLiveObjectCount();
        HWND window = CreateWindowExA(0, "OrvxSelfDestroying", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 120, 90,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(window);
        if (c.message == WM_LBUTTONDOWN) PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        if (c.message == WM_PAINT) InvalidateRect(window, nullptr, TRUE);
        if (c.message == WM_TIMER) SetTimer(window, 3, 1, nullptr);
        DWORD start = GetTickCount();
        while (destroyedCalls == 0 && GetTickCount() - start < 5000) {
            testsupport::DispatchWaiting();
            Sleep(1);
        }
        EXPECT_EQ(destroyedCalls, 1);
        EXPECT_FALSE(IsWindow(window));
        testsupport::DispatchWaiting();
        EXPECT_EQ(OrvxGdiLiveObjectCount(), liveBefore) << "the paint DC and the frame's objects are released";
    }
    UnregisterClassA("OrvxSelfDestroying", GetModuleHandleA(nullptr));
}
