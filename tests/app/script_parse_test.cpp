// The session script's words, values and steps, checked in process.
#include "../../script/script.h"

#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using orvx::script::Op;

TEST(ScriptWords, SplitsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"# only a comment", {}},
        {"close", {"close"}},
        {"  wait-window\tTForm  \r", {"wait-window", "TForm"}},
        {"expect-caption \"Wellcome to orvalis\"", {"expect-caption", "Wellcome to orvalis"}},
        {"expect-caption \"\"", {"expect-caption", ""}},
        {"expect-caption \"a # b\" # the rest", {"expect-caption", "a # b"}},
        {"expect-caption \"say \\\"hi\\\" \\\\ ok\"", {"expect-caption", "say \"hi\" \\ ok"}},
        {"click Press#comment", {"click", "Press"}},
        {"x\"y z\"", {"x", "y z"}},
        {"path C:\\dir\\file", {"path", "C:\\dir\\file"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"poison"};
        std::string error;
        EXPECT_TRUE(orvx::script::SplitWords(c.line, words, error)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(orvx::script::SplitWords("expect-caption \"open", words, error));
    EXPECT_EQ(error, "unterminated quote");
}

void SetVariable(const char* name, const char* value) {
#if defined(_WIN32)
    _putenv_s(name, value);  // the C runtime's copy, which getenv reads
#else
    setenv(name, value, 1);
#endif
}

TEST(ScriptWords, ExpandsEnvironmentVariables) {
    SetVariable("ORVX_TEST_SET", "abc");
    SetVariable("ORVX_TEST_EMPTY", "");
    struct Case {
        const char* word;
        const char* expanded;  // nullptr: an error
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"${ORVX_TEST_SET}", "abc"},
        {"a${ORVX_TEST_SET}b${ORVX_TEST_SET}", "aabcbabc"},
        {"${ORVX_TEST_UNSET_VARIABLE}", ""},
        {"${ORVX_TEST_UNSET_VARIABLE:-build}/shot.png", "build/shot.png"},
        {"${ORVX_TEST_EMPTY:-dflt}", "dflt"},
        {"${ORVX_TEST_SET:-dflt}", "abc"},
        {"${ORVX_TEST_UNSET_VARIABLE:-}", ""},
        {"$ORVX_TEST_SET and $", "$ORVX_TEST_SET and $"},
        {"${ORVX_TEST_SET", nullptr},
        {"${}", nullptr},
        {"${:-x}", nullptr},
    };
    for (const Case& c : cases) {
        std::string expanded = "poison";
        std::string error;
        const bool ok = orvx::script::ExpandEnvironment(c.word, expanded, error);
        EXPECT_EQ(ok, c.expanded != nullptr) << c.word;
        if (ok && c.expanded) {
            EXPECT_EQ(expanded, c.expanded) << c.word;
        }
    }

    std::vector<orvx::script::Step> steps;
    std::string error;
    ASSERT_TRUE(orvx::script::ParseScript("screenshot \"${ORVX_TEST_SET:-x}/a b.png\"\n", steps, error)) << error;
    EXPECT_EQ(steps[0].text, "abc/a b.png");
    EXPECT_EQ(steps[0].source, "screenshot \"${ORVX_TEST_SET:-x}/a b.png\"");
    EXPECT_FALSE(orvx::script::ParseScript("close\nscreenshot ${OPEN\n", steps, error));
    EXPECT_EQ(error, "line 2: unterminated ${");
}

TEST(ScriptValues, NumbersAndNames) {
    struct Case {
        const char* word;
        bool ok;
        long long value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"370", true, 370},
        {"-1", true, -1},
        {"0x10", true, 0x10},
        {"0XF060", true, 0xF060},
        {"WM_CLOSE", true, WM_CLOSE},
        {"WM_COMMAND", true, WM_COMMAND},
        {"WM_SYSCOMMAND", true, WM_SYSCOMMAND},
        {"SC_CLOSE", true, SC_CLOSE},
        {"BM_CLICK", true, BM_CLICK},
        {"IDOK", true, IDOK},
        {"IDCANCEL", true, IDCANCEL},
        {"IDYES", true, IDYES},
        {"IDNO", true, IDNO},
        {"WM_APP", true, WM_APP},
        {"WM_APP+2", true, WM_APP + 2},
        {"WM_USER-1", true, WM_USER - 1},
        {"WM_APP+0x10", true, WM_APP + 0x10},
        {"WS_CAPTION|WS_SYSMENU", true, 0x00C80000},
        {"1|2|4", true, 7},
        {"WM_APP+1|0x10000", true, (WM_APP + 1) | 0x10000},
        {"WS_POPUP", true, 0x80000000LL},
        {"WS_POPUP|", false, 0},
        {"|1", false, 0},
        {"", false, 0},
        {"0x", false, 0},
        {"12abc", false, 0},
        {"wm_close", false, 0},  // names are written as in the documentation
        {"WM_APP+", false, 0},
        {"WM_APP+-2", false, 0},
        {"WM_NOSUCH", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        long long value = -12345;
        EXPECT_EQ(orvx::script::ParseValue(c.word, value), c.ok) << c.word;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.word;
        }
    }
}

