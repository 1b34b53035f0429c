// TrackPopupMenuEx driven through SendInput: what it returns and posts
// for keys, clicks and cancelling, the owner's messages in order, the
// TPM_* flags, cascading submenus, and placement near the screen's edges.
#include "tests/platform/menus/menu_fixture.h"

#include <string>

namespace {

using namespace menutest;
using testsupport::Optional;
using testsupport::Posted;
using testsupport::Sent;
using testsupport::SentDef;
using testsupport::WithWParam;

TEST_F(MenuLoop, KeysAndClicksChooseOrCancel) {
    struct Case {
        const char* name;
        std::function<std::vector<Step>(HWND, HMENU)> steps;
        UINT want;  // the command TPM_RETURNCMD answers, 0 = cancelled
    };
    const Case cases[] = {
        {"Down Down Enter",
         [](HWND, HMENU) {
             return std::vector<Step>{WaitForDropDowns(1), Press(VK_DOWN), Press(VK_DOWN), Press(VK_RETURN)};
         },
         102},
        {"Up wraps to the last item",
         [](HWND, HMENU) {
             return std::vector<Step>{WaitForDropDowns(1), Press(VK_UP), Press(VK_RETURN)};
         },
         104},
        {"the separator is skipped",
         [](HWND, HMENU) {
             return std::vector<Step>{WaitForDropDowns(1), Press(VK_DOWN), Press(VK_DOWN), Press(VK_DOWN),
                                      Press(VK_RETURN)};
         },
         104},
        {"mnemonic letter",
         [](HWND, HMENU) {
             return std::vector<Step>{WaitForDropDowns(1), Press('T')};
         },
         102},
        {"Escape",
         [](HWND, HMENU) {
             return std::vector<Step>{WaitForDropDowns(1), Press(VK_ESCAPE)};
         },
         0},
        {"click on an item",
         [](HWND o, HMENU m) {
             return std::vector<Step>{WaitForDropDowns(1), ClickItem(o, m, 3)};
         },
         104},
        {"click outside",
         [](HWND, HMENU) {
             return std::vector<Step>{WaitForDropDowns(1), ClickPoint(POINT{20, 560})};
         },
         0},
        {"click on the separator",
         [](HWND o, HMENU m) {
             return std::vector<Step>{WaitForDropDowns(1), ClickItem(o, m, 2), Press(VK_ESCAPE)};
         },
         0},
    };
    for (const Case& c : cases) {
        HMENU menu = Popup({"&One", "&Two", "-", "Fou&r"});
        steps_.Start(c.steps(owner_, menu));
        UINT got = static_cast<UINT>(TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
        EXPECT_TRUE(steps_.Finished()) << c.name;
        steps_.Stop();
        EXPECT_EQ(c.want, got) << c.name;
        EXPECT_TRUE(DropDowns().empty()) << c.name << ": the drop-down is gone";
        Log().Clear();
        Flush();
        EXPECT_TRUE(PostedCommands().empty()) << c.name << ": TPM_RETURNCMD posts nothing";
        DestroyMenu(menu);
    }
}

TEST_F(MenuLoop, DisabledItemsAreNotChosen) {
    HMENU menu = Popup({"&One", "&Two"});
    EnableMenuItem(menu, 101, MF_GRAYED);
    // A click on the grayed item leaves the menu open; Enter closes it
    // without a command.
    size_t openAfterClick = 0;
    steps_.Start({WaitForDropDowns(1), ClickItem(owner_, menu, 0),
                  [&] {
                      openAfterClick = DropDowns().size();
                      return true;
                  },
                  Press(VK_RETURN)});
    EXPECT_EQ(0, TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
    EXPECT_TRUE(steps_.Finished());
    EXPECT_EQ(1u, openAfterClick);
    Flush();
    EXPECT_TRUE(PostedCommands().empty());
    DestroyMenu(menu);
}

// Without TPM_RETURNCMD the choice reaches the owner as a posted
// WM_COMMAND after the loop; the owner hears the loop in this order.
TEST_F(MenuLoop, OwnerMessagesInOrder) {
    HMENU menu = Popup({"&One", "&Two"});
    steps_.Start({WaitForDropDowns(1), Press(VK_DOWN), Press(VK_DOWN), Press(VK_RETURN)});
    EXPECT_TRUE(TrackPopupMenuEx(menu, 0, 150, 150, owner_, nullptr));
    steps_.Stop();
    Flush();
    Log().Expect(
        {WithWParam(Sent(WM_ENTERMENULOOP, 1), TRUE), WithWParam(Sent(WM_INITMENU, 1), reinterpret_cast<WPARAM>(menu)),
         WithWParam(Sent(WM_INITMENUPOPUP, 1), reinterpret_cast<WPARAM>(menu)), Optional(Sent(WM_ENTERIDLE, 1)),
         WithWParam(Sent(WM_MENUSELECT, 1), MAKEWPARAM(101, MF_HILITE)), Optional(Sent(WM_ENTERIDLE, 1)),
         WithWParam(Sent(WM_MENUSELECT, 1), MAKEWPARAM(102, MF_HILITE)), Optional(Sent(WM_ENTERIDLE, 1)),
         Sent(WM_UNINITMENUPOPUP, 1), WithWParam(Sent(WM_MENUSELECT, 1), MAKEWPARAM(0, 0xFFFF)),
         WithWParam(Sent(WM_EXITMENULOOP, 1), TRUE), WithWParam(Posted(WM_COMMAND, 1), 102), Posted(WM_KEYUP, 1)},
        "TrackPopupMenuEx chosen by keys");
    DestroyMenu(menu);
}

// Cancelling is no failure: the call answers TRUE and posts nothing.
TEST_F(MenuLoop, CancelPostsNothing) {
    HMENU menu = Popup({"&One"});
    steps_.Start({WaitForDropDowns(1), Press(VK_ESCAPE)});
    EXPECT_TRUE(TrackPopupMenuEx(menu, 0, 150, 150, owner_, nullptr));
    Flush();
    EXPECT_TRUE(PostedCommands().empty());
    DestroyMenu(menu);
}

TEST_F(MenuLoop, NoNotifyKeepsTheOwnerQuiet) {
    HMENU menu = Popup({"&One", "&Two"});
    steps_.Start({WaitForDropDowns(1), Press(VK_DOWN), Press(VK_RETURN)});
    EXPECT_EQ(101, TrackPopupMenuEx(menu, TPM_NONOTIFY | TPM_RETURNCMD, 150, 150, owner_, nullptr));
    steps_.Stop();
    Flush();
    // The selection is still reported.
    for (const auto& e : Log().Entries()) {
        EXPECT_NE(static_cast<UINT>(WM_INITMENU), e.message);
        EXPECT_NE(static_cast<UINT>(WM_INITMENUPOPUP), e.message);
        EXPECT_NE(static_cast<UINT>(WM_UNINITMENUPOPUP), e.message);
        EXPECT_NE(static_cast<UINT>(WM_COMMAND), e.message);
    }
    DestroyMenu(menu);
}

// Right opens a submenu with its first item selected; Left closes it.
TEST_F(MenuLoop, CascadesOpenByKeyClickAndHover) {
    HMENU sub = Popup({"&Alpha", "&Beta"}, 201);
    HMENU menu = Popup({"&First"});
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&More");
    struct Case {
        const char* name;
        std::vector<Step> steps;
        UINT want;
    };
    const std::vector<Case> cases = {
        {"keys",
         {WaitForDropDowns(1), Press(VK_UP), Press(VK_RIGHT), WaitForDropDowns(2), Press(VK_DOWN), Press(VK_RETURN)},
         202},
        {"Left closes the cascade",
         {WaitForDropDowns(1), Press(VK_UP), Press(VK_RIGHT), WaitForDropDowns(2), Press(VK_LEFT), WaitForDropDowns(1),
          Press(VK_UP), Press(VK_RETURN)},
         101},
        {"mnemonic into the cascade", {WaitForDropDowns(1), Press('M'), WaitForDropDowns(2), Press('B')}, 202},
        {"clicks",
         {WaitForDropDowns(1), ClickItem(owner_, menu, 1), WaitForDropDowns(2), ClickItem(owner_, sub, 0)},
         201},
        {"hover opens after the delay",
         {WaitForDropDowns(1), HoverItem(owner_, menu, 1), WaitForDropDowns(2), ClickItem(owner_, sub, 1)},
         202},
    };
    for (const Case& c : cases) {
        steps_.Start(c.steps);
        EXPECT_EQ(c.want, static_cast<UINT>(TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr)))
            << c.name;
        EXPECT_TRUE(steps_.Finished()) << c.name;
        steps_.Stop();
        EXPECT_TRUE(DropDowns().empty()) << c.name;
    }
    DestroyMenu(menu);
}

// The drop-down hangs from the point by the corner the flags name, and
// flips to the other side of the point where the screen ends.
TEST_F(MenuLoop, AlignmentAndEdgeFlipping) {
    HMENU menu = Popup({"&One", "&Two", "&Three"});
    const int sx = GetSystemMetrics(SM_CXSCREEN), sy = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* name;
        UINT flags;
        POINT at;
        bool right, bottom;  // the corner at the point: right/bottom edges, else left/top
    };
    const Case cases[] = {
        {"left top", TPM_LEFTALIGN | TPM_TOPALIGN, {200, 200}, false, false},
        {"right bottom", TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {300, 300}, true, true},
        {"centred", TPM_CENTERALIGN | TPM_VCENTERALIGN, {300, 300}, false, false},
        {"flipped at the bottom right corner", 0, {sx - 5, sy - 5}, true, true},
    };
    for (const Case& c : cases) {
        RECT placed{};
        steps_.Start({WaitForDropDowns(1),
                      [&placed] {
                          GetWindowRect(DropDowns().front(), &placed);
                          return true;
                      },
                      Press(VK_ESCAPE)});
        TrackPopupMenuEx(menu, c.flags | TPM_RETURNCMD, c.at.x, c.at.y, owner_, nullptr);
        steps_.Stop();
        WINE_DIFFERS_IF(c.at.x > sx - 20,
                        "Wine pushes a menu at the corner inside the screen; Windows flips it to the other side of "
                        "the point") {
            if (c.flags & TPM_CENTERALIGN) {
                EXPECT_NEAR(c.at.x, (placed.left + placed.right) / 2, 1) << c.name;
                EXPECT_NEAR(c.at.y, (placed.top + placed.bottom) / 2, 1) << c.name;
            } else {
                EXPECT_EQ(c.at.x, c.right ? placed.right : placed.left) << c.name;
                EXPECT_EQ(c.at.y, c.bottom ? placed.bottom : placed.top) << c.name;
            }
        };
        EXPECT_LE(placed.right, sx) << c.name;
        EXPECT_LE(placed.bottom, sy) << c.name;
    }
    DestroyMenu(menu);
}

TEST_F(MenuLoop, DropDownsAreMenuClassWindowsThatShowTheItems) {
    HMENU menu = Popup({"&One", "&Two"});
    char cls[32] = "";
    RECT item{}, window{};
    DWORD ex = 0;
    steps_.Start({WaitForDropDowns(1),
                  [&] {
                      HWND d = DropDowns().front();
                      GetClassNameA(d, cls, sizeof cls);
                      GetWindowRect(d, &window);
                      ex = static_cast<DWORD>(GetWindowLongA(d, GWL_EXSTYLE));
                      GetMenuItemRect(nullptr, menu, 1, &item);
                      return true;
                  },
                  Press(VK_ESCAPE)});
    TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr);
    steps_.Stop();
    EXPECT_STREQ("#32768", cls);
    EXPECT_TRUE(ex & WS_EX_TOPMOST);
    EXPECT_GT(item.bottom, item.top);
    RECT inside;
    EXPECT_TRUE(IntersectRect(&inside, &item, &window) && EqualRect(&inside, &item))
        << "the item lies in its drop-down";
    EXPECT_EQ(GetActiveWindow(), owner_) << "the menu does not take the activation";
    DestroyMenu(menu);
}

