// Owned windows over their owners under a window manager: the X windows
// of a message box name its owner as the one they are transient for, and a
// click on the disabled owner leaves the box above it (the desktop's
// stacking, read from _NET_CLIENT_LIST_STACKING).
#include <gtest/gtest.h>

#if !defined(_WIN32)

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

// The client windows bottom first, as decimal X ids.
std::vector<unsigned long> Stacking() {
    std::string text = Output("xprop -root _NET_CLIENT_LIST_STACKING");
    std::vector<unsigned long> out;
    size_t at = text.find('#');
    if (at == std::string::npos) return out;
    std::stringstream s(text.substr(at + 1));
    std::string item;
    while (std::getline(s, item, ',')) out.push_back(std::strtoul(item.c_str(), nullptr, 16));
    return out;
}

int Place(const std::vector<unsigned long>& order, const std::string& id) {
    unsigned long want = std::strtoul(id.c_str(), nullptr, 10);
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == want) return static_cast<int>(i);
    return -1;
}

struct OwnerClick {
    static inline std::string transient, form, box;
    static inline bool clicked = false, aboveAfterClick = false;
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
        ShowNow();
        std::vector<unsigned long> order = Stacking();
        aboveAfterClick = Place(order, box) > Place(order, form) && Place(order, form) >= 0;
        PostMessageA(b, WM_COMMAND, IDNO, 0);
    }
};

// CTest runs these with the window manager (desktop_window_manager).
class Managed : public Desktop {
  protected:
    void SetUp() override {
        if (!std::getenv("ORVX_X_WINDOW_MANAGER")) GTEST_SKIP() << "needs a window manager on the X server";
        Desktop::SetUp();
    }
};

TEST_F(Managed, AMessageBoxStaysAboveItsOwner) {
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
    EXPECT_TRUE(OwnerClick::aboveAfterClick) << Output("xprop -root _NET_CLIENT_LIST_STACKING");
}

}  // namespace

#endif