// Keys as `key` names them: values as before, and chords of modifiers
// and a key joined by '+', as a person reads them off the keyboard.
TEST(ScriptValues, KeysAndChords) {
    using orvx::script::kAlt;
    using orvx::script::kCtrl;
    using orvx::script::kShift;
    struct Case {
        const char* word;
        bool ok;
        long long vk;
        long long modifiers;
    };
    const Case cases[] = {
        {"VK_RETURN", true, VK_RETURN, 0},
        {"0x41", true, 'A', 0},
        {"VK_TAB+1", true, VK_TAB + 1, 0},  // a name with an offset stays a value
        {"alt+F4", true, VK_F4, kAlt},
        {"ALT+f4", true, VK_F4, kAlt},
        {"shift+tab", true, VK_TAB, kShift},
        {"ctrl+c", true, 'C', kCtrl},
        {"control+shift+Z", true, 'Z', kCtrl | kShift},
        {"ctrl+alt+delete", true, VK_DELETE, kCtrl | kAlt},
        {"alt+space", true, VK_SPACE, kAlt},
        {"shift+VK_LEFT", true, VK_LEFT, kShift},
        {"alt+7", true, '7', kAlt},
        {"n", true, 'N', 0},
        {"F24", true, VK_F24, 0},
        {"escape", true, VK_ESCAPE, 0},
        {"enter", true, VK_RETURN, 0},
        {"pagedown", true, VK_NEXT, 0},
        {"F25", false, 0, 0},
        {"F0", false, 0, 0},
        {"F04", false, 0, 0},
        {"alt+", false, 0, 0},
        {"+x", false, 0, 0},
        {"alt++", false, 0, 0},
        {"alt+ab", false, 0, 0},
        {"meta+x", false, 0, 0},
        {"0", false, 0, 0},
        {"0x100", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        long long vk = -1, modifiers = -1;
        EXPECT_EQ(orvx::script::ParseKey(c.word, vk, modifiers), c.ok) << c.word;
        if (c.ok) {
            EXPECT_EQ(vk, c.vk) << c.word;
            EXPECT_EQ(modifiers, c.modifiers) << c.word;
        }
    }
}

TEST(ScriptParse, StepsAndTheirArguments) {
    const std::string text =
        "# the demo\n"
        "timeout 5000\n"
        "\n"
        "wait-window TForm \"Hello there\"   # found by class and title\n"
        "wait-window TBitBtn\n"
        "expect-width 370\r\n"
        "click Button\n"
        "click 1001\n"
        "press 7\n"
        "key VK_ESCAPE\n"
        "send WM_APP+3 1 -2\n"
        "post WM_SYSCOMMAND SC_CLOSE\n"
        "answer-box Orvalis IDNO\n"
        "expect-box \"Orvalis\" \"Quit ?\"\n"
        "screenshot out/demo.png\n"
        "expect-exit 0";
    std::vector<orvx::script::Step> steps;
    std::string error;
    ASSERT_TRUE(orvx::script::ParseScript(text, steps, error)) << error;
    ASSERT_EQ(steps.size(), 14u);

    EXPECT_EQ(steps[0].op, Op::Timeout);
    EXPECT_EQ(steps[0].num[0], 5000);
    EXPECT_EQ(steps[0].line, 2);

    EXPECT_EQ(steps[1].op, Op::WaitWindow);
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[1].text, "TForm");
    EXPECT_TRUE(steps[1].hasText2);
    EXPECT_EQ(steps[1].text2, "Hello there");
    EXPECT_EQ(steps[1].source, "wait-window TForm \"Hello there\"");
    EXPECT_FALSE(steps[2].hasText2);

    EXPECT_EQ(steps[3].op, Op::ExpectWidth);
    EXPECT_EQ(steps[3].num[0], 370);
    EXPECT_EQ(steps[3].source, "expect-width 370");

    EXPECT_FALSE(steps[4].byId);
    EXPECT_EQ(steps[4].text, "Button");
    EXPECT_TRUE(steps[5].byId);
    EXPECT_EQ(steps[5].num[0], 1001);
    EXPECT_EQ(steps[6].op, Op::Press);
    EXPECT_TRUE(steps[6].byId);
    EXPECT_EQ(steps[6].num[0], 7);
    EXPECT_EQ(steps[7].op, Op::Key);
    EXPECT_EQ(steps[7].num[0], 0x1B);

    EXPECT_EQ(steps[8].op, Op::Send);
    EXPECT_EQ(steps[8].num[0], WM_APP + 3);
    EXPECT_EQ(steps[8].num[1], 1);
    EXPECT_EQ(steps[8].num[2], -2);
    EXPECT_EQ(steps[9].op, Op::Post);
    EXPECT_EQ(steps[9].num[1], SC_CLOSE);
    EXPECT_EQ(steps[9].num[2], 0);  // left out: 0

    EXPECT_EQ(steps[10].op, Op::AnswerBox);
    EXPECT_EQ(steps[10].text, "Orvalis");
    EXPECT_EQ(steps[10].num[0], IDNO);
    EXPECT_EQ(steps[11].op, Op::ExpectBox);
    EXPECT_EQ(steps[11].text2, "Quit ?");
    EXPECT_EQ(steps[12].text, "out/demo.png");
    EXPECT_EQ(steps[13].op, Op::ExpectExit);
    EXPECT_EQ(steps[13].line, 16);
}

