// Parsing of session scripts: words, values and the table of steps.
#include "script.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace orvx::script {
namespace {

// Names a script may use for numbers: the documented values of the window
// messages, system commands, virtual keys and dialog button ids that a
// session typically sends.
struct NamedValue {
    // Matched exactly and with case. Entries of kKeyNames must be lower case, because
    // ParseChordKey lowers the word before it compares.
    const char* name;
    long long value;
};

// Searched from the top by ParseSingleValue, after ParseValue has cut the word at '|' and the name
// has been cut at its first '+' or '-'. A name holding one of those characters could never match.
constexpr NamedValue kNamedValues[] = {
    {"WM_NULL", 0x0000},
    {"WM_CLOSE", 0x0010},
    {"WM_QUIT", 0x0012},
    {"WM_KEYDOWN", 0x0100},
    {"WM_KEYUP", 0x0101},
    {"WM_CHAR", 0x0102},
    {"WM_COMMAND", 0x0111},
    {"WM_SYSCOMMAND", 0x0112},
    {"WM_TIMER", 0x0113},
    {"WM_MOUSEMOVE", 0x0200},
    {"WM_LBUTTONDOWN", 0x0201},
    {"WM_LBUTTONUP", 0x0202},
    {"WM_RBUTTONDOWN", 0x0204},
    {"WM_RBUTTONUP", 0x0205},
    {"WM_USER", 0x0400},
    {"WM_APP", 0x8000},
    {"BM_CLICK", 0x00F5},
    {"BN_CLICKED", 0},
    {"SC_MINIMIZE", 0xF020},
    {"SC_MAXIMIZE", 0xF030},
    {"SC_CLOSE", 0xF060},
    {"SC_RESTORE", 0xF120},
    {"IDOK", 1},
    {"IDCANCEL", 2},
    {"IDABORT", 3},
    {"IDRETRY", 4},
    {"IDIGNORE", 5},
    {"IDYES", 6},
    {"IDNO", 7},
    {"VK_RETURN", 0x0D},
    {"VK_ESCAPE", 0x1B},
    {"VK_SPACE", 0x20},
    {"VK_TAB", 0x09},
    {"VK_LEFT", 0x25},
    {"VK_UP", 0x26},
    {"VK_RIGHT", 0x27},
    {"VK_DOWN", 0x28},
    {"MK_LBUTTON", 0x0001},
    // Window styles and extended styles, for expect-style and expect-exstyle.
    {"WS_POPUP", 0x80000000LL},
    {"WS_CHILD", 0x40000000},
    {"WS_MINIMIZE", 0x20000000},
    {"WS_VISIBLE", 0x10000000},
    {"WS_DISABLED", 0x08000000},
    {"WS_CLIPSIBLINGS", 0x04000000},
    {"WS_CLIPCHILDREN", 0x02000000},
    {"WS_MAXIMIZE", 0x01000000},
    {"WS_CAPTION", 0x00C00000},
    {"WS_BORDER", 0x00800000},
    {"WS_DLGFRAME", 0x00400000},
    {"WS_VSCROLL", 0x00200000},
    {"WS_HSCROLL", 0x00100000},
    {"WS_SYSMENU", 0x00080000},
    {"WS_THICKFRAME", 0x00040000},
    {"WS_MINIMIZEBOX", 0x00020000},
    {"WS_MAXIMIZEBOX", 0x00010000},
    {"WS_OVERLAPPEDWINDOW", 0x00CF0000},
    {"DS_MODALFRAME", 0x00000080},
    {"WS_EX_DLGMODALFRAME", 0x00000001},
    {"WS_EX_TOPMOST", 0x00000008},
    {"WS_EX_TOOLWINDOW", 0x00000080},
    {"WS_EX_WINDOWEDGE", 0x00000100},
    {"WS_EX_CLIENTEDGE", 0x00000200},
    {"WS_EX_CONTROLPARENT", 0x00010000},
    {"WS_EX_LAYERED", 0x00080000},
};

// Number takes only a plain integer from 0 to 0x7fffffff; Value goes through ParseValue, so it
// also takes names, offsets, '|' and negative numbers.
enum class Arg { Number, Text, Value };

// The shape of each step: its name, the kinds of its required arguments
// and how many of the trailing ones may be left out.
struct StepShape {
    const char* name;
    Op op;
    // ParseLine accepts from `required` to `required + optional` arguments: send, with 1 and 2,
    // takes one, two or three values.
    int required;
    int optional;
    // Indexed by argument position with no check of its own, so `required + optional` must not
    // exceed 6. An entry left out of the initialiser becomes Arg::Number, the first enumerator, so
    // each optional argument needs its kind written too.
    Arg kinds[6];
};

constexpr StepShape kShapes[] = {
    {"timeout", Op::Timeout, 1, 0, {Arg::Number}},
    {"sleep", Op::Sleep, 1, 0, {Arg::Number}},
    {"wait-window", Op::WaitWindow, 1, 1, {Arg::Text, Arg::Text}},
    {"expect-width", Op::ExpectWidth, 1, 0, {Arg::Number}},
    {"expect-height", Op::ExpectHeight, 1, 0, {Arg::Number}},
    {"expect-client-width", Op::ExpectClientWidth, 1, 0, {Arg::Number}},
    {"expect-client-height", Op::ExpectClientHeight, 1, 0, {Arg::Number}},
    {"expect-caption", Op::ExpectCaption, 1, 0, {Arg::Text}},
    {"expect-visible", Op::ExpectVisible, 0, 0, {}},
    {"expect-style", Op::ExpectStyle, 2, 0, {Arg::Value, Arg::Value}},
    {"expect-exstyle", Op::ExpectExStyle, 2, 0, {Arg::Value, Arg::Value}},
    {"expect-centered", Op::ExpectCentered, 0, 0, {}},
    {"expect-position", Op::ExpectPosition, 2, 0, {Arg::Value, Arg::Value}},
    {"child", Op::Child, 1, 0, {Arg::Text}},
    {"expect-focus", Op::ExpectFocus, 0, 0, {}},
    {"wait-gone", Op::WaitGone, 0, 0, {}},
    {"click", Op::Click, 1, 0, {Arg::Text}},
    {"child-class", Op::ChildClass, 1, 0, {Arg::Text}},
    {"press", Op::Press, 0, 1, {Arg::Text}},
    {"press-right", Op::PressRight, 0, 1, {Arg::Text}},
    {"hover", Op::Hover, 0, 1, {Arg::Text}},
    {"drag", Op::Drag, 4, 0, {Arg::Value, Arg::Value, Arg::Value, Arg::Value}},
    {"key", Op::Key, 1, 0, {Arg::Text}},
    {"type", Op::Type, 1, 0, {Arg::Text}},
    {"close", Op::Close, 0, 0, {}},
    {"send", Op::Send, 1, 2, {Arg::Value, Arg::Value, Arg::Value}},
    {"post", Op::Post, 1, 2, {Arg::Value, Arg::Value, Arg::Value}},
    {"expect-box", Op::ExpectBox, 2, 0, {Arg::Text, Arg::Text}},
    {"answer-box", Op::AnswerBox, 2, 0, {Arg::Text, Arg::Value}},
    {"wait-box-gone", Op::WaitBoxGone, 1, 0, {Arg::Text}},
    {"screenshot", Op::Screenshot, 1, 0, {Arg::Text}},
    {"screenshot-window", Op::ScreenshotWindow, 1, 0, {Arg::Text}},
    {"expect-pixel", Op::ExpectPixel, 3, 0, {Arg::Value, Arg::Value, Arg::Value}},
    {"expect-color-run",
     Op::ExpectColorRun,
     6,
     0,
     {Arg::Value, Arg::Value, Arg::Value, Arg::Value, Arg::Value, Arg::Value}},
    {"expect-no-color-run",
     Op::ExpectNoColorRun,
     6,
     0,
     {Arg::Value, Arg::Value, Arg::Value, Arg::Value, Arg::Value, Arg::Value}},
    {"remember-pixels", Op::RememberPixels, 0, 0, {}},
    {"expect-same-pixels", Op::ExpectSamePixels, 0, 0, {}},
    {"open-menu", Op::OpenMenu, 1, 5, {Arg::Text, Arg::Text, Arg::Text, Arg::Text, Arg::Text, Arg::Text}},
    {"choose-menu", Op::ChooseMenu, 1, 0, {Arg::Text}},
    {"expect-menu-item", Op::ExpectMenuItem, 1, 1, {Arg::Text, Arg::Text}},
    {"expect-menu-closed", Op::ExpectMenuClosed, 0, 0, {}},
    {"expect-exit", Op::ExpectExit, 1, 0, {Arg::Number}},
};

// Reads a word that is a number from end to end, in decimal or with 0x in hex; "0x1F" gives 31,
// and "010" gives 10 because a leading zero does not mean octal. `value` is left alone on failure,
// which lets callers try another reading.
bool ParseInteger(const std::string& word, long long& value) {
    if (word.empty()) return false;
    const char* begin = word.c_str();
    char* end = nullptr;
    // The strto functions set errno on overflow but do not clear it on success, so a stale error
    // would make a good number fail below.
    errno = 0;
    // A bare "0x" is too short to count as hex; the decimal reading then stops at the 'x' and the
    // word is refused.
    const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    long long parsed = hex ? static_cast<long long>(std::strtoull(begin + 2, &end, 16)) : std::strtoll(begin, &end, 10);
    // Refuses overflow, a word without digits and anything left after the digits, as in "12ab".
    if (errno != 0 || end == begin || *end != '\0' || (hex && end == begin + 2)) return false;
    value = parsed;
    return true;
}

std::string LineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// The carriage return counts as blank so that a line ending in CR LF does not carry it into its
// last word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A word in double quotes, from the opening quote at line[i]; `i` ends past
// the closing one. \" and \\ stand for " and \, any other backslash for
// itself. False when the line ends before the quote closes.
bool ReadQuotedWord(const std::string& line, size_t& i, std::string& word) {
    // Starts by stepping over the opening quote. A path such as "C:\temp" keeps its backslash,
    // since only a quote or another backslash can be escaped.
    for (++i; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            // Takes the escaped character here and moves past it, so an escaped quote never
            // reaches the test for the closing one.
            word += line[++i];
        } else if (line[i] == '"') {
            ++i;
            return true;
        } else {
            word += line[i];
        }
    }
    return false;
}

