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
    const char* name;
    long long value;
};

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

enum class Arg { Number, Text, Value };

// The shape of each step: its name, the kinds of its required arguments
// and how many of the trailing ones may be left out.
struct StepShape {
    const char* name;
    Op op;
    int required;
    int optional;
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
    {"key", Op::Key, 1, 0, {Arg::Value}},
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

bool ParseInteger(const std::string& word, long long& value) {
    if (word.empty()) return false;
    const char* begin = word.c_str();
    char* end = nullptr;
    errno = 0;
    const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    long long parsed = hex ? static_cast<long long>(std::strtoull(begin + 2, &end, 16)) : std::strtoll(begin, &end, 10);
    if (errno != 0 || end == begin || *end != '\0' || (hex && end == begin + 2)) return false;
    value = parsed;
    return true;
}

std::string LineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

}  // namespace

bool ExpandEnvironment(const std::string& word, std::string& expanded, std::string& error) {
    expanded.clear();
    size_t i = 0;
    while (i < word.size()) {
        if (word.compare(i, 2, "${") != 0) {
            expanded += word[i++];
            continue;
        }
        const size_t close = word.find('}', i + 2);
        if (close == std::string::npos) {
            error = "unterminated ${";
            return false;
        }
        const std::string inside = word.substr(i + 2, close - i - 2);
        const size_t dash = inside.find(":-");
        const std::string name = inside.substr(0, dash);
        if (name.empty()) {
            error = "empty variable name in ${}";
            return false;
        }
        const char* value = std::getenv(name.c_str());
        if (value && *value) expanded += value;
        else if (dash != std::string::npos) expanded += inside.substr(dash + 2);
        i = close + 1;
    }
    return true;
}

bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
            words.push_back(word);
        } else {
            size_t start = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '\n' && line[i] != '"' &&
                   line[i] != '#')
                ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return true;
}

// One number or name, without '|'.
static bool ParseSingleValue(const std::string& word, long long& value) {
    if (ParseInteger(word, value)) return true;
    // NAME, NAME+N or NAME-N.
    size_t sign = word.find_first_of("+-");
    std::string name = word.substr(0, sign);
    long long offset = 0;
    if (sign != std::string::npos) {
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

bool ParseScript(const std::string& text, std::vector<Step>& steps, std::string& error) {
    steps.clear();
    int lineNumber = 0;
    // A UTF-8 byte order mark, as some Windows editors write, is no step.
    size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;

        std::vector<std::string> words;
        std::string wordError;
        if (!SplitWords(line, words, wordError)) {
            error = LineError(lineNumber, wordError);
            return false;
        }
        if (words.empty()) continue;
        for (std::string& word : words) {
            std::string expanded;
            if (!ExpandEnvironment(word, expanded, wordError)) {
                error = LineError(lineNumber, wordError);
                return false;
            }
            word = expanded;
        }
        if (!steps.empty() && steps.back().op == Op::ExpectExit) {
            error = LineError(lineNumber, "no step may follow expect-exit");
            return false;
        }

        const StepShape* shape = nullptr;
        for (const StepShape& candidate : kShapes) {
            if (words[0] == candidate.name) {
                shape = &candidate;
                break;
            }
        }
        if (!shape) {
            error = LineError(lineNumber, "unknown step '" + words[0] + "'");
            return false;
        }
        const int given = static_cast<int>(words.size()) - 1;
        if (given < shape->required || given > shape->required + shape->optional) {
            error = LineError(lineNumber, "wrong number of arguments for " + words[0]);
            return false;
        }

        Step step;
        step.op = shape->op;
        step.line = lineNumber;
        // The line as written, without comment and surrounding blanks.
        size_t first = line.find_first_not_of(" \t\r");
        size_t hash = std::string::npos;
        bool quoted = false;
        for (size_t k = 0; k < line.size(); ++k) {
            if (line[k] == '\\' && quoted && k + 1 < line.size()) {
                ++k;
            } else if (line[k] == '"') {
                quoted = !quoted;
            } else if (line[k] == '#' && !quoted) {
                hash = k;
                break;
            }
        }
        std::string source = line.substr(first, hash == std::string::npos ? std::string::npos : hash - first);
        source.erase(source.find_last_not_of(" \t\r") + 1);
        step.source = source;

        int texts = 0;
        int numbers = 0;
        for (int a = 0; a < given; ++a) {
            const std::string& word = words[a + 1];
            switch (shape->kinds[a]) {
            case Arg::Text:
                if (texts++ == 0) {
                    step.text = word;
                    step.hasText = true;
                } else {
                    step.text2 = word;
                    step.hasText2 = true;
                }
                break;
            case Arg::Number: {
                long long value = 0;
                if (!ParseInteger(word, value) || value < 0 || value > 0x7fffffffLL) {
                    error = LineError(lineNumber, "'" + word + "' is not a number");
                    return false;
                }
                step.num[numbers++] = value;
                break;
            }
            case Arg::Value: {
                long long value = 0;
                if (!ParseValue(word, value)) {
                    error = LineError(lineNumber, "'" + word + "' is not a number or a known name");
                    return false;
                }
                step.num[numbers++] = value;
                break;
            }
            }
        }
        if (step.op == Op::Click || step.op == Op::Press || step.op == Op::PressRight || step.op == Op::Hover ||
            step.op == Op::Child) {
            long long id = 0;
            if (step.hasText && ParseInteger(step.text, id) && id >= 0 && id <= 0xffff) {
                step.byId = true;
                step.num[0] = id;
            }
        }
        if (step.op == Op::OpenMenu) step.captions.assign(words.begin() + 1, words.end());
        if (step.op == Op::ExpectMenuItem && step.hasText2 && step.text2 != "checked" && step.text2 != "unchecked" &&
            step.text2 != "radio" && step.text2 != "grayed" && step.text2 != "enabled") {
            error = LineError(lineNumber, "'" + step.text2 + "' is not checked, unchecked, radio, grayed or enabled");
            return false;
        }
        if (step.op == Op::ExpectExit && step.num[0] > 255) {
            error = LineError(lineNumber, "an exit status is 0 to 255");
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

}  // namespace orvx::script