TEST_F(MenuLoop, WrongArgumentsFail) {
    HMENU menu = Popup({"&One"});
    SetLastError(0);
    EXPECT_FALSE(TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, nullptr, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE), GetLastError());
    DestroyMenu(menu);
    EXPECT_FALSE(TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, owner_, nullptr)) << "a destroyed menu";
    EXPECT_TRUE(DropDowns().empty());
}

// A second loop while one runs fails unless TPM_RECURSE asks for it.
TEST_F(MenuLoop, NestedTrackingNeedsRecurse) {
    HMENU outer = Popup({"&One"});
    HMENU inner = Popup({"&Inner"}, 301);
    BOOL nested = TRUE;
    DWORD error = 0;
    steps_.Start({WaitForDropDowns(1),
                  [&] {
                      SetLastError(0);
                      nested = TrackPopupMenuEx(inner, TPM_RETURNCMD, 300, 300, owner_, nullptr);
                      error = GetLastError();
                      return true;
                  },
                  Press(VK_ESCAPE)});
    TrackPopupMenuEx(outer, TPM_RETURNCMD, 150, 150, owner_, nullptr);
    steps_.Stop();
    EXPECT_FALSE(nested);
    WINE_DIFFERS("Wine refuses the second loop without ERROR_POPUP_ALREADY_ACTIVE") {
        EXPECT_EQ(static_cast<DWORD>(ERROR_POPUP_ALREADY_ACTIVE), error);
    };
    DestroyMenu(outer);
    DestroyMenu(inner);
}

}  // namespace

