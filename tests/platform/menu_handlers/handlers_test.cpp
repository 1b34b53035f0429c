// The menu loop while its owner's handlers pull menus and windows away
// from under it: for each message the owner hears, a handler destroys the
// menu bar, destroys the open drop-down's menu, empties it, or destroys
// the owner window, and the loop is driven on by the mouse, by the keys
// and by mnemonic letters. The loop must end cleanly (no drop-down left,
// no give-up) and touch nothing it no longer owns; the sanitizer and
// assertion builds catch what a plain build would survive.
#include "tests/platform/menus/menu_fixture.h"

#include <cctype>
#include <memory>
#include <string>
#include <tuple>

namespace {

using namespace menutest;

enum class Action { DestroyBar, DestroyPopup, EmptyPopup, DestroyOwner };

const char* ActionName(Action a) {
    switch (a) {
    case Action::DestroyBar:
        return "DestroyBar";
    case Action::DestroyPopup:
        return "DestroyPopup";
    case Action::EmptyPopup:
        return "EmptyPopup";
    case Action::DestroyOwner:
        return "DestroyOwner";
    }
    return "";
}

// What the owner's handler does, and when: `armed` is set by a step (or
// at the start), and the first `message` after that carries out `action`.
struct Handler {
    UINT message = 0;
    Action action = Action::DestroyBar;
    bool armed = false;
    bool fired = false;
    HMENU bar = nullptr;
    HMENU popup = nullptr;
    int entered = 0, exited = 0;  // WM_ENTERMENULOOP and WM_EXITMENULOOP heard
};

Handler& TheHandler() {
    static Handler h;
    return h;
}

void CarryOut(HWND hwnd, const Handler& h) {
    switch (h.action) {
    case Action::DestroyBar:
        DestroyMenu(h.bar);
        break;
    case Action::DestroyPopup:
        DestroyMenu(h.popup);
        break;
    case Action::EmptyPopup:
        while (GetMenuItemCount(h.popup) > 0) DeleteMenu(h.popup, 0, MF_BYPOSITION);
        break;
    case Action::DestroyOwner:
        DestroyWindow(hwnd);
        break;
    }
}

LRESULT CALLBACK HostileProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Handler& h = TheHandler();
    if (msg == WM_ENTERMENULOOP) ++h.entered;
    if (msg == WM_EXITMENULOOP) ++h.exited;
    if (msg == h.message && h.armed && !h.fired) {
        h.fired = true;
        CarryOut(hwnd, h);
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// A step that gives up waiting after a few ticks: once a handler has taken
// the menu away the rest of a drive may have nothing left to act on.
Step Within(Step step, int ticks = 12) {
    auto waited = std::make_shared<int>(0);
    return [step, waited, ticks] { return step() || ++*waited >= ticks; };
}

Step Arm() {
    return [] {
        TheHandler().armed = true;
        return true;
    };
}

enum class Drive { BarMouse, BarKeys, BarMnemonic, PopupKeys, PopupMouse };

const char* DriveName(Drive d) {
    switch (d) {
    case Drive::BarMouse:
        return "BarMouse";
    case Drive::BarKeys:
        return "BarKeys";
    case Drive::BarMnemonic:
        return "BarMnemonic";
    case Drive::PopupKeys:
        return "PopupKeys";
    case Drive::PopupMouse:
        return "PopupMouse";
    }
    return "";
}

using Case = std::tuple<Drive, UINT, Action>;

class OwnerHandlers : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = HostileProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "OrvxHostileMenuOwner";
        RegisterClassExA(&wc);
    }
    void TearDown() override {
        steps_.Stop();
        Clean();
    }

