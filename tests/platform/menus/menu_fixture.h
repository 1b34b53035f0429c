// What the menu-loop tests share: an owner window whose procedure records
// its messages, input through SendInput, and a list of steps that a timer
// carries out one after the other while the menu loop runs (each step
// waits until it can act, so it never races the drop-down's showing).
#pragma once

#include "tests/support/msg_log.h"
#include "tests/support/timed_steps.h"
#include "tests/support/wine.h"
#include "winapi.h"
#include "tests/support/input.h"
#include "tests/support/test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace menutest {

inline testsupport::MsgLog& Log() {
    static testsupport::MsgLog log;
    return log;
}

// What the owner answers to WM_MENUCHAR (0 = default processing).
inline LRESULT& MenuCharAnswer() {
    static LRESULT value = 0;
    return value;
}

// What the owner saw of owner-drawn menu items.
struct OwnerDrawn {
    int measured = 0;
    int drawn = 0;
    MEASUREITEMSTRUCT lastMeasure{};
    DRAWITEMSTRUCT lastDraw{};
    RECT drawnSelected{};  // the item drawn with ODS_SELECTED last
};
inline OwnerDrawn& Drawn() {
    static OwnerDrawn d;
    return d;
}

// Called with WM_INITMENUPOPUP's menu before the owner answers it.
inline std::function<void(HMENU)>& OnInitPopup() {
    static std::function<void(HMENU)> f;
    return f;
}

inline LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Log().Record(hwnd, msg, wp, lp);
    if (msg == WM_INITMENUPOPUP && OnInitPopup()) OnInitPopup()(reinterpret_cast<HMENU>(wp));
    if (msg == WM_MENUCHAR && MenuCharAnswer()) return MenuCharAnswer();
    if (msg == WM_MEASUREITEM) {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        if (mis->CtlType == ODT_MENU) {
            ++Drawn().measured;
            Drawn().lastMeasure = *mis;
            mis->itemWidth = 80;
            mis->itemHeight = 24;
            return TRUE;
        }
    }
    if (msg == WM_DRAWITEM) {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        if (dis->CtlType == ODT_MENU) {
            ++Drawn().drawn;
            Drawn().lastDraw = *dis;
            if (dis->itemState & ODS_SELECTED) Drawn().drawnSelected = dis->rcItem;
            FillRect(dis->hDC, &dis->rcItem,
                     GetSysColorBrush((dis->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_MENU));
            return TRUE;
        }
    }
    // A close chosen from the window menu is recorded, not carried out.
    if (msg == WM_SYSCOMMAND && (wp & 0xFFF0) == SC_CLOSE) return 0;
    return Log().Default(hwnd, msg, wp, lp);
}

// Input through the kit (tests/support/input.h).
using testsupport::KeyEvent;
using testsupport::MouseAt;
using testsupport::MoveTo;

