// Menus nested far deeper than any program shows them: destroying the top
// of a chain destroys every level, a search by command finds an item at
// any depth, and the calls that give an item a submenu refuse one that
// would make the menus a cycle (a menu inside itself, or inside a menu
// below it), since every search through a cycle would never end.
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// menus[0] opens menus[1], which opens menus[2], ...; the last holds one
// plain item with the command `leaf`.
std::vector<HMENU> Chain(size_t depth, UINT leaf) {
    std::vector<HMENU> menus;
    for (size_t i = 0; i < depth; ++i) menus.push_back(CreatePopupMenu());
    for (size_t i = 0; i + 1 < depth; ++i)
        AppendMenuA(menus[i], MF_POPUP, reinterpret_cast<UINT_PTR>(menus[i + 1]), "down");
    AppendMenuA(menus.back(), MF_STRING | MF_CHECKED, leaf, "leaf");
    return menus;
}

size_t AliveCount(const std::vector<HMENU>& menus) {
    size_t alive = 0;
    for (HMENU m : menus) alive += IsMenu(m) ? 1 : 0;
    return alive;
}

void DestroyAll(const std::vector<HMENU>& menus) {
    for (HMENU m : menus)
        if (IsMenu(m)) DestroyMenu(m);
}

TEST(MenuDepth, DestroyingTheTopDestroysEveryLevel) {
    for (size_t depth : {size_t{2}, size_t{40}, size_t{10000}}) {
        if (depth > 40 && testsupport::RunningOnWine()) {
            // Wine destroys only the first levels of a deep chain; the
            // documentation says DestroyMenu destroys the submenus.
            continue;
        }
        std::vector<HMENU> menus = Chain(depth, 7);
        ASSERT_EQ(depth, AliveCount(menus));
        EXPECT_TRUE(DestroyMenu(menus[0])) << depth;
        EXPECT_EQ(0u, AliveCount(menus)) << depth << " levels";
        DestroyAll(menus);
    }
}

TEST(MenuDepth, SearchByCommandReachesEveryLevel) {
    for (size_t depth : {size_t{40}, size_t{10000}}) {
        std::vector<HMENU> menus = Chain(depth, 4242);
        SCOPED_TRACE(depth);
        EXPECT_EQ(static_cast<UINT>(MF_CHECKED), GetMenuState(menus[0], 4242, MF_BYCOMMAND));
        char text[16] = {};
        EXPECT_EQ(4, GetMenuStringA(menus[0], 4242, text, sizeof text, MF_BYCOMMAND));
        EXPECT_STREQ("leaf", text);
        EXPECT_EQ(static_cast<DWORD>(MF_CHECKED), CheckMenuItem(menus[0], 4242, MF_BYCOMMAND | MF_UNCHECKED));
        EXPECT_EQ(0u, GetMenuState(menus.back(), 4242, MF_BYCOMMAND));
        EXPECT_TRUE(DeleteMenu(menus[0], 4242, MF_BYCOMMAND));
        EXPECT_EQ(0, GetMenuItemCount(menus.back()));
        EXPECT_EQ(static_cast<UINT>(-1), GetMenuState(menus[0], 4242, MF_BYCOMMAND));
        DestroyAll(menus);
    }
}

// Each call that gives an item a submenu, asked to put `sub` into `menu`.
struct Adder {
    const char* name;
    std::function<BOOL(HMENU menu, HMENU sub)> add;
};

MENUITEMINFOA SubmenuInfo(HMENU sub) {
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_SUBMENU | MIIM_STRING;
    mi.dwTypeData = const_cast<char*>("loop");
    mi.hSubMenu = sub;
    return mi;
}

const Adder kAdders[] = {
    {"AppendMenuA", [](HMENU m, HMENU s) { return AppendMenuA(m, MF_POPUP, reinterpret_cast<UINT_PTR>(s), "loop"); }},
    {"InsertMenuA",
     [](HMENU m, HMENU s) {
         return InsertMenuA(m, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(s), "loop");
     }},
    {"InsertMenuItemA",
     [](HMENU m, HMENU s) {
         MENUITEMINFOA mi = SubmenuInfo(s);
         return InsertMenuItemA(m, 0, TRUE, &mi);
     }},
    {"SetMenuItemInfoA",
     [](HMENU m, HMENU s) {
         // On an item of its own, added first.
         if (!AppendMenuA(m, MF_STRING, 55, "plain")) return FALSE;
         MENUITEMINFOA mi = SubmenuInfo(s);
         return SetMenuItemInfoA(m, 55, FALSE, &mi);
     }},
};

TEST(MenuDepth, ACycleIsRefused) {
    for (const Adder& adder : kAdders) {
        for (size_t depth : {size_t{1}, size_t{2}, size_t{100}}) {
            SCOPED_TRACE(std::string(adder.name) + ", a chain of " + std::to_string(depth));
            std::vector<HMENU> menus = Chain(depth, 7);
            int before = GetMenuItemCount(menus.back());
            // The top of the chain into its bottom: a cycle through every level.
            SetLastError(0);
            EXPECT_FALSE(adder.add(menus.back(), menus[0]));
            // Wine refuses the cycle but leaves the last error as it was.
            if (!testsupport::RunningOnWine()) {
                EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
            }
            int after = GetMenuItemCount(menus.back());
            // SetMenuItemInfoA's own plain item stays; no submenu was added.
            // Wine's AppendMenuA leaves an item behind although it fails.
            bool wineAppend = testsupport::RunningOnWine() && adder.name == std::string("AppendMenuA");
            if (!wineAppend) {
                EXPECT_EQ(adder.name == std::string("SetMenuItemInfoA") ? before + 1 : before, after);
            }
            EXPECT_EQ(nullptr, GetSubMenu(menus.back(), after - 1));
            // The search still ends.
            EXPECT_EQ(static_cast<UINT>(-1), GetMenuState(menus[0], 999, MF_BYCOMMAND));
            // A menu from outside the chain is accepted where the chain was not.
            HMENU other = CreatePopupMenu();
            EXPECT_TRUE(adder.add(menus.back(), other));
            DestroyAll(menus);
            if (IsMenu(other)) DestroyMenu(other);
        }
    }
}

}  // namespace