// The one scanner of a line's quotes: splits it into words as SplitWords
// says and sets `commentAt` to where its comment begins (the line's length
// when it has none).
bool ScanLine(const std::string& line, std::vector<std::string>& words, size_t& commentAt, std::string& error) {
    words.clear();
    commentAt = line.size();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        const char c = line[i];
        if (IsBlank(c)) {
            ++i;
        } else if (c == '#') {
            // An unquoted word also stops at '#', so `sleep 5#x` gives the words sleep and 5.
            // Within quotes the character is ordinary text.
            commentAt = i;
            break;
        } else if (c == '"') {
            std::string word;
            if (!ReadQuotedWord(line, i, word)) {
                error = "unterminated quote";
                return false;
            }
            // Pushed even when empty, so "" is an argument that counts.
            words.push_back(word);
        } else {
            // The character here is no blank, quote or '#', so the inner loop takes at least one
            // and the outer loop moves on. A quote ends the word too: `a"b"` becomes two words.
            size_t start = i;
            while (i < n && !IsBlank(line[i]) && line[i] != '"' && line[i] != '#') ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return true;
}

}  // namespace

// Replaces ${NAME} and ${NAME:-default}. With DIR unset, `${DIR:-/tmp}/a.png` becomes
// `/tmp/a.png`. Inserted text is not scanned again, so a value that itself contains ${ stays as it
// is.
bool ExpandEnvironment(const std::string& word, std::string& expanded, std::string& error) {
    expanded.clear();
    size_t i = 0;
    while (i < word.size()) {
        // A '$' without a brace after it is copied as text.
        if (word.compare(i, 2, "${") != 0) {
            expanded += word[i++];
            continue;
        }
        // The first closing brace ends the variable, so a default can hold neither a '}' nor a
        // nested variable.
        const size_t close = word.find('}', i + 2);
        if (close == std::string::npos) {
            error = "unterminated ${";
            return false;
        }
        const std::string inside = word.substr(i + 2, close - i - 2);
        const size_t dash = inside.find(":-");
        // Without ":-", `dash` is npos and the whole inside is the name.
        const std::string name = inside.substr(0, dash);
        if (name.empty()) {
            error = "empty variable name in ${}";
            return false;
        }
        const char* value = std::getenv(name.c_str());
        // A variable that is set but empty is treated like an unset one and gives way to the
        // default. With no default, either expands to nothing and is not an error.
        if (value && *value) expanded += value;
        else if (dash != std::string::npos) expanded += inside.substr(dash + 2);
        i = close + 1;
    }
    return true;
}

bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    size_t commentAt = 0;
    return ScanLine(line, words, commentAt, error);
}

// One number or name, without '|'.
static bool ParseSingleValue(const std::string& word, long long& value) {
    // Plain numbers come first, so that the sign of "-5" is not taken for the one between a name
    // and its offset.
    if (ParseInteger(word, value)) return true;
    // NAME, NAME+N or NAME-N.
    size_t sign = word.find_first_of("+-");
    std::string name = word.substr(0, sign);
    long long offset = 0;
    if (sign != std::string::npos) {
        // ParseInteger would accept a sign of its own, so a second one, as in WM_USER+-1, is
        // refused here. The offset may be hex: WM_USER+0x10 gives 0x410.
        if (!ParseInteger(word.substr(sign + 1), offset) || word[sign + 1] == '-' || word[sign + 1] == '+')
            return false;
        if (word[sign] == '-') offset = -offset;
    }
    for (const NamedValue& named : kNamedValues) {
        if (name == named.name) {
            value = named.value + offset;
            return true;
        }
    }
    return false;
}

// Joins the parts between '|' with a bitwise or: WS_CAPTION|WS_SYSMENU gives 0x00C80000. An empty
// part, as after a trailing '|', makes the whole word fail, and `value` is written only once every
// part has been read.
bool ParseValue(const std::string& word, long long& value) {
    long long combined = 0;
    size_t start = 0;
    for (;;) {
        size_t bar = word.find('|', start);
        long long part = 0;
        if (!ParseSingleValue(word.substr(start, bar == std::string::npos ? bar : bar - start), part)) return false;
        combined |= part;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    value = combined;
    return true;
}

namespace {

// Key names of chords, lower case, with their virtual keys.
constexpr NamedValue kKeyNames[] = {
    {"tab", 0x09},       {"enter", 0x0D},    {"return", 0x0D}, {"escape", 0x1B}, {"esc", 0x1B},   {"space", 0x20},
    {"backspace", 0x08}, {"delete", 0x2E},   {"del", 0x2E},    {"insert", 0x2D}, {"home", 0x24},  {"end", 0x23},
    {"pageup", 0x21},    {"pagedown", 0x22}, {"left", 0x25},   {"up", 0x26},     {"right", 0x27}, {"down", 0x28},
};

// Changes ASCII letters only, independent of the locale.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The key part of a chord (after its modifiers).
bool ParseChordKey(const std::string& word, long long& vk) {
    const std::string name = Lower(word);
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
        // The virtual keys of letters are their upper-case ASCII codes and those of digits their
        // own codes, so 'f' gives 0x46.
        vk = name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0];
        return true;
    }
    long long number = 0;
    // The checks on name[1] turn away "f01", "f0x4" and "f+4", which ParseInteger would read as
    // numbers. For "f4" the result is 0x70 + 4 - 1 = 0x73.
    if (name.size() >= 2 && name[0] == 'f' && ParseInteger(name.substr(1), number) && number >= 1 && number <= 24 &&
        name[1] != '0' && name[1] != '+') {
        vk = 0x70 + number - 1;  // VK_F1 ...
        return true;
    }
    for (const NamedValue& key : kKeyNames)
        if (name == key.name) {
            vk = key.value;
            return true;
        }
    // Passes on the word as written, not its lower-case copy, because names such as VK_TAB match
    // with case.
    return ParseValue(word, vk) && vk > 0 && vk < 0xFF;
}

}  // namespace

