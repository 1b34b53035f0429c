// Shared pieces of the menu tests: reading an entry of a Windows menu back,
// and a driver that works an open menu from a thread timer (the menu loop
// dispatches it) with keys sent through SendInput (tests/support/input.h).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "orvalis.h"
#include "tests/support/wine.h"
#include "tests/support/input.h"
#include "tests/support/test_window.h"
#include "tests/support/timed_steps.h"

namespace menutest {

// One entry of a Windows menu as GetMenuItemInfoA reports it.
struct Entry {
    bool ok = false;
    UINT type = 0;
    UINT state = 0;
    UINT id = 0;
    HMENU subMenu = nullptr;
    ULONG_PTR data = 0;
    std::string text;
};

inline Entry EntryAt(HMENU menu, int position) {
    Entry e;
    char text[128];
    std::memset(text, 'x', sizeof(text));
    MENUITEMINFOA info;
    std::memset(&info, 0x5A, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof(text);
    e.ok = GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info) != FALSE;
    if (!e.ok) return e;
    e.type = info.fType;
    e.state = info.fState;
    e.id = info.wID;
    e.subMenu = info.hSubMenu;
    e.data = info.dwItemData;
    if (!(info.fType & MFT_SEPARATOR)) e.text.assign(text, info.cch);
    return e;
}

// The item records whose address each entry of the menu carries, in order.
inline std::vector<orvalis::TMenuItem*> EntriesOf(HMENU menu) {
    std::vector<orvalis::TMenuItem*> items;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) items.push_back(reinterpret_cast<orvalis::TMenuItem*>(EntryAt(menu, i).data));
    return items;
}

// The captions of a menu's entries in order.
inline std::vector<std::string> CaptionsOf(HMENU menu) {
    std::vector<std::string> captions;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) captions.push_back(EntryAt(menu, i).text);
    return captions;
}

// An item with a caption and a command.
struct Item : orvalis::TMenuItem {
    Item(const char* caption, int command = 0) {
        Caption = caption;
        Command = command;
    }
};

// Works the next menu that opens on this thread: once a drop-down ("#32768")
// is shown, runs the given steps one per timer tick (the menu loop
// dispatches the timer, testsupport::TimedSteps); should the menu stay open
// beyond that, presses Escape until it closes. Counts the ticks on which a
// drop-down was seen and keeps where the first one was. A loop that shows
// no drop-down (or never closes) is ended after about three seconds, so a
// failing test cannot hang.
class MenuDriver {
  public:
    using Step = std::function<void()>;
    struct Steps {
        std::vector<Step> list;
    };

    explicit MenuDriver(std::vector<WORD> keys) {
        std::vector<Step> steps;
        for (WORD key : keys) steps.push_back([key] { testsupport::Tap(key); });
        Start(std::move(steps));
    }
    explicit MenuDriver(Steps steps) { Start(std::move(steps.list)); }
    MenuDriver(const MenuDriver&) = delete;
    MenuDriver& operator=(const MenuDriver&) = delete;

    // Ticks on which a drop-down of this thread was visible.
    int TicksOpen() const { return State().open; }
    // The screen rectangle of the first drop-down seen.
    RECT FirstRect() const { return State().firstRect; }

    static HWND OpenDropDown() { return testsupport::FindThreadWindow("#32768"); }

  private:
    struct Seen {
        int open;
        RECT firstRect;
        int extra;  // ticks open after the last step
    };
    static Seen& State() {
        static Seen seen;
        return seen;
    }

    // Notes a tick with a drop-down open; false when none is.
    static bool SeeDropDown() {
        HWND dropDown = OpenDropDown();
        if (!dropDown) return false;
        if (State().open++ == 0) GetWindowRect(dropDown, &State().firstRect);
        return true;
    }

    void Start(std::vector<Step> steps) {
        State() = {0, RECT{}, 0};
        std::vector<testsupport::Step> timed;
        for (Step& step : steps)
            timed.push_back([step = std::move(step)] {
                if (!SeeDropDown()) return false;
                step();
                return true;
            });
        // Then Escape, from the fourth tick on which the menu is still open.
        timed.push_back([] {
            if (SeeDropDown() && ++State().extra > 3) testsupport::Tap(VK_ESCAPE);
            return false;
        });
        steps_.Start(std::move(timed));
    }

    testsupport::TimedSteps steps_{[] { EndMenu(); }, {30, 100, true}};
};

}  // namespace menutest
