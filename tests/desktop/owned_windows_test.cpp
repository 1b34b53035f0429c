// Owned windows over their owners, under a window manager and on a bare X
// server: the X windows of a message box name its owner as the one they
// are transient for, and a click on the disabled owner leaves the box above
// it and active (the desktop's stacking, read from the window manager's
// _NET_CLIENT_LIST_STACKING or, without one, from the root's children).
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/x_screen.h"

namespace {

using namespace xtest;

std::string XWindowNamed(const char* title) {
    std::string id = Output(std::string("xdotool search --name '^") + title + "$' | head -1");
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    return id;
}

// The client windows bottom first, as X ids.
std::vector<unsigned long> Stacking() {
    std::vector<unsigned long> out;
    if (std::getenv("ORVX_X_WINDOW_MANAGER")) {
        std::string text = Output("xprop -root _NET_CLIENT_LIST_STACKING");
        size_t at = text.find('#');
        if (at == std::string::npos) return out;
        std::stringstream s(text.substr(at + 1));
        std::string item;
        while (std::getline(s, item, ',')) out.push_back(std::strtoul(item.c_str(), nullptr, 16));
        return out;
    }
    // Without a manager our windows are the root's children, listed topmost first.
    std::stringstream s(Output("xwininfo -root -children"));
    std::string line;
    while (std::getline(s, line)) {
        size_t at = line.find("0x");
        if (at != std::string::npos && line.find(" children") == std::string::npos &&
            line.find("window id") == std::string::npos)
            out.insert(out.begin(), std::strtoul(line.c_str() + at, nullptr, 16));
    }
    return out;
}

std::string StackingText() {
    return std::getenv("ORVX_X_WINDOW_MANAGER") ? Output("xprop -root _NET_CLIENT_LIST_STACKING")
                                                : Output("xwininfo -root -children");
}

int Place(const std::vector<unsigned long>& order, const std::string& id) {
    unsigned long want = std::strtoul(id.c_str(), nullptr, 10);
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == want) return static_cast<int>(i);
    return -1;
}

struct OwnerClick {
    static inline std::string transient, form, box, stacking;
    static inline bool clicked = false, aboveAfterClick = false, activeAfterClick = false;
    static inline POINT ownerPoint{};
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND b = FindWindowA("#32770", "Orvalis");
        if (!b || !IsWindowVisible(b) || clicked) return;
        clicked = true;
        ShowNow();
        box = XWindowNamed("Orvalis");
        form = XWindowNamed("Owner form");
        transient = Output("xprop -id " + box + " WM_TRANSIENT_FOR");
        // The click on the owner, then a moment for the window manager.
        xtest::Run("xdotool mousemove --sync " + At(ownerPoint) + " click 1 sleep 0.5");
        PumpUntil([] { return false; }, 300);
        ShowNow();
        std::vector<unsigned long> order = Stacking();
        stacking = StackingText();
        aboveAfterClick = Place(order, box) > Place(order, form) && Place(order, form) >= 0;
        activeAfterClick = GetActiveWindow() == b;
        PostMessageA(b, WM_COMMAND, IDNO, 0);
    }
};

TEST_F(BothServers, AMessageBoxStaysAboveItsOwnerAfterAClickOnIt) {
    HWND form = MakeForm("Owner form", 100, 100, 600, 400);
    ASSERT_TRUE(form);
    RECT r;
    GetWindowRect(form, &r);
    OwnerClick::ownerPoint = POINT{r.left + 40, r.bottom - 30};  // the form's client area, clear of the box
    OwnerClick::clicked = false;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &OwnerClick::Tick);
    int answer = MessageBoxA(form, "Quit ?", "Orvalis", MB_YESNO);
    KillTimer(nullptr, timer);
    EXPECT_EQ(IDNO, answer);
    ASSERT_TRUE(OwnerClick::clicked);
    unsigned long formId = std::strtoul(OwnerClick::form.c_str(), nullptr, 10);
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", formId);
    EXPECT_NE(std::string::npos, OwnerClick::transient.find(hex)) << OwnerClick::transient;
    EXPECT_TRUE(OwnerClick::aboveAfterClick) << OwnerClick::stacking;
    EXPECT_TRUE(OwnerClick::activeAfterClick);
}

// Under a window manager the desktop can give its focus to the disabled
// owner itself (the person picks it from the task bar, or Alt+Tab): the box
// it waits for is activated instead, so the program does not stay without
// an active window.
struct OwnerActivated {
    static inline int phase = 0;
    static inline bool boxActivated = false;
    static inline POINT otherPoint{};
    static inline Clock::time_point giveUp;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND b = FindWindowA("#32770", "Orvalis");
        if (!b || !IsWindowVisible(b)) return;
        if (Clock::now() > giveUp) phase = 3;
        switch (phase) {
        case 0:  // another program takes the focus
            if (GetActiveWindow() != b) return;
            phase = 1;
            xtest::Run("xdotool mousemove --sync " + At(otherPoint) + " click 1");
            return;
        case 1:  // then the desktop activates the owner
            if (GetActiveWindow() != nullptr) return;
            phase = 2;
            xtest::Run("xdotool search --name '^Activated owner$' windowactivate");
            return;
        case 2:
            if (GetActiveWindow() != b) return;
            boxActivated = true;
            phase = 3;
            return;
        default:
            PostMessageA(b, WM_COMMAND, IDNO, 0);
        }
    }
};

class OwnedManaged : public Desktop {
  protected:
    void SetUp() override {
        if (!std::getenv("ORVX_X_WINDOW_MANAGER")) GTEST_SKIP() << "needs a window manager on the X server";
        Desktop::SetUp();
    }
};

TEST_F(OwnedManaged, TheDesktopActivatingTheOwnerActivatesTheBox) {
    HWND form = MakeForm("Activated owner", 300, 200, 500, 360);
    ASSERT_TRUE(form);
    OtherProgram other(20, 20, 200, 120);
    ASSERT_TRUE(other.Ok());
    // The manager gives the new window of the other program the focus in
    // its own time: the form takes it back before the box comes.
    PumpUntil([] { return GetActiveWindow() == nullptr; }, 2000);
    ASSERT_EQ(0, RunPumping("xdotool mousemove --sync " + At(Middle(form)) + " click 1"));
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form; }));
    OwnerActivated::otherPoint = POINT{120, 80};
    OwnerActivated::phase = 0;
    OwnerActivated::boxActivated = false;
    OwnerActivated::giveUp = Clock::now() + std::chrono::seconds(10);
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &OwnerActivated::Tick);
    int answer = MessageBoxA(form, "Quit ?", "Orvalis", MB_YESNO);
    KillTimer(nullptr, timer);
    EXPECT_EQ(IDNO, answer);
    EXPECT_GE(OwnerActivated::phase, 2) << "the other program never took the focus";
    EXPECT_TRUE(OwnerActivated::boxActivated);
}

}  // namespace

#endif