namespace {

using namespace menutest;

// The owner measures and draws its owner-drawn items: WM_MEASUREITEM once
// the menu is laid out, WM_DRAWITEM for each painting, with the menu's
// handle in hwndItem and the item's value from AppendMenuA.
TEST_F(MenuLoop, OwnerDrawnItemsAskTheOwner) {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_OWNERDRAW, 41, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(0x5150)));
    AppendMenuA(menu, MF_STRING, 42, "&Plain");
    RECT item{};
    steps_.Start({WaitForDropDowns(1),
                  [&] {
                      GetMenuItemRect(nullptr, menu, 0, &item);
                      return true;
                  },
                  Press(VK_DOWN), Press(VK_ESCAPE)});
    EXPECT_EQ(0, TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
    EXPECT_TRUE(steps_.Finished());
    const OwnerDrawn& d = Drawn();
    EXPECT_GE(d.measured, 1);
    EXPECT_EQ(41u, d.lastMeasure.itemID);
    EXPECT_EQ(0x5150u, d.lastMeasure.itemData);
    EXPECT_GE(d.drawn, 2) << "drawn when shown and again when selected";
    EXPECT_EQ(static_cast<UINT>(ODT_MENU), d.lastDraw.CtlType);
    EXPECT_EQ(41u, d.lastDraw.itemID);
    EXPECT_EQ(reinterpret_cast<HWND>(menu), d.lastDraw.hwndItem);
    EXPECT_EQ(0x5150u, d.lastDraw.itemData);
    EXPECT_EQ(24, d.lastDraw.rcItem.bottom - d.lastDraw.rcItem.top) << "the height the owner gave";
    EXPECT_EQ(24, item.bottom - item.top);
    EXPECT_GE(item.right - item.left, 80);
    EXPECT_GT(d.drawnSelected.bottom, d.drawnSelected.top) << "Down selected it and it was drawn selected";
    DestroyMenu(menu);
}

