// The menu bar's loop through SendInput: a click on a bar item, Alt and
// F10, Alt+letter, moving between the bar's drop-downs with the arrows,
// Escape, the window menu by Alt+Space, and the owner's messages in order.
#include "tests/platform/menus/menu_fixture.h"

namespace {

using namespace menutest;
using testsupport::Optional;
using testsupport::Posted;
using testsupport::Sent;
using testsupport::SentDef;
using testsupport::WithWParam;

class BarLoop : public MenuLoop {
  protected:
    void SetUp() override {
        MenuLoop::SetUp();
        bar_ = CreateMenu();
        file_ = Popup({"&New", "&Open", "-", "E&xit"}, 1001);
        edit_ = Popup({"&Undo", "&Cut"}, 2001);
        AppendMenuA(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(file_), "&File");
        AppendMenuA(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(edit_), "&Edit");
        AppendMenuA(bar_, MF_STRING, 3001, "&Run");
        Log().SetEnabled(false);
        SetMenu(owner_, bar_);
        Flush();
        Log().Clear();
        Log().SetEnabled(true);
    }

    // Starts the steps, lets the owner's messages run until they are done
    // and the loop has ended, and answers the commands posted.
    std::vector<UINT> Run(std::vector<Step> steps, UINT msg = WM_COMMAND) {
        steps_.Start(std::move(steps));
        bool finished = PumpUntil([this] { return steps_.Finished(); });
        EXPECT_TRUE(finished) << "every step ran";
        steps_.Stop();
        // Let the loop end and its command arrive.
        PumpUntil([] { return DropDowns().empty(); });
        Flush();
        return PostedCommands(msg);
    }

    Step ClickBar(UINT pos) {
        return [this, pos] {
            RECT r;
            if (!GetMenuItemRect(owner_, bar_, pos, &r)) return false;
            ClickAt(Center(r));
            return true;
        };
    }

