// Scripted sessions of the fixture program (fixture_program.cpp): this test
// executable starts itself with a script and checks the exit status and
// the lines the driver printed.
#include "tests/app/support/child_process.h"
#include "../../script/script.h"

#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Time limit for one child; the driver's own limits end a stuck session
// long before, this only keeps a broken build from hanging the test run.
constexpr unsigned kChildLimitMs = 60000;

struct Session {
    const char* name;
    const char* script;
    int status;
    std::vector<std::string> lines;  // parts of lines, in this order
    const char* lifetimeMs = nullptr;
};

std::string Show(const apptest::ChildResult& run) {
    return "exit status " + std::to_string(run.status) + (run.timedOut ? " (killed)" : "") + ", output:\n" + run.output;
}

apptest::ChildResult RunFixture(const std::string& name, const std::string& script, const char* lifetimeMs = nullptr,
                                bool menu = false) {
    // Relative to the working directory, which the child shares.
    const std::string path = "script_" + name + ".orvs";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return {};
    std::fwrite(script.data(), 1, script.size(), file);
    std::fclose(file);
    apptest::Environment environment{{"ORVX_SCRIPT", path}, {"ORVX_SCRIPT_FIXTURE", "1"}};
    if (lifetimeMs) environment.emplace_back("ORVX_FIXTURE_LIFETIME_MS", lifetimeMs);
    if (menu) environment.emplace_back("ORVX_FIXTURE_MENU", "1");
    apptest::ChildResult run = apptest::RunChild(apptest::SelfPath(), environment, kChildLimitMs);
    std::remove(path.c_str());
    return run;
}

void Check(const Session& session) {
    apptest::ChildResult run = RunFixture(session.name, session.script, session.lifetimeMs);
    ASSERT_TRUE(run.started) << session.name;
    EXPECT_FALSE(run.timedOut) << session.name;
    EXPECT_EQ(run.status, session.status) << session.name << ": " << Show(run);
    EXPECT_TRUE(apptest::ContainsInOrder(apptest::OutputLines(run.output), session.lines))
        << session.name << ": " << Show(run);
}