// With TPM_RIGHTBUTTON the right button chooses too.
TEST_F(MenuLoop, RightButtonChoosesWithTheFlag) {
    HMENU menu = Popup({"&One", "&Two"});
    steps_.Start({WaitForDropDowns(1), ClickItem(owner_, menu, 1, true)});
    EXPECT_EQ(102, TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 150, 150, owner_, nullptr));
    EXPECT_TRUE(steps_.Finished());
    DestroyMenu(menu);
}

// EndMenu from inside the loop closes it as Escape would.
TEST_F(MenuLoop, EndMenuCloses) {
    HMENU menu = Popup({"&One"});
    steps_.Start({WaitForDropDowns(1), [] { return EndMenu() != FALSE; }});
    EXPECT_EQ(0, TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
    EXPECT_TRUE(steps_.Finished());
    EXPECT_TRUE(DropDowns().empty());
    DestroyMenu(menu);
}

}  // namespace

namespace {

using namespace menutest;

// A submenu that would leave the screen on the right opens to the left of
// its menu instead.
TEST_F(MenuLoop, CascadeFlipsToTheLeftAtTheScreensEdge) {
    HMENU sub = Popup({"&Alpha wide enough to matter", "&Beta"}, 201);
    HMENU menu = Popup({"&First item"});
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&More");
    const int sx = GetSystemMetrics(SM_CXSCREEN);
    RECT outer{}, inner{};
    steps_.Start({WaitForDropDowns(1), Press(VK_UP), Press(VK_RIGHT), WaitForDropDowns(2),
                  [&] {
                      std::vector<HWND> d = DropDowns();
                      GetWindowRect(d[0], &inner);
                      GetWindowRect(d[1], &outer);
                      return true;
                  },
                  Press(VK_ESCAPE), Press(VK_ESCAPE)});
    TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTALIGN, sx - 2, 150, owner_, nullptr);
    EXPECT_TRUE(steps_.Finished());
    EXPECT_LE(inner.right, sx);
    EXPECT_LE(inner.right, outer.left + 8) << "the cascade lies left of its menu";
    EXPECT_GT(inner.right, outer.left - 8) << "and touches it";
    DestroyMenu(menu);
}

}  // namespace