// Reads a single value or a chord. Ctrl+Shift+F4 is no value, so the loop takes "Ctrl" and "Shift"
// into `modifiers` and leaves F4, giving 0x73. The modifiers must come first; an unknown one fails
// the whole word.
bool ParseKey(const std::string& word, long long& vk, long long& modifiers) {
    modifiers = 0;
    // Must come before the split at '+', so that VK_LEFT+1 is read as a name with an offset. A
    // word that reads as a value but is out of range fails here and is not tried as a chord.
    if (ParseValue(word, vk)) return vk > 0 && vk < 0xFF;
    size_t start = 0;
    for (;;) {
        const size_t plus = word.find('+', start);
        // The key is the last part; a '+' at the very end is the key itself.
        if (plus == std::string::npos || plus + 1 == word.size())
            return start < word.size() && ParseChordKey(word.substr(start), vk);
        const std::string modifier = Lower(word.substr(start, plus - start));
        if (modifier == "alt") modifiers |= kAlt;
        else if (modifier == "ctrl" || modifier == "control") modifiers |= kCtrl;
        else if (modifier == "shift") modifiers |= kShift;
        else return false;
        start = plus + 1;
    }
}

namespace {

// The lines of a script, without their line ends; a UTF-8 byte order mark,
// as some Windows editors write, is no part of the first.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // With `<=`, a text that is empty or ends in a newline yields one last empty line, which
    // ParseLine skips. The loop still ends, since `pos` becomes size + 1 after the last line.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

// A line's words with the environment expanded into them, and the line as
// written, without its comment and the blanks around it, for the report.
bool ReadWords(const std::string& line, std::vector<std::string>& words, std::string& source, std::string& error) {
    size_t commentAt = 0;
    if (!ScanLine(line, words, commentAt, error)) return false;
    // Expansion comes after splitting, so blanks, quotes or '#' in a variable's value neither
    // split a word nor start a comment. It covers quoted words and the step name too.
    for (std::string& word : words) {
        std::string expanded;
        if (!ExpandEnvironment(word, expanded, error)) return false;
        word = expanded;
    }
    // Cuts where the scanner found the comment, so a '#' in quotes stays. `  sleep 5  # wait` is
    // reported as `sleep 5`, and variables appear unexpanded.
    const std::string code = line.substr(0, commentAt);
    const size_t first = code.find_first_not_of(" \t\r");
    source =
        first == std::string::npos ? std::string() : code.substr(first, code.find_last_not_of(" \t\r") + 1 - first);
    return true;
}

// The result points into the static table and stays valid; null means no step has that name.
const StepShape* FindShape(const std::string& name) {
    for (const StepShape& shape : kShapes)
        if (name == shape.name) return &shape;
    return nullptr;
}

// The step's arguments, each read as its shape says: texts into `text` and
// `text2`, numbers and values into `num` in their order.
bool ReadArguments(const StepShape& shape, const std::vector<std::string>& words, Step& step, std::string& error) {
    int texts = 0;
    int numbers = 0;
    for (size_t a = 1; a < words.size(); ++a) {
        const std::string& word = words[a];
        // Stays within `kinds` because ParseLine has checked the number of words against the
        // shape.
        switch (shape.kinds[a - 1]) {
        case Arg::Text:
            if (texts++ == 0) {
                step.text = word;
                step.hasText = true;
            } else {
                // A third or later text overwrites this one. Only open-menu takes that many, and
                // FinishStep copies its captions from the words instead.
                step.text2 = word;
                step.hasText2 = true;
            }
            break;
        case Arg::Number: {
            long long value = 0;
            if (!ParseInteger(word, value) || value < 0 || value > 0x7fffffffLL) {
                error = "'" + word + "' is not a number";
                return false;
            }
            step.num[numbers++] = value;
            break;
        }
        case Arg::Value: {
            long long value = 0;
            if (!ParseValue(word, value)) {
                error = "'" + word + "' is not a number or a known name";
                return false;
            }
            // Numbers are packed in their own order, not by argument position: the value of
            // answer-box is its second argument but lands in num[0]. The color-run steps fill six
            // entries.
            step.num[numbers++] = value;
            break;
        }
        }
    }
    return true;
}

// What single steps make of their arguments beyond their kinds: a window
// named by control id, the captions of open-menu, the state names of
// expect-menu-item, the range of an exit status.
bool FinishStep(const std::vector<std::string>& words, Step& step, std::string& error) {
    if (step.op == Op::Click || step.op == Op::Press || step.op == Op::PressRight || step.op == Op::Hover ||
        step.op == Op::Child) {
        long long id = 0;
        // The argument of press, press-right and hover may be missing, hence hasText. Quotes are
        // gone by now, so "7" in quotes also means control id 7, while 70000 is above the limit
        // and stays a text.
        if (step.hasText && ParseInteger(step.text, id) && id >= 0 && id <= 0xffff) {
            step.byId = true;
            step.num[0] = id;
        }
    }
    // The step has only a text argument, so both number slots are free: num[0] gets the virtual
    // key and num[1] the modifiers.
    if (step.op == Op::Key && !ParseKey(step.text, step.num[0], step.num[1])) {
        error = "'" + step.text + "' is not a key, a chord such as alt+F4 or a known name";
        return false;
    }
    // An empty word can come from "" or from an unset variable, and it passes the argument count.
    if (step.op == Op::Type && step.text.empty()) {
        error = "type needs some text";
        return false;
    }
    // The shape demands at least one argument, so RunMenuStep can read captions[0] without a
    // check.
    if (step.op == Op::OpenMenu) step.captions.assign(words.begin() + 1, words.end());
    // StateMismatch treats a word it does not know as "enabled", so a misspelt state has to be
    // stopped here. A new state needs adding in both places.
    if (step.op == Op::ExpectMenuItem && step.hasText2 && step.text2 != "checked" && step.text2 != "unchecked" &&
        step.text2 != "radio" && step.text2 != "grayed" && step.text2 != "enabled") {
        error = "'" + step.text2 + "' is not checked, unchecked, radio, grayed or enabled";
        return false;
    }
    // ReadArguments has already refused negative numbers, so only the upper end needs a check.
    if (step.op == Op::ExpectExit && step.num[0] > 255) {
        error = "an exit status is 0 to 255";
        return false;
    }
    return true;
}

// One line of the script: nothing for a blank or comment line, else the
// step it writes, after the steps before it.
bool ParseLine(const std::string& line, int lineNumber, std::vector<Step>& steps, std::string& error) {
    std::vector<std::string> words;
    std::string source;
    if (!ReadWords(line, words, source, error)) return false;
    // Returns before the expect-exit test, so blank and comment lines may still follow that step.
    if (words.empty()) return true;
    if (!steps.empty() && steps.back().op == Op::ExpectExit) {
        error = "no step may follow expect-exit";
        return false;
    }
    const StepShape* shape = FindShape(words[0]);
    if (!shape) {
        error = "unknown step '" + words[0] + "'";
        return false;
    }
    const int given = static_cast<int>(words.size()) - 1;
    // Also what keeps ReadArguments inside the shape's `kinds`.
    if (given < shape->required || given > shape->required + shape->optional) {
        error = "wrong number of arguments for " + words[0];
        return false;
    }
    Step step;
    step.op = shape->op;
    step.line = lineNumber;
    step.source = source;
    // The order matters: FinishStep works on the texts and numbers that ReadArguments stored. The
    // step joins the list only when both succeed.
    if (!ReadArguments(*shape, words, step, error) || !FinishStep(words, step, error)) return false;
    steps.push_back(step);
    return true;
}

}  // namespace

// Stops at the first bad line and puts its number in `error`; the steps read before it remain in
// `steps`, so the caller must go by the result. An empty script succeeds with no steps.
bool ParseScript(const std::string& text, std::vector<Step>& steps, std::string& error) {
    steps.clear();
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Counts from 1 and includes blank and comment lines, so it matches what an editor shows.
        const int lineNumber = static_cast<int>(i) + 1;
        std::string why;
        if (!ParseLine(lines[i], lineNumber, steps, why)) {
            error = LineError(lineNumber, why);
            return false;
        }
    }
    return true;
}

}  // namespace orvx::script