    // A fresh owner with the bar File (New, Open, Exit), Edit (Undo, Cut),
    // and a popup of its own (New, Open, Exit) for TrackPopupMenuEx.
    void Build(bool forPopup) {
        owner_ = CreateWindowExA(0, "OrvxHostileMenuOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400,
                                 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(owner_);
        bar_ = CreateMenu();
        file_ = CreatePopupMenu();
        AppendMenuA(file_, MF_STRING, 1001, "&New");
        AppendMenuA(file_, MF_STRING, 1002, "&Open");
        AppendMenuA(file_, MF_STRING, 1003, "E&xit");
        edit_ = CreatePopupMenu();
        AppendMenuA(edit_, MF_STRING, 2001, "&Undo");
        AppendMenuA(edit_, MF_STRING, 2002, "&Cut");
        AppendMenuA(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(file_), "&File");
        AppendMenuA(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(edit_), "&Edit");
        SetMenu(owner_, bar_);
        popup_ = nullptr;
        if (forPopup) {
            popup_ = CreatePopupMenu();
            AppendMenuA(popup_, MF_STRING, 3001, "&New");
            AppendMenuA(popup_, MF_STRING, 3002, "&Open");
            AppendMenuA(popup_, MF_STRING, 3003, "E&xit");
        }
        SetForegroundWindow(owner_);
        SetActiveWindow(owner_);
        SetFocus(owner_);
        MoveTo(POINT{300, 350});
        Pump();
    }

    void Clean() {
        if (IsWindow(owner_)) DestroyWindow(owner_);
        for (HMENU m : {popup_, bar_, file_, edit_})
            if (m && IsMenu(m)) DestroyMenu(m);
        owner_ = nullptr;
        bar_ = file_ = edit_ = popup_ = nullptr;
        Pump();
    }

    static void Pump() {
        for (int i = 0; i < 3; ++i) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            Sleep(10);
        }
    }

    Step ClickBar(UINT pos) {
        return [this, pos] {
            RECT r;
            if (!IsWindow(owner_) || !GetMenuItemRect(owner_, GetMenu(owner_), pos, &r)) return false;
            ClickAt(Center(r));
            return true;
        };
    }
    Step HoverBar(UINT pos) {
        return [this, pos] {
            RECT r;
            if (!IsWindow(owner_) || !GetMenuItemRect(owner_, GetMenu(owner_), pos, &r)) return false;
            MoveTo(Center(r));
            return true;
        };
    }
    // An item of the open drop-down showing `menu`.
    static Step DropDownItem(HMENU menu, UINT pos, bool click) {
        return [=] {
            RECT r;
            if (DropDowns().empty() || !IsMenu(menu) || !GetMenuItemRect(nullptr, menu, pos, &r)) return false;
            if (click) ClickAt(Center(r));
            else MoveTo(Center(r));
            return true;
        };
    }

    std::vector<Step> StepsFor(Drive d) {
        std::vector<Step> s;
        switch (d) {
        case Drive::BarMouse:
            // Onto an item of File, across to Edit and back, then a click.
            s = {Within(ClickBar(0)),
                 Within(WaitForDropDowns(1)),
                 Arm(),
                 Within(DropDownItem(file_, 1, false)),
                 Within(HoverBar(1)),
                 Within(HoverBar(0)),
                 Within(WaitForDropDowns(1)),
                 Within(DropDownItem(file_, 1, false)),
                 Within(DropDownItem(file_, 1, true))};
            break;
        case Drive::BarKeys:
            // A letter no item has (WM_MENUCHAR), across to Edit and back,
            // then Down and Enter.
            s = {PressAlt('F'),   Within(WaitForDropDowns(1)),
                 Arm(),           Press('Q'),
                 Press(VK_RIGHT), Press(VK_LEFT),
                 Press(VK_DOWN),  Press(VK_RETURN)};
            break;
        case Drive::BarMnemonic:
            s = {PressAlt('F'), Within(WaitForDropDowns(1)), Arm(), Press('Q'), Press('O')};
            break;
        case Drive::PopupKeys:
            s = {Within(WaitForDropDowns(1)), Arm(), Press('Q'), Press(VK_DOWN), Press(VK_DOWN), Press('X')};
            break;
        case Drive::PopupMouse:
            s = {Within(WaitForDropDowns(1)), Arm(), Within(DropDownItem(popup_, 0, false)),
                 Within(DropDownItem(popup_, 2, false)), Within(DropDownItem(popup_, 1, true))};
            break;
        }
        // Whatever is still open closes by the keys; after the loop they
        // reach the owner, which ignores them.
        s.push_back(Press(VK_ESCAPE));
        s.push_back(Press(VK_ESCAPE));
        s.push_back(Press(VK_ESCAPE));
        return s;
    }

    HWND owner_ = nullptr;
    HMENU bar_ = nullptr, file_ = nullptr, edit_ = nullptr, popup_ = nullptr;
    Steps steps_;
};