// A click as three inputs, each of them a move to the point.
inline void ClickAt(POINT p, bool right = false) {
    MouseAt(p, 0);
    MouseAt(p, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    MouseAt(p, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

inline void Key(WORD vk) {
    KeyEvent(vk, false);
    KeyEvent(vk, true);
}

// Alt held while `vk` is pressed.
inline void AltKey(WORD vk) {
    KeyEvent(VK_MENU, false);
    Key(vk);
    KeyEvent(VK_MENU, true);
}

// The visible drop-down windows, the newest (innermost) first.
inline std::vector<HWND> DropDowns() {
    std::vector<HWND> found;
    for (HWND h = FindWindowA("#32768", nullptr); h; h = FindWindowExA(nullptr, h, "#32768", nullptr))
        if (IsWindowVisible(h)) found.push_back(h);
    return found;
}

inline POINT Center(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

using testsupport::Step;

// The steps of a test; giving up closes whatever menu is open.
class Steps : public testsupport::TimedSteps {
  public:
    Steps() : TimedSteps([] { EndMenu(); }) {}
};

// Steps: wait for `count` drop-downs, press a key, click an item of the
// newest drop-down, click a point.
inline Step WaitForDropDowns(size_t count) {
    return [count] { return DropDowns().size() == count; };
}
inline Step Press(WORD vk) {
    return [vk] {
        Key(vk);
        return true;
    };
}
inline Step PressAlt(WORD vk) {
    return [vk] {
        AltKey(vk);
        return true;
    };
}
// A drop-down's items are found without a window (GetMenuItemRect looks
// for the menu's own window then); a bar's through its window.
inline Step ClickItem(HWND owner, HMENU menu, UINT pos, bool right = false) {
    return [=] {
        RECT r;
        HWND where = GetMenu(owner) == menu ? owner : nullptr;
        if ((!where && DropDowns().empty()) || !GetMenuItemRect(where, menu, pos, &r)) return false;
        ClickAt(Center(r), right);
        return true;
    };
}
inline Step HoverItem(HWND owner, HMENU menu, UINT pos) {
    return [=] {
        RECT r;
        HWND where = GetMenu(owner) == menu ? owner : nullptr;
        if ((!where && DropDowns().empty()) || !GetMenuItemRect(where, menu, pos, &r)) return false;
        MoveTo(Center(r));
        return true;
    };
}
inline Step ClickPoint(POINT p) {
    return [p] {
        ClickAt(p);
        return true;
    };
}

class MenuLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxMenuOwner",
                                        .proc = OwnerProc,
                                        .background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                        .cursor = LoadCursorA(nullptr, IDC_ARROW)});
        MenuCharAnswer() = 0;
        Drawn() = OwnerDrawn{};
        OnInitPopup() = nullptr;
        owner_ = CreateWindowExA(0, "OrvxMenuOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(owner_);
        Log().Tag(owner_, 1);
        SetForegroundWindow(owner_);
        SetActiveWindow(owner_);
        SetFocus(owner_);
        // The cursor rests on the client area, away from where menus open.
        MoveTo(POINT{300, 350});
        Flush();
        Log().Clear();
        Log().SetEnabled(true);
    }
    void TearDown() override {
        OnInitPopup() = nullptr;
        Log().SetEnabled(false);
        steps_.Stop();
        if (IsWindow(owner_)) DestroyWindow(owner_);
        Flush();
        Log().Clear();
    }

    // Every waiting message dispatched, input included.
    static void Flush() {
        for (int i = 0; i < 3; ++i) {
            Log().Pump();
            Sleep(10);
        }
        Log().Pump();
    }

    // Dispatches messages (a menu loop may start inside) until `done` holds
    // or about five seconds have passed.
    static bool PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            Translate();
            Sleep(10);
        }
        return done();
    }

    // A program's message loop: keys become characters (Alt+letter
    // reaches the menu bar as WM_SYSCHAR).
    static void Translate() { Log().PumpTranslated(); }

    // The commands that reached the owner through its queue since the log
    // was cleared: WM_COMMAND and WM_SYSCOMMAND ids.
    std::vector<UINT> PostedCommands(UINT msg = WM_COMMAND) const {
        std::vector<UINT> ids;
        for (const auto& e : Log().Entries())
            if (e.message == msg && (e.flags & testsupport::kPosted)) ids.push_back(LOWORD(e.wParam));
        return ids;
    }

    // A popup menu of plain items with the commands 101, 102, ...
    static HMENU Popup(std::initializer_list<const char*> texts, UINT firstId = 101) {
        HMENU m = CreatePopupMenu();
        UINT id = firstId;
        for (const char* t : texts) {
            if (t[0] == '-' && !t[1]) AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
            else AppendMenuA(m, MF_STRING, id, t);
            ++id;
        }
        return m;
    }

    HWND owner_ = nullptr;
    Steps steps_;
};

}  // namespace menutest