TEST(ScriptParse, ButtonAndPixelSteps) {
    const std::string text =
        "child-class TBitBtn\n"
        "press-right\n"
        "press-right 1001\n"
        "expect-pixel 7 15 0x800000\n"
        "expect-color-run 26 0 75 45 0x0000FF 12\n"
        "expect-no-color-run 0 0 24 45 0xFF00FF 1\n"
        "remember-pixels\n"
        "expect-same-pixels\n"
        "screenshot-window shots/form.png\n";
    std::vector<orvx::script::Step> steps;
    std::string error;
    ASSERT_TRUE(orvx::script::ParseScript(text, steps, error)) << error;
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].op, Op::ChildClass);
    EXPECT_EQ(steps[0].text, "TBitBtn");
    EXPECT_EQ(steps[1].op, Op::PressRight);
    EXPECT_FALSE(steps[1].hasText);
    EXPECT_TRUE(steps[2].byId);
    EXPECT_EQ(steps[2].num[0], 1001);
    EXPECT_EQ(steps[3].op, Op::ExpectPixel);
    EXPECT_EQ(steps[3].num[0], 7);
    EXPECT_EQ(steps[3].num[1], 15);
    EXPECT_EQ(steps[3].num[2], 0x800000);
    EXPECT_EQ(steps[4].op, Op::ExpectColorRun);
    const long long run[6] = {26, 0, 75, 45, 0xFF, 12};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(steps[4].num[i], run[i]) << i;
    EXPECT_EQ(steps[5].op, Op::ExpectNoColorRun);
    EXPECT_EQ(steps[5].num[4], 0xFF00FF);
    EXPECT_EQ(steps[6].op, Op::RememberPixels);
    EXPECT_EQ(steps[7].op, Op::ExpectSamePixels);
    EXPECT_EQ(steps[8].op, Op::ScreenshotWindow);
    EXPECT_EQ(steps[8].text, "shots/form.png");
}