namespace {

using namespace menutest;

// A letter no item has goes to the owner as WM_MENUCHAR; its answer can
// choose an item by position.
TEST_F(MenuLoop, MenuCharAnswerChooses) {
    HMENU menu = Popup({"&One", "&Two"});
    MenuCharAnswer() = MAKELRESULT(1, MNC_EXECUTE);
    steps_.Start({WaitForDropDowns(1), Press('Z')});
    EXPECT_EQ(102, TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
    bool asked = false;
    for (const auto& e : Log().Entries())
        if (e.message == WM_MENUCHAR) asked = LOWORD(e.wParam) == 'z' || LOWORD(e.wParam) == 'Z';
    EXPECT_TRUE(asked);
    DestroyMenu(menu);
}

// The menu destroyed while it is open: nothing is chosen and the loop ends,
// by itself (Wine) or at the next Escape (our layer, which keeps the empty
// drop-down until then).
TEST_F(MenuLoop, MenuDestroyedWhileOpen) {
    HMENU menu = Popup({"&One", "&Two"});
    steps_.Start({WaitForDropDowns(1), [menu] { return DestroyMenu(menu) != FALSE; }, Press(VK_DOWN), Press(VK_RETURN),
                  Press(VK_ESCAPE)});
    EXPECT_EQ(0, TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
    steps_.Stop();
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_TRUE(DropDowns().empty());
}

}  // namespace

namespace {

using namespace menutest;

// What the owner changes in WM_INITMENUPOPUP shows in the drop-down: here
// it fills an empty submenu the moment it opens.
TEST_F(MenuLoop, InitMenuPopupMayFillTheMenu) {
    HMENU sub = CreatePopupMenu();
    HMENU menu = Popup({"&First"});
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&Lazy");
    OnInitPopup() = [sub](HMENU m) {
        if (m == sub && GetMenuItemCount(sub) == 0) AppendMenuA(sub, MF_STRING, 501, "&Filled");
    };
    steps_.Start({WaitForDropDowns(1), Press(VK_UP), Press(VK_RIGHT), WaitForDropDowns(2), Press(VK_RETURN)});
    EXPECT_EQ(501, TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
    EXPECT_TRUE(steps_.Finished());
    // Each drop-down is set up when it opens and taken down when it
    // closes, the inner one first.
    std::vector<WPARAM> init, uninit;
    for (const auto& e : Log().Entries()) {
        if (e.message == WM_INITMENUPOPUP) init.push_back(e.wParam);
        if (e.message == WM_UNINITMENUPOPUP) uninit.push_back(e.wParam);
    }
    const std::vector<WPARAM> outerThenInner{reinterpret_cast<WPARAM>(menu), reinterpret_cast<WPARAM>(sub)};
    const std::vector<WPARAM> innerThenOuter{reinterpret_cast<WPARAM>(sub), reinterpret_cast<WPARAM>(menu)};
    EXPECT_EQ(outerThenInner, init);
    EXPECT_EQ(innerThenOuter, uninit);
    DestroyMenu(menu);
}

}  // namespace

namespace {

using namespace menutest;

// The press that closes a menu from outside goes on to the window under
// the pointer once the loop has ended.
TEST_F(MenuLoop, ThePressOutsideReachesTheWindowBelow) {
    HMENU menu = Popup({"&One"});
    POINT client{300, 250};
    ClientToScreen(owner_, &client);
    steps_.Start({WaitForDropDowns(1), ClickPoint(client)});
    EXPECT_EQ(0, TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
    Log().Clear();
    Flush();
    bool down = false, up = false;
    for (const auto& e : Log().Entries()) {
        down = down || (e.message == WM_LBUTTONDOWN && (e.flags & testsupport::kPosted));
        up = up || (e.message == WM_LBUTTONUP && (e.flags & testsupport::kPosted));
    }
    EXPECT_TRUE(down) << "the press";
    EXPECT_TRUE(up) << "and its release";
    DestroyMenu(menu);
}

}  // namespace

namespace {

using namespace menutest;

// TPMPARAMS' rectangle: a menu that fits opens at the point; one that has
// to flip goes to the far side of the rectangle.
TEST_F(MenuLoop, ExcludedRectangleGuidesTheFlip) {
    HMENU menu = Popup({"&One", "&Two"});
    const int sx = GetSystemMetrics(SM_CXSCREEN), sy = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* name;
        UINT flags;
        POINT at;
        RECT exclude;
        bool checkLeft, checkTop;  // compare placed.left with want.x / placed.top with want.y
        POINT want;                // -1: the menu's right or bottom edge instead
    };
    const Case cases[] = {
        {"fits", TPM_VERTICAL, {200, 220}, {200, 200, 260, 220}, true, true, {200, 220}},
        {"flips above the rectangle",
         TPM_VERTICAL,
         {200, sy - 10},
         {200, sy - 40, 260, sy - 10},
         true,
         false,
         {200, sy - 40}},
        {"flips left of the rectangle",
         TPM_HORIZONTAL,
         {sx - 10, 200},
         {sx - 70, 200, sx - 10, 220},
         false,
         true,
         {sx - 70, 200}},
    };
    for (const Case& c : cases) {
        TPMPARAMS params{};
        params.cbSize = sizeof params;
        params.rcExclude = c.exclude;
        RECT placed{};
        steps_.Start({WaitForDropDowns(1),
                      [&placed] {
                          GetWindowRect(DropDowns().front(), &placed);
                          return true;
                      },
                      Press(VK_ESCAPE)});
        TrackPopupMenuEx(menu, c.flags | TPM_RETURNCMD, c.at.x, c.at.y, owner_, &params);
        steps_.Stop();
        WINE_DIFFERS_IF(c.at.x > sx - 20 || c.at.y > sy - 20,
                        "Wine pushes a menu inside the screen instead of flipping it") {
            if (c.checkLeft) EXPECT_EQ(c.want.x, placed.left) << c.name;
            else EXPECT_EQ(c.want.x, placed.right) << c.name;
            if (c.checkTop) EXPECT_EQ(c.want.y, placed.top) << c.name;
            else EXPECT_EQ(c.want.y, placed.bottom) << c.name;
        };
    }
    // Wine opens the menu whatever the structure's size says.
    if (!testsupport::RunningOnWine()) {
        TPMPARAMS wrong{};
        wrong.cbSize = 4;
        EXPECT_FALSE(TrackPopupMenuEx(menu, TPM_RETURNCMD, 200, 200, owner_, &wrong)) << "a wrong size";
    }
    DestroyMenu(menu);
}

}  // namespace