// Sessions that go as scripted: every step passes and the program ends as
// the script expects.
TEST(ScriptSession, CompleteSessions) {
    const Session sessions[] = {
        {"main_path",
         "wait-window ScriptFixture\n"
         "expect-caption Fixture\n"
         "expect-width 320\n"
         "expect-height 200\n"
         "expect-visible\n"
         "click Press       # by text\n"
         "expect-caption \"Pressed 1\"\n"
         "click 101         # by id\n"
         "expect-caption \"Pressed 2\"\n"
         "send WM_APP+1\n"
         "close\n"
         "expect-box Fixture \"Really close?\"\n"
         "answer-box Fixture IDNO\n"
         "wait-box-gone Fixture\n"
         "expect-visible\n"
         "expect-caption \"Pressed 2\"\n"
         "close\n"
         "answer-box Fixture IDYES\n"
         "expect-exit 0\n",
         0,
         {"script: script_main_path.orvs, 19 steps", "step 1: wait-window ScriptFixture ... ok",
          "step 3: expect-width 320 ... ok", "step 6: click Press ... ok",
          "step 7: expect-caption \"Pressed 1\" ... ok", "step 9: expect-caption \"Pressed 2\" ... ok",
          "step 10: send WM_APP+1 ... ok, result 42", "step 13: answer-box Fixture IDNO ... ok",
          "step 15: expect-visible ... ok", "step 18: answer-box Fixture IDYES ... ok",
          "step 19: expect-exit 0 ... the program is ending"}},
        // The caption button's way: DefWindowProcA turns SC_CLOSE into
        // WM_CLOSE.
        {"syscommand_close",
         "wait-window ScriptFixture Fixture\n"
         "post WM_SYSCOMMAND SC_CLOSE 0\n"
         "answer-box Fixture IDYES\n"
         "expect-exit 0\n",
         0,
         {"step 2: post WM_SYSCOMMAND SC_CLOSE 0 ... ok", "step 3: answer-box Fixture IDYES ... ok"}},
        // A sent message that runs a modal box: the next steps answer it
        // from inside the box's loop, then the send reports its result.
        {"modal_inside_send",
         "wait-window ScriptFixture\n"
         "send WM_APP+3\n"
         "expect-box Inner \"Inner box\"\n"
         "answer-box Inner IDCANCEL\n"
         "wait-box-gone Inner\n"
         "post WM_APP+4\n"
         "expect-exit 7\n",
         7,
         {"step 3: expect-box Inner \"Inner box\" ... ok", "step 4: answer-box Inner IDCANCEL ... ok",
          "step 2: send WM_APP+3 ... ok, result 2", "step 7: expect-exit 7 ... the program is ending"}},
        // Client sizes of a borderless popup equal its window size.
        {"popup_sizes",
         "wait-window ScriptFixturePopup Popup\n"
         "expect-client-width 150\n"
         "expect-client-height 90\n"
         "expect-visible\n",
         4,
         {"step 2: expect-client-width 150 ... ok", "step 3: expect-client-height 90 ... ok",
          "step 4: expect-visible ... ok", "script: finished after 4 steps"},
         "1500"},
        // Styles, a child's place in its parent, centring.
        {"styles_and_children",
         "wait-window ScriptFixture\n"
         "expect-style WS_CAPTION|WS_THICKFRAME WS_CAPTION|WS_THICKFRAME\n"
         "expect-style WS_POPUP|WS_CHILD 0\n"
         "expect-exstyle WS_EX_TOOLWINDOW|WS_EX_LAYERED|WS_EX_TOPMOST WS_EX_TOPMOST\n"
         "child Press\n"
         "expect-position 10 10\n"
         "expect-width 80\n"
         "expect-height 24\n"
         "expect-caption Press\n"
         "expect-focus\n"
         "expect-style WS_CHILD|WS_DISABLED WS_CHILD\n"
         "wait-window ScriptFixture\n"
         "child 102\n"
         "expect-caption Off\n"
         "expect-style WS_DISABLED WS_DISABLED\n"
         "wait-window ScriptFixturePopup\n"
         "expect-centered\n"
         "expect-style WS_POPUP WS_POPUP\n",
         4,
         {"step 2: expect-style WS_CAPTION|WS_THICKFRAME WS_CAPTION|WS_THICKFRAME ... ok",
          "step 6: expect-position 10 10 ... ok", "step 8: expect-height 24 ... ok", "step 10: expect-focus ... ok",
          "step 15: expect-style WS_DISABLED WS_DISABLED ... ok", "step 17: expect-centered ... ok",
          "script: finished after 18 steps"},
         "1500"},
        // A script that ends while the program runs leaves it running.
        {"script_ends_first",
         "timeout 3000\n"
         "wait-window ScriptFixture\n",
         4,
         {"step 2: wait-window ScriptFixture ... ok", "script: finished after 2 steps"},
         "800"},
    };
    for (const Session& session : sessions) Check(session);
}

