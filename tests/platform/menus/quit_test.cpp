// WM_QUIT during a menu loop: the loop ends with nothing chosen, its
// drop-downs close, and the quit reaches the loop around it with its code,
// for TrackPopupMenuEx (with a submenu open too) and for the menu bar.
#include "tests/platform/menus/menu_fixture.h"

namespace {

using namespace menutest;

Step Quit(int code) {
    return [code] {
        PostQuitMessage(code);
        return true;
    };
}

// The code of a WM_QUIT waiting in the queue (taken), -1 if none.
int TakeQuit() {
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return -1;
    return static_cast<int>(msg.wParam);
}

constexpr const char* kWineDropsTheQuit = "Wine's menu loop takes the WM_QUIT and drops it, and the menu stays open";

class MenuQuit : public MenuLoop {};

TEST_F(MenuQuit, QuitEndsAPopupMenusLoop) {
    SKIP_ON_WINE(kWineDropsTheQuit);
    const struct {
        const char* name;
        std::vector<Step> steps;
        int code;
    } cases[] = {
        {"the drop-down open", {WaitForDropDowns(1), Quit(3)}, 3},
        {"a submenu open", {WaitForDropDowns(1), Press(VK_DOWN), Press(VK_RIGHT), WaitForDropDowns(2), Quit(4)}, 4},
    };
    for (const auto& c : cases) {
        HMENU menu = Popup({"&One", "&Two"});
        HMENU sub = Popup({"&Inner"}, 201);
        InsertMenuA(menu, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&Sub");
        steps_.Start(c.steps);
        UINT got = static_cast<UINT>(TrackPopupMenuEx(menu, TPM_RETURNCMD, 150, 150, owner_, nullptr));
        EXPECT_TRUE(steps_.Finished()) << c.name;
        EXPECT_FALSE(steps_.GaveUp()) << c.name << ": the quit ended the loop";
        steps_.Stop();
        EXPECT_EQ(0u, got) << c.name << ": nothing is chosen";
        EXPECT_TRUE(DropDowns().empty()) << c.name;
        EXPECT_EQ(c.code, TakeQuit()) << c.name << ": the caller's loop sees the quit";
        EXPECT_EQ(-1, TakeQuit()) << c.name << ": once";
        Flush();
        DestroyMenu(menu);
    }
}

TEST_F(MenuQuit, QuitEndsTheMenuBarsLoop) {
    SKIP_ON_WINE(kWineDropsTheQuit);
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Popup({"&New", "&Open"}, 1001)), "&File");
    AppendMenuA(bar, MF_STRING, 3001, "&Run");
    Log().SetEnabled(false);
    SetMenu(owner_, bar);
    Flush();
    Log().Clear();
    Log().SetEnabled(true);
    steps_.Start({PressAlt('F'), WaitForDropDowns(1), Quit(6)});
    // The program's own loop: the bar's loop runs inside it, from the
    // owner's default processing of the key.
    int code = -1;
    for (int i = 0; i < 1000 && code < 0; ++i) {
        MSG msg;
        while (code < 0 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) code = static_cast<int>(msg.wParam);
            TranslateMessage(&msg);
            Log().Dispatch(msg);
        }
        if (code < 0) Sleep(10);
    }
    EXPECT_TRUE(steps_.Finished());
    EXPECT_FALSE(steps_.GaveUp()) << "the quit ended the loop";
    steps_.Stop();
    EXPECT_EQ(6, code) << "the program's loop sees the quit";
    EXPECT_TRUE(DropDowns().empty());
    Flush();
    EXPECT_TRUE(PostedCommands().empty()) << "nothing is chosen";
    EXPECT_EQ(-1, TakeQuit());
}

}  // namespace
