// A popup menu taller than the work area: its drop-down is no taller than
// the work area, the keys scroll the selected item into view (the last
// item after Up, the first again after Down) and choose it, and the
// pointer resting on the bottom scroll arrow scrolls the items up.
#include "tests/platform/menus/menu_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace menutest;

constexpr UINT kItems = 10000;

class TallMenu : public MenuLoop {
  protected:
    void SetUp() override {
        MenuLoop::SetUp();
        menu_ = CreatePopupMenu();
        for (UINT i = 0; i < kItems; ++i)
            AppendMenuA(menu_, MF_STRING, i + 1, ("Item " + std::to_string(i + 1)).c_str());
    }
    void TearDown() override {
        DestroyMenu(menu_);
        MenuLoop::TearDown();
    }

    // The item shows: some point of the drop-down that lies on the work
    // area is on it (MenuItemFromPoint, which answers for the menu as shown).
    Step ExpectShown(UINT pos) {
        return [this, pos] {
            std::vector<HWND> open = DropDowns();
            RECT window{}, work{};
            if (open.empty() || !GetWindowRect(open.front(), &window)) return false;
            SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
            int x = (window.left + window.right) / 2;
            bool found = false;
            for (int y = std::max(window.top, work.top); y < std::min(window.bottom, work.bottom) && !found; y += 2)
                found = MenuItemFromPoint(owner_, menu_, POINT{x, y}) == static_cast<int>(pos);
            EXPECT_TRUE(found) << "item " << pos << " is in view";
            return true;
        };
    }

    HMENU menu_ = nullptr;
};

TEST_F(TallMenu, DropDownIsNoTallerThanTheWorkArea) {
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The fixture's menu, then one of 100 000 items (not under Wine, which
    // takes minutes to build a menu that long).
    HMENU huge = CreatePopupMenu();
    std::vector<HMENU> menus{menu_};
    if (!testsupport::RunningOnWine()) {
        for (UINT i = 0; i < 100000; ++i) AppendMenuA(huge, MF_STRING, i + 1, "Item");
        menus.push_back(huge);
    }
    for (HMENU menu : menus) {
        SCOPED_TRACE(GetMenuItemCount(menu));
        RECT shown{};
        steps_.Start({WaitForDropDowns(1),
                      [&] {
                          GetWindowRect(DropDowns().front(), &shown);
                          return true;
                      },
                      Press(VK_ESCAPE)});
        EXPECT_EQ(0, TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
        steps_.Stop();
        EXPECT_GT(shown.bottom - shown.top, 0);
        EXPECT_LE(shown.bottom - shown.top, work.bottom - work.top);
        EXPECT_GE(shown.top, work.top);
        EXPECT_LE(shown.bottom, work.bottom);
    }
    DestroyMenu(huge);
}

TEST_F(TallMenu, KeysScrollTheSelectionIntoView) {
    // Up selects the last item, Down wraps to the first, Down again the second.
    steps_.Start({WaitForDropDowns(1), Press(VK_UP), ExpectShown(kItems - 1), Press(VK_DOWN), ExpectShown(0),
                  Press(VK_DOWN), ExpectShown(1), Press(VK_UP), Press(VK_UP), ExpectShown(kItems - 1),
                  Press(VK_RETURN)});
    EXPECT_EQ(static_cast<int>(kItems), TrackPopupMenuEx(menu_, TPM_RETURNCMD, 150, 150, owner_, nullptr));
    steps_.Stop();
    EXPECT_TRUE(steps_.Finished());
}

TEST_F(TallMenu, PointerOnTheBottomArrowScrolls) {
    SKIP_ON_WINE("its capped drop-down scrolls by the keys only; the pointer on its bottom edge does not scroll it");
    // The item in the middle of the drop-down, before and after the
    // pointer has rested on the arrow at its bottom edge.
    int before = -1, after = -1;
    auto middleItem = [this] {
        RECT r{};
        GetWindowRect(DropDowns().front(), &r);
        return MenuItemFromPoint(owner_, menu_, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    };
    int waited = 0;
    steps_.Start({WaitForDropDowns(1),
                  [&] {
                      before = middleItem();
                      RECT r{};
                      GetWindowRect(DropDowns().front(), &r);
                      MoveTo(POINT{(r.left + r.right) / 2, r.bottom - 7});
                      return true;
                  },
                  [&] { return ++waited >= 30; },
                  [&] {
                      after = middleItem();
                      return true;
                  },
                  Press(VK_ESCAPE)});
    EXPECT_EQ(0, TrackPopupMenuEx(menu_, TPM_RETURNCMD, 150, 150, owner_, nullptr));
    steps_.Stop();
    EXPECT_GE(before, 0);
    EXPECT_GT(after, before) << "the items moved up";
}

}  // namespace