    HMENU bar_ = nullptr, file_ = nullptr, edit_ = nullptr;
};

TEST_F(BarLoop, MouseAndKeysChooseCommands) {
    struct Case {
        const char* name;
        std::function<std::vector<Step>()> steps;
        std::vector<UINT> want;
    };
    const Case cases[] = {
        {"click File, click Open",
         [this] {
             return std::vector<Step>{ClickBar(0), WaitForDropDowns(1), ClickItem(owner_, file_, 1)};
         },
         {1002}},
        {"Alt+F, Enter",
         [] {
             return std::vector<Step>{PressAlt('F'), WaitForDropDowns(1), Press(VK_RETURN)};
         },
         {1001}},
        {"Alt+E, mnemonic",
         [] {
             return std::vector<Step>{PressAlt('E'), WaitForDropDowns(1), Press('C')};
         },
         {2002}},
        {"Alt, Down, Enter",
         [] {
             return std::vector<Step>{Press(VK_MENU), Press(VK_DOWN), WaitForDropDowns(1), Press(VK_RETURN)};
         },
         {1001}},
        {"F10, Right, Down, Down, Enter",
         [] {
             return std::vector<Step>{Press(VK_F10),       Press(VK_RIGHT), Press(VK_DOWN),
                                      WaitForDropDowns(1), Press(VK_DOWN),  Press(VK_RETURN)};
         },
         {2002}},
        {"Alt+F, Right moves to Edit",
         [] {
             return std::vector<Step>{PressAlt('F'), WaitForDropDowns(1), Press(VK_RIGHT), WaitForDropDowns(1),
                                      Press(VK_RETURN)};
         },
         {2001}},
        {"Alt+F, Left, Right comes back to File",
         [] {
             return std::vector<Step>{PressAlt('F'),   WaitForDropDowns(1), Press(VK_LEFT),  WaitForDropDowns(1),
                                      Press(VK_RIGHT), WaitForDropDowns(1), Press(VK_RETURN)};
         },
         {1001}},
        {"Alt+F, Up wraps to Exit",
         [] {
             return std::vector<Step>{PressAlt('F'), WaitForDropDowns(1), Press(VK_UP), Press(VK_RETURN)};
         },
         {1004}},
        {"Alt+R chooses a bar command", [] { return std::vector<Step>{PressAlt('R')}; }, {3001}},
        {"Escape twice",
         [] {
             return std::vector<Step>{PressAlt('F'), WaitForDropDowns(1), Press(VK_ESCAPE), WaitForDropDowns(0),
                                      Press(VK_ESCAPE)};
         },
         {}},
        {"a click outside",
         [] {
             return std::vector<Step>{PressAlt('F'), WaitForDropDowns(1), ClickPoint(POINT{20, 560})};
         },
         {}},
        {"a second click on File",
         [this] {
             return std::vector<Step>{ClickBar(0), WaitForDropDowns(1), ClickBar(0)};
         },
         {}},
        {"a click on a bar command", [this] { return std::vector<Step>{ClickBar(2)}; }, {3001}},
    };
    for (const Case& c : cases) {
        Log().Clear();
        EXPECT_EQ(c.want, Run(c.steps())) << c.name;
        EXPECT_TRUE(DropDowns().empty()) << c.name;
    }
}

// Alt+Space opens the window menu, and so does Left from the bar's first
// drop-down; its choice comes as WM_SYSCOMMAND.
TEST_F(BarLoop, WindowMenuByAltSpaceAndFromTheBar) {
    EXPECT_EQ(std::vector<UINT>{SC_CLOSE}, Run({PressAlt(VK_SPACE), WaitForDropDowns(1), Press('C')}, WM_SYSCOMMAND));
    EXPECT_TRUE(PostedCommands().empty());
    HMENU sys = GetSystemMenu(owner_, FALSE), shown = nullptr;
    Log().Clear();
    EXPECT_EQ(std::vector<UINT>{SC_CLOSE},
              Run({PressAlt('F'), WaitForDropDowns(1), Press(VK_LEFT),
                   [&] {
                       std::vector<HWND> d = DropDowns();
                       if (d.size() != 1) return false;
                       shown = reinterpret_cast<HMENU>(SendMessageA(d.front(), MN_GETHMENU, 0, 0));
                       return shown == sys;
                   },
                   Press('C')},
                  WM_SYSCOMMAND));
    EXPECT_EQ(sys, shown);
}

// An item the pointer selects says so with MF_MOUSESELECT; Wine never sets it.
WORD MouseSelect() { return testsupport::RunningOnWine() ? 0 : MF_MOUSESELECT; }

TEST_F(BarLoop, OwnerMessagesForAClickOnTheBar) {
    Run({ClickBar(0), WaitForDropDowns(1), ClickItem(owner_, file_, 1)});
    Log().Expect(
        {Optional(Posted(WM_NCMOUSEMOVE, 1)), Posted(WM_NCLBUTTONDOWN, 1), SentDef(WM_SYSCOMMAND, 1),
         Optional(SentDef(WM_CAPTURECHANGED, 1)), WithWParam(SentDef(WM_ENTERMENULOOP, 1), FALSE),
         Optional(SentDef(WM_CAPTURECHANGED, 1)), WithWParam(SentDef(WM_INITMENU, 1), reinterpret_cast<WPARAM>(bar_)),
         WithWParam(SentDef(WM_MENUSELECT, 1), MAKEWPARAM(0, MF_POPUP | MF_HILITE | MouseSelect())),
         WithWParam(SentDef(WM_INITMENUPOPUP, 1), reinterpret_cast<WPARAM>(file_)), Optional(SentDef(WM_ENTERIDLE, 1)),
         Optional(SentDef(WM_ENTERIDLE, 1)),
         WithWParam(SentDef(WM_MENUSELECT, 1), MAKEWPARAM(1002, MF_HILITE | MouseSelect())),
         Optional(SentDef(WM_ENTERIDLE, 1)), Optional(SentDef(WM_CAPTURECHANGED, 1)), SentDef(WM_UNINITMENUPOPUP, 1),
         Optional(SentDef(WM_CAPTURECHANGED, 1)), WithWParam(SentDef(WM_MENUSELECT, 1), MAKEWPARAM(0, 0xFFFF)),
         WithWParam(SentDef(WM_EXITMENULOOP, 1), FALSE), WithWParam(Posted(WM_COMMAND, 1), 1002)},
        "a click on File, then on Open");
}

TEST_F(BarLoop, OwnerMessagesForAltAndLetter) {
    Run({PressAlt('F'), WaitForDropDowns(1), Press(VK_ESCAPE), WaitForDropDowns(0), Press(VK_ESCAPE)});
    Log().Expect({WithWParam(Posted(WM_SYSKEYDOWN, 1), VK_MENU),
                  WithWParam(Posted(WM_SYSKEYDOWN, 1), 'F'),
                  WithWParam(Posted(WM_SYSCHAR, 1), 'f'),
                  WithWParam(SentDef(WM_SYSCOMMAND, 1), SC_KEYMENU),
                  WithWParam(SentDef(WM_ENTERMENULOOP, 1), FALSE),
                  Optional(SentDef(WM_CAPTURECHANGED, 1)),
                  WithWParam(SentDef(WM_INITMENU, 1), reinterpret_cast<WPARAM>(bar_)),
                  WithWParam(SentDef(WM_MENUSELECT, 1), MAKEWPARAM(0, MF_POPUP | MF_HILITE)),
                  WithWParam(SentDef(WM_INITMENUPOPUP, 1), reinterpret_cast<WPARAM>(file_)),
                  WithWParam(SentDef(WM_MENUSELECT, 1), MAKEWPARAM(1001, MF_HILITE)),
                  Optional(SentDef(WM_ENTERIDLE, 1)),
                  Optional(SentDef(WM_ENTERIDLE, 1)),
                  SentDef(WM_UNINITMENUPOPUP, 1),
                  Optional(SentDef(WM_ENTERIDLE, 1)),
                  Optional(SentDef(WM_ENTERIDLE, 1)),
                  Optional(SentDef(WM_CAPTURECHANGED, 1)),
                  WithWParam(SentDef(WM_MENUSELECT, 1), MAKEWPARAM(0, 0xFFFF)),
                  WithWParam(SentDef(WM_EXITMENULOOP, 1), FALSE),
                  Optional(Posted(WM_KEYUP, 1)),
                  Optional(Posted(WM_KEYUP, 1))},
                 "Alt+F, Escape, Escape");
}

// Moving the pointer along the bar while a drop-down is open opens the
// drop-down of the item under it.
TEST_F(BarLoop, HoverMovesBetweenTheBarsDropDowns) {
    HMENU shown = nullptr;
    auto hoverBar = [this](UINT pos) -> Step {
        return [this, pos] {
            RECT r;
            if (!GetMenuItemRect(owner_, bar_, pos, &r)) return false;
            MoveTo(Center(r));
            return true;
        };
    };
    EXPECT_EQ(std::vector<UINT>{2002}, Run({ClickBar(0), WaitForDropDowns(1), hoverBar(1),
                                            [&] {
                                                std::vector<HWND> d = DropDowns();
                                                if (d.size() != 1) return false;
                                                shown =
                                                    reinterpret_cast<HMENU>(SendMessageA(d.front(), MN_GETHMENU, 0, 0));
                                                return shown == edit_;
                                            },
                                            ClickItem(owner_, edit_, 1)}));
    EXPECT_EQ(edit_, shown);
}

// A click on the caption icon opens the window menu below it; what the
// window cannot do is grayed.
TEST_F(BarLoop, WindowMenuFromTheCaptionIcon) {
    HMENU sys = GetSystemMenu(owner_, FALSE);
    UINT restore = 0, maximize = 0, close = 0;
    auto clickIcon = [this]() -> Step {
        return [this] {
            RECT w;
            GetWindowRect(owner_, &w);
            int frame = GetSystemMetrics(SM_CXFRAME);
            ClickAt(POINT{w.left + frame + 6, w.top + frame + GetSystemMetrics(SM_CYCAPTION) / 2});
            return true;
        };
    };
    EXPECT_EQ(std::vector<UINT>{SC_CLOSE}, Run({clickIcon(), WaitForDropDowns(1),
                                                [&] {
                                                    restore = GetMenuState(sys, SC_RESTORE, MF_BYCOMMAND);
                                                    maximize = GetMenuState(sys, SC_MAXIMIZE, MF_BYCOMMAND);
                                                    close = GetMenuState(sys, SC_CLOSE, MF_BYCOMMAND);
                                                    return true;
                                                },
                                                Press('C')},
                                               WM_SYSCOMMAND));
    EXPECT_TRUE(restore & MF_GRAYED) << "a normal window cannot be restored";
    EXPECT_FALSE(maximize & MF_GRAYED);
    EXPECT_FALSE(close & MF_GRAYED);
}

// The keys reach the bar while a child control has the focus.
TEST_F(BarLoop, KeysWorkWithAChildFocused) {
    HWND button = CreateWindowExA(0, "Button", "Child", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, owner_,
                                  reinterpret_cast<HMENU>(77), nullptr, nullptr);
    SetFocus(button);
    ASSERT_EQ(button, GetFocus());
    EXPECT_EQ(std::vector<UINT>{2001}, Run({PressAlt('E'), WaitForDropDowns(1), Press(VK_RETURN)}));
    Log().Clear();
    EXPECT_EQ(std::vector<UINT>{1002},
              Run({Press(VK_MENU), Press(VK_DOWN), WaitForDropDowns(1), Press(VK_DOWN), Press(VK_RETURN)}));
    DestroyWindow(button);
}

// Near the bottom of the screen a bar's drop-down opens above the bar.
TEST_F(BarLoop, DropDownFlipsAboveTheBarAtTheBottom) {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int sy = GetSystemMetrics(SM_CYSCREEN);
    SetWindowPos(owner_, nullptr, 100, sy - 90, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT item{}, drop{};
    Run({ClickBar(0), WaitForDropDowns(1),
         [&] {
             GetMenuItemRect(owner_, bar_, 0, &item);
             GetWindowRect(DropDowns().front(), &drop);
             return true;
         },
         Press(VK_ESCAPE), Press(VK_ESCAPE)});
    EXPECT_LE(drop.bottom, item.top + 1) << "above the item";
    EXPECT_GE(drop.top, 0);
}

}  // namespace

namespace {

using namespace menutest;

// Alt on a window without a menu bar selects its window menu; Down opens
// it, Escape closes it and a second Escape leaves the menu.
TEST_F(MenuLoop, AltWithoutABarSelectsTheWindowMenu) {
    size_t open = 0;
    steps_.Start({Press(VK_MENU), Press(VK_DOWN), WaitForDropDowns(1),
                  [&] {
                      open = DropDowns().size();
                      return true;
                  },
                  Press(VK_ESCAPE), WaitForDropDowns(0), Press(VK_ESCAPE)});
    PumpUntil([this] { return steps_.Finished(); });
    Flush();
    EXPECT_EQ(1u, open);
    int loops = 0, exits = 0;
    for (const auto& e : Log().Entries()) {
        loops += e.message == WM_ENTERMENULOOP;
        exits += e.message == WM_EXITMENULOOP;
    }
    EXPECT_EQ(1, loops);
    EXPECT_EQ(1, exits);
    EXPECT_TRUE(PostedCommands(WM_SYSCOMMAND).empty()) << "nothing chosen";
    EXPECT_TRUE(DropDowns().empty());
}

// A double click on the caption icon closes the window: the second click
// lands on the icon while the window menu the first one opened is shown,
// ends that menu and goes on to the window.
TEST_F(MenuLoop, DoubleClickOnTheIconCloses) {
    RECT w;
    GetWindowRect(owner_, &w);
    int frame = GetSystemMetrics(SM_CXFRAME);
    POINT icon{w.left + frame + 6, w.top + frame + GetSystemMetrics(SM_CYCAPTION) / 2};
    steps_.Start({[icon] {
        ClickAt(icon);
        ClickAt(icon);
        return true;
    }});
    PumpUntil([this] { return steps_.Finished() && DropDowns().empty(); });
    Flush();
    // The second press ends the window menu and reaches the window as a
    // double click, whose default processing sends the close command.
    bool doubleClick = false, close = false;
    for (const auto& e : Log().Entries()) {
        doubleClick = doubleClick || (e.message == WM_NCLBUTTONDBLCLK && e.wParam == HTSYSMENU);
        close = close || (e.message == WM_SYSCOMMAND && (e.wParam & 0xFFF0) == SC_CLOSE);
    }
    EXPECT_TRUE(doubleClick);
    EXPECT_TRUE(close);
    EXPECT_TRUE(DropDowns().empty());
}

}  // namespace