// Synthetic input: a mouse click on a button through SendInput, routed by
// hit-testing, and keys to a message box (Escape means Cancel, Enter the
// default button, the first one).
TEST(ScriptSession, SyntheticInput) {
#if !(defined(INPUT_MOUSE) && defined(INPUT_KEYBOARD))
    GTEST_SKIP() << "this platform has no SendInput yet";
#endif
    const Session sessions[] = {
        {"mouse_press",
         "wait-window ScriptFixture\n"
         "press Press\n"
         "expect-caption \"Pressed 1\"\n"
         "press 101\n"
         "expect-caption \"Pressed 2\"\n"
         // Hit-testing passes over a disabled window: the click goes to
         // the parent below it, and the button does not fire.
         "press Off\n"
         "expect-caption \"Clicked elsewhere\"\n"
         "press Press\n"
         "expect-caption \"Pressed 3\"\n"
         "post WM_APP+4\n"
         "expect-exit 7\n",
         7,
         {"step 2: press Press ... ok", "step 3: expect-caption \"Pressed 1\" ... ok",
          "step 5: expect-caption \"Pressed 2\" ... ok", "step 6: press Off ... ok",
          "step 7: expect-caption \"Clicked elsewhere\" ... ok", "step 9: expect-caption \"Pressed 3\" ... ok"}},
        // Without a target the mouse aims at the middle of the window.
        {"mouse_middle",
         "wait-window ScriptFixture\n"
         "hover\n"
         "expect-caption \"Mouse at the middle\"\n"
         "press\n"
         "expect-caption \"Clicked at the middle\"\n"
         "hover Press       # over the button: the window sees no move\n"
         "sleep 100\n"
         "expect-caption \"Clicked at the middle\"\n"
         "post WM_APP+4\n"
         "expect-exit 7\n",
         7,
         {"step 3: expect-caption \"Mouse at the middle\" ... ok",
          "step 5: expect-caption \"Clicked at the middle\" ... ok",
          "step 8: expect-caption \"Clicked at the middle\" ... ok"}},
        // The fixture's window is at (40, 30), 320 x 200: a drag on its
        // caption moves it, one on its bottom-right corner sizes it.
        {"mouse_drag",
         "wait-window ScriptFixture\n"
         "drag 200 40 250 80\n"
         "expect-position 90 70\n"
         "expect-width 320\n"
         "drag 409 269 439 289\n"
         "expect-position 90 70\n"
         "expect-width 350\n"
         "expect-height 220\n"
         "post WM_APP+4\n"
         "expect-exit 7\n",
         7,
         {"step 2: drag 200 40 250 80 ... ok", "step 3: expect-position 90 70 ... ok",
          "step 5: drag 409 269 439 289 ... ok", "step 7: expect-width 350 ... ok",
          "step 8: expect-height 220 ... ok"}},
        {"box_keys",
         "wait-window ScriptFixture\n"
         "send WM_APP+3\n"
         "expect-box Inner \"Inner box\"\n"
         "key VK_ESCAPE\n"
         "wait-box-gone Inner\n"
         "send WM_APP+3\n"
         "expect-box Inner \"Inner box\"\n"
         "key VK_RETURN\n"
         "wait-box-gone Inner\n"
         "post WM_APP+4\n"
         "expect-exit 7\n",
         7,
         {"step 4: key VK_ESCAPE ... ok", "step 2: send WM_APP+3 ... ok, result 2", "step 8: key VK_RETURN ... ok",
          "step 6: send WM_APP+3 ... ok, result 1"}},
        // Tab and Shift+Tab move between the box's buttons (OK, Cancel)
        // both ways round; Enter presses the one focused.
        {"box_tab_keys",
         "wait-window ScriptFixture\n"
         "send WM_APP+3\n"
         "expect-box Inner \"Inner box\"\n"
         "key tab\n"
         "key enter\n"
         "wait-box-gone Inner\n"
         "send WM_APP+3\n"
         "expect-box Inner \"Inner box\"\n"
         "key shift+tab\n"
         "key enter\n"
         "wait-box-gone Inner\n"
         "post WM_APP+4\n"
         "expect-exit 7\n",
         7,
         {"step 4: key tab ... ok", "step 2: send WM_APP+3 ... ok, result 2", "step 9: key shift+tab ... ok",
          "step 7: send WM_APP+3 ... ok, result 2"}},
        // Text and chords as a person types them: characters into the
        // edit, a letter with Shift held, Alt+F4 asking "Really close?",
        // answered by the letters the box's buttons underline.
        {"typed_keys",
         "wait-window ScriptFixture\n"
         "press 110\n"
         "type \"Hello, world\"\n"
         "key shift+a\n"
         "key b\n"
         "child 110\n"
         "expect-caption \"Hello, worldAb\"\n"
         "expect-focus\n"
         "key alt+F4\n"
         "expect-box Fixture \"Really close?\"\n"
         "key n\n"
         "wait-box-gone Fixture\n"
         "wait-window ScriptFixture\n"
         "expect-visible\n"
         "key alt+F4\n"
         "expect-box Fixture \"Really close?\"\n"
         "key y\n"
         "expect-exit 0\n",
         0,
         {"step 3: type \"Hello, world\" ... ok", "step 4: key shift+a ... ok",
          "step 7: expect-caption \"Hello, worldAb\" ... ok", "step 9: key alt+F4 ... ok",
          "step 10: expect-box Fixture \"Really close?\" ... ok", "step 14: expect-visible ... ok",
          "step 18: expect-exit 0 ... the program is ending"}},
    };
    for (const Session& session : sessions) Check(session);
}