TEST(ScriptParse, RejectsBadLinesNamingThem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"close\nfrobnicate 3\n", "line 2: unknown step 'frobnicate'"},
        {"wait-window\n", "line 1: wrong number of arguments for wait-window"},
        {"wait-window A b c\n", "line 1: wrong number of arguments for wait-window"},
        {"close now\n", "line 1: wrong number of arguments for close"},
        {"send WM_APP 1 2 3\n", "line 1: wrong number of arguments for send"},
        {"expect-width wide\n", "line 1: 'wide' is not a number"},
        {"expect-width -5\n", "line 1: '-5' is not a number"},
        {"sleep 0x\n", "line 1: '0x' is not a number"},
        {"send WM_BOGUS\n", "line 1: 'WM_BOGUS' is not a number or a known name"},
        {"answer-box Orvalis YES\n", "line 1: 'YES' is not a number or a known name"},
        {"key\n", "line 1: wrong number of arguments for key"},
        {"key ESCAPADE\n", "line 1: 'ESCAPADE' is not a key, a chord such as alt+F4 or a known name"},
        {"key hyper+x\n", "line 1: 'hyper+x' is not a key, a chord such as alt+F4 or a known name"},
        {"type\n", "line 1: wrong number of arguments for type"},
        {"type \"\"\n", "line 1: type needs some text"},
        {"\n\nexpect-caption \"open\n", "line 3: unterminated quote"},
        {"expect-exit 0\nclose\n", "line 2: no step may follow expect-exit"},
        {"expect-exit 256\n", "line 1: an exit status is 0 to 255"},
        {"expect-color-run 0 0 75 45 0xFF\n", "line 1: wrong number of arguments for expect-color-run"},
        {"expect-pixel 1 2\n", "line 1: wrong number of arguments for expect-pixel"},
        {"child-class\n", "line 1: wrong number of arguments for child-class"},
        {"remember-pixels now\n", "line 1: wrong number of arguments for remember-pixels"},
        {"drag 10 20 30\n", "line 1: wrong number of arguments for drag"},
        {"drag 10 20 30 far\n", "line 1: 'far' is not a number or a known name"},
    };
    for (const Case& c : cases) {
        std::vector<orvx::script::Step> steps;
        std::string error;
        EXPECT_FALSE(orvx::script::ParseScript(c.text, steps, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ScriptParse, SkipsAByteOrderMark) {
    std::vector<orvx::script::Step> steps;
    std::string error;
    ASSERT_TRUE(
        orvx::script::ParseScript("\xEF\xBB\xBF"
                                  "timeout 5\r\nclose\r\n",
                                  steps, error))
        << error;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].op, Op::Timeout);
    EXPECT_EQ(steps[0].source, "timeout 5");
    EXPECT_EQ(steps[1].line, 2);
    // Only at the start: elsewhere the bytes are part of a word.
    EXPECT_FALSE(
        orvx::script::ParseScript("close\n\xEF\xBB\xBF"
                                  "close\n",
                                  steps, error));
}

// The line a step reports is the line as written up to its comment: a '#'
// inside quotes, after an escaped quote or an escaped backslash, is text.
TEST(ScriptParse, KeepsEachLineAsWrittenWithoutItsComment) {
    struct Case {
        const char* line;
        const char* source;
        const char* text;
    };
    const Case cases[] = {
        {"  expect-caption \"a # b\"   # the rest \r", "expect-caption \"a # b\"", "a # b"},
        {"expect-caption \"say \\\"#\\\" ok\"#x", "expect-caption \"say \\\"#\\\" ok\"", "say \"#\" ok"},
        {"\texpect-caption \"C:\\\\\"#dir", "expect-caption \"C:\\\\\"", "C:\\"},
        {"expect-caption \"a\\#b\" # c", "expect-caption \"a\\#b\"", "a\\#b"},
        {"wait-window x\"y # z\" # c", "wait-window x\"y # z\"", "x"},
        {"click Press#comment", "click Press", "Press"},
    };
    for (const Case& c : cases) {
        std::vector<orvx::script::Step> steps;
        std::string error;
        ASSERT_TRUE(orvx::script::ParseScript(c.line, steps, error)) << c.line << ": " << error;
        ASSERT_EQ(steps.size(), 1u) << c.line;
        EXPECT_EQ(steps[0].source, c.source) << c.line;
        EXPECT_EQ(steps[0].text, c.text) << c.line;
    }
}

TEST(ScriptParse, EmptyScriptHasNoSteps) {
    std::vector<orvx::script::Step> steps(1);
    std::string error;
    EXPECT_TRUE(orvx::script::ParseScript("", steps, error));
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(orvx::script::ParseScript("# nothing\n\n   \n", steps, error));
    EXPECT_TRUE(steps.empty());
}

}  // namespace