TEST_P(OwnerHandlers, LoopEndsCleanly) {
    // 64-bit Wine 8.0 aborts inside its own menu loop (an assertion on
    // win32u's user lock) once an owner's handler destroys or empties a
    // menu or a window there, in most rows of the table; 32-bit Wine runs
    // the whole table.
    if (sizeof(void*) == 8) SKIP_ON_WINE("64-bit Wine aborts in its menu loop when the owner's handler destroys menus");
    auto [drive, message, action] = GetParam();
    bool popupDrive = drive == Drive::PopupKeys || drive == Drive::PopupMouse;
    Build(popupDrive);
    Handler& h = TheHandler();
    h = Handler{};
    h.message = message;
    h.action = action;
    h.bar = bar_;
    h.popup = popupDrive ? popup_ : file_;
    // The set-up messages come before any drop-down shows.
    h.armed = message == WM_INITMENU || message == WM_INITMENUPOPUP;
    steps_.Start(StepsFor(drive));
    if (popupDrive) TrackPopupMenuEx(popup_, TPM_LEFTALIGN | TPM_TOPALIGN, 150, 150, owner_, nullptr);
    for (int i = 0; i < 500 && !steps_.Finished() && !steps_.GaveUp(); ++i) Pump();
    EXPECT_TRUE(steps_.Finished());
    EXPECT_FALSE(steps_.GaveUp()) << "the loop ended without EndMenu";
    steps_.Stop();
    h.armed = false;
    Pump();
    // Wine differs: when the owner empties the open drop-down's menu, its
    // loop ends without WM_EXITMENULOOP and leaves the empty drop-down on
    // the screen; when the bar goes in WM_UNINITMENUPOPUP it ends without
    // WM_EXITMENULOOP. Windows sends WM_EXITMENULOOP whenever the loop ends.
    bool wineUnfinished =
        testsupport::RunningOnWine() &&
        (action == Action::EmptyPopup || (action == Action::DestroyBar && message == WM_UNINITMENUPOPUP));
    if (!wineUnfinished) {
        EXPECT_TRUE(DropDowns().empty());
    }
    if (!IsWindow(owner_)) {
        EXPECT_EQ(action, Action::DestroyOwner);
        return;
    }
    if (!wineUnfinished) {
        EXPECT_EQ(h.entered, h.exited) << "every loop the owner saw begin, it saw end";
    }
    // A new loop starts afterwards: none is left running.
    HMENU probe = CreatePopupMenu();
    AppendMenuA(probe, MF_STRING, 9, "&Probe");
    steps_.Start({Within(WaitForDropDowns(1)), Press(VK_DOWN), Press(VK_RETURN)});
    EXPECT_EQ(TrackPopupMenuEx(probe, TPM_RETURNCMD | TPM_NONOTIFY, 150, 150, owner_, nullptr), 9);
    steps_.Stop();
    DestroyMenu(probe);
}

const char* MessageName(UINT message) {
    switch (message) {
    case WM_INITMENU:
        return "InitMenu";
    case WM_INITMENUPOPUP:
        return "InitMenuPopup";
    case WM_MENUSELECT:
        return "MenuSelect";
    case WM_UNINITMENUPOPUP:
        return "UninitMenuPopup";
    case WM_ENTERIDLE:
        return "EnterIdle";
    case WM_MENUCHAR:
        return "MenuChar";
    case WM_EXITMENULOOP:
        return "ExitMenuLoop";
    case WM_COMMAND:
        return "Command";
    }
    return "Other";
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    auto [drive, message, action] = info.param;
    std::string name = std::string(DriveName(drive)) + "_" + MessageName(message) + "_" + ActionName(action);
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, OwnerHandlers,
                         ::testing::Combine(::testing::Values(Drive::BarMouse, Drive::BarKeys, Drive::BarMnemonic,
                                                              Drive::PopupKeys, Drive::PopupMouse),
                                            ::testing::Values<UINT>(WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT,
                                                                    WM_UNINITMENUPOPUP, WM_ENTERIDLE, WM_MENUCHAR,
                                                                    WM_EXITMENULOOP, WM_COMMAND),
                                            ::testing::Values(Action::DestroyBar, Action::DestroyPopup,
                                                              Action::EmptyPopup, Action::DestroyOwner)),
                         CaseName);

}  // namespace