// Sessions that do not go as scripted end with status 3 at the failing
// step, saying why.
TEST(ScriptSession, FailingSteps) {
    const Session sessions[] = {
        {"wrong_width",
         "wait-window ScriptFixture\n"
         "expect-width 321\n",
         3,
         {"step 2: expect-width 321 ... FAILED: the width is 320, expected 321",
          "script: stopped at line 2, exit status 3"}},
        {"wrong_client_height",
         "wait-window ScriptFixturePopup\n"
         "expect-client-height 150\n",
         3,
         {"FAILED: the client height is 90, expected 150"}},
        {"wrong_caption",
         "wait-window ScriptFixture\n"
         "expect-caption fixture\n",
         3,
         {"step 2: expect-caption fixture ... FAILED: the caption is \"Fixture\""}},
        {"missing_window",
         "timeout 300\n"
         "wait-window NoSuchClass\n",
         3,
         {"step 2: wait-window NoSuchClass ... FAILED: timed out after 300 ms"}},
        {"title_differs",
         "timeout 300\n"
         "wait-window ScriptFixture Fixtur\n",
         3,
         {"FAILED: timed out after 300 ms"}},
        {"no_child_of_class",
         "wait-window ScriptFixture\n"
         "child-class NoSuchClass\n",
         3,
         {"step 2: child-class NoSuchClass ... FAILED: the window has no child of class \"NoSuchClass\""}},
        {"pixel_outside",
         "wait-window ScriptFixture\n"
         "expect-pixel 5000 5 0\n",
         3,
         {"step 2: expect-pixel 5000 5 0 ... FAILED: (5000, 5) is outside the client area"}},
        {"colour_run_missing",
         "wait-window ScriptFixture\n"
         "expect-color-run 0 0 50 50 0x123456 1\n",
         3,
         {"FAILED: no row of the rectangle has 1 pixels of 0x00123456 side by side"}},
        {"nothing_remembered",
         "wait-window ScriptFixture\n"
         "expect-same-pixels\n",
         3,
         {"FAILED: no pixels remembered: use remember-pixels first"}},
        {"no_window_yet",
         "expect-width 320\n",
         3,
         {"step 1: expect-width 320 ... FAILED: no window: use wait-window first"}},
        {"wrong_style",
         "wait-window ScriptFixture\n"
         "expect-style WS_POPUP|WS_CAPTION WS_POPUP|WS_CAPTION\n",
         3,
         // The whole style is the system's business (it may add
         // WS_CLIPSIBLINGS); the masked part is the window's.
         {"masked 0x00C00000, expected 0x80C00000"}},
        {"wrong_exstyle",
         "wait-window ScriptFixturePopup\n"
         "expect-exstyle WS_EX_TOOLWINDOW WS_EX_TOOLWINDOW\n",
         3,
         {"FAILED: the extended style is 0x00000000, masked 0x00000000, expected 0x00000080"}},
        {"not_centered",
         "wait-window ScriptFixture\n"
         "expect-centered\n",
         3,
         {"step 2: expect-centered ... FAILED: the window is at (40, 30), centred in the work area it "
          "would be at ("}},
        {"child_elsewhere",
         "wait-window ScriptFixture\n"
         "child 101\n"
         "expect-position 0 10\n",
         3,
         {"step 3: expect-position 0 10 ... FAILED: the window is at (10, 10) of its parent's client "
          "area"}},
        {"top_level_elsewhere",
         "wait-window ScriptFixture\n"
         "expect-position 40 31\n",
         3,
         {"FAILED: the window is at (40, 30) of the screen"}},
        {"focus_elsewhere",
         "wait-window ScriptFixture\n"
         "child Off\n"
         "expect-focus\n",
         3,
         {"step 3: expect-focus ... FAILED: the focus is on a \"Button\" window captioned \"Press\""}},
        {"missing_child",
         "wait-window ScriptFixture\n"
         "child Nope\n",
         3,
         {"step 2: child Nope ... FAILED: the window has no child \"Nope\""}},
        {"missing_button",
         "wait-window ScriptFixture\n"
         "click Pres\n",
         3,
         {"step 2: click Pres ... FAILED: the window has no child \"Pres\""}},
        {"missing_id",
         "wait-window ScriptFixture\n"
         "click 103\n",
         3,
         {"FAILED: the window has no child with id 103"}},
        {"disabled_button",
         "wait-window ScriptFixture\n"
         "click Off\n",
         3,
         {"step 2: click Off ... FAILED: the button is disabled"}},
        {"box_text_differs",
         "wait-window ScriptFixture\n"
         "close\n"
         "expect-box Fixture \"Quit ?\"\n",
         3,
         {"step 3: expect-box Fixture \"Quit ?\" ... FAILED: the box says \"Really close?\""}},
        {"box_lacks_button",
         "wait-window ScriptFixture\n"
         "close\n"
         "answer-box Fixture IDOK\n",
         3,
         {"step 3: answer-box Fixture IDOK ... FAILED: the box has no button with id 1"}},
        {"no_box",
         "timeout 300\n"
         "wait-window ScriptFixture\n"
         "answer-box Fixture IDYES\n",
         3,
         {"step 3: answer-box Fixture IDYES ... FAILED: timed out after 300 ms"}},
        {"window_destroyed",
         "timeout 300\n"
         "wait-window ScriptFixture\n"
         "post WM_APP+5     # destroys the popup\n"
         "wait-window ScriptFixturePopup\n",
         3,
         {"step 3: post WM_APP+5 ... ok", "step 4: wait-window ScriptFixturePopup ... FAILED: timed out after 300 ms"}},
        {"program_ends_early",
         "wait-window ScriptFixture\n"
         "post WM_APP+4\n"
         "sleep 5000\n"
         "close\n",
         3,
         {"step 3: sleep 5000 ... FAILED: the program ended before this step",
          "script: stopped at line 3, exit status 3"}},
        {"program_keeps_running",
         "timeout 300\n"
         "wait-window ScriptFixture\n"
         "expect-exit 0\n",
         3,
         {"step 3: expect-exit 0 ... FAILED: the program still runs after 300 ms"}},
    };
    for (const Session& session : sessions) Check(session);
}

TEST(ScriptSession, WaitGoneFollowsTheWindow) {
    Check({"wait_gone",
           "wait-window ScriptFixturePopup\n"
           "post WM_APP+5\n"
           "wait-gone\n"
           "expect-visible\n",
           3,
           {"step 3: wait-gone ... ok", "step 4: expect-visible ... FAILED: the window no longer exists"}});
}

// A script that cannot run ends the program at start with status 2.
TEST(ScriptSession, BadScripts) {
    Check({"unknown_step",
           "wait-window ScriptFixture\nfrobnicate\n",
           2,
           {"script: script_unknown_step.orvs, line 2: unknown step 'frobnicate'"}});

    apptest::ChildResult run = apptest::RunChild(
        apptest::SelfPath(), {{"ORVX_SCRIPT", "no_such_script.orvs"}, {"ORVX_SCRIPT_FIXTURE", "1"}}, kChildLimitMs);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.status, 2) << Show(run);
    EXPECT_NE(run.output.find("script: cannot read no_such_script.orvs"), std::string::npos) << Show(run);
}

// On our layer the screenshot extension writes the file; Windows has no
// such extension and the step says it skipped.
TEST(ScriptSession, Screenshot) {
    std::remove("script_shot.png");
    apptest::ChildResult run = RunFixture("screenshot",
                                          "wait-window ScriptFixture\n"
                                          "screenshot script_shot.png\n"
                                          "post WM_APP+4\n"
                                          "expect-exit 7\n");
    EXPECT_EQ(run.status, 7) << Show(run);
    std::FILE* file = std::fopen("script_shot.png", "rb");
    if (orvx::script::ScreenshotsAvailable()) {
        EXPECT_NE(run.output.find("step 2: screenshot script_shot.png ... written to script_shot.png"),
                  std::string::npos)
            << Show(run);
        EXPECT_NE(file, nullptr);
    } else {
        EXPECT_NE(run.output.find("step 2: screenshot script_shot.png ... skipped"), std::string::npos) << Show(run);
        EXPECT_EQ(file, nullptr);
    }
    if (file) std::fclose(file);
    std::remove("script_shot.png");
}

// The menu steps drive the fixture's menu bar with the mouse: a command,
// a command in a submenu, what an open drop-down shows, and the failures.
TEST(ScriptSession, MenuSteps) {
    struct MenuSession {
        const char* name;
        const char* script;
        int status;
        std::vector<std::string> lines;
    };
    const MenuSession sessions[] = {
        {"menu_command",
         "wait-window ScriptFixture\n"
         "open-menu File\n"
         "expect-menu-item New enabled\n"
         "choose-menu New\n"
         "expect-menu-closed\n"
         "expect-caption \"Menu 201\"\n"
         "open-menu &File &Recent\n"
         "choose-menu One\n"
         "expect-menu-closed\n"
         "expect-caption \"Menu 211\"\n"
         "open-menu View\n"
         "expect-menu-item \"Status bar\" checked\n"
         "expect-menu-item Grid grayed\n"
         "key VK_ESCAPE\n"
         "key VK_ESCAPE\n"
         "expect-menu-closed\n"
         "post WM_APP+4\n"
         "expect-exit 7\n",
         7,
         {"step 2: open-menu File ... ok", "step 4: choose-menu New ... ok",
          "step 6: expect-caption \"Menu 201\" ... ok", "step 10: expect-caption \"Menu 211\" ... ok",
          "step 12: expect-menu-item \"Status bar\" checked ... ok"}},
        // Alt and the bar item's letter open its drop-down, as from the
        // keyboard; Escape twice closes it and leaves the bar.
        {"menu_by_keys",
         "wait-window ScriptFixture\n"
         "key alt+f\n"
         "expect-menu-item New enabled\n"
         "key escape\n"
         "key escape\n"
         "expect-menu-closed\n"
         "key alt+v\n"
         "expect-menu-item Grid grayed\n"
         "key enter         # the first item, selected as the drop-down opened\n"
         "expect-menu-closed\n"
         "expect-caption \"Menu 204\"\n"
         "post WM_APP+4\n"
         "expect-exit 7\n",
         7,
         {"step 2: key alt+f ... ok", "step 3: expect-menu-item New enabled ... ok",
          "step 6: expect-menu-closed ... ok", "step 8: expect-menu-item Grid grayed ... ok",
          "step 11: expect-caption \"Menu 204\" ... ok"}},
        {"menu_wrong_state",
         "wait-window ScriptFixture\n"
         "open-menu View\n"
         "expect-menu-item Grid enabled\n",
         3,
         {"step 3: expect-menu-item Grid enabled ... FAILED: the item is unchecked and grayed, expected enabled"}},
        {"menu_no_such_bar_item",
         "wait-window ScriptFixture\n"
         "open-menu Edit\n",
         3,
         {"step 2: open-menu Edit ... FAILED: the window's menu bar has no item \"Edit\""}},
        {"menu_grayed_choice",
         "wait-window ScriptFixture\n"
         "open-menu View\n"
         "choose-menu Grid\n",
         3,
         {"step 3: choose-menu Grid ... FAILED: the item \"Grid\" is grayed"}},
    };
    for (const MenuSession& session : sessions) {
        apptest::ChildResult run = RunFixture(session.name, session.script, nullptr, true);
        ASSERT_TRUE(run.started) << session.name;
        EXPECT_FALSE(run.timedOut) << session.name;
        EXPECT_EQ(run.status, session.status) << session.name << ": " << Show(run);
        EXPECT_TRUE(apptest::ContainsInOrder(apptest::OutputLines(run.output), session.lines))
            << session.name << ": " << Show(run);
    }
}

}  // namespace
