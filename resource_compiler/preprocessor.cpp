// The preprocessor (see preprocessor.h) and the tokenizer under it.
#include "resource_compiler/preprocessor.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "resource_compiler/expression.h"
#include "resource_compiler/text.h"

namespace orvx::resource_compiler {

// Throws and so never returns; callers depend on that and go on as if the tested condition held.
// The file and line of the token become the place main prints.
void Fail(const Token& at, const std::string& message) { throw ScriptError{at.file, at.line, message}; }

namespace {

// The cast matters for bytes from 0x80 up: where char is signed they would be negative, which
// isalpha and isalnum do not allow.
bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// One escape sequence after the backslash at s[i]; returns the character
// and moves i past it.
unsigned Escape(const std::string& s, std::size_t& i) {
    char c = s[i++];
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'v':
        return '\v';
    case 'x': {
        unsigned v = 0;
        int digits = 0;
        // Takes at most four digits, enough for one UTF-16 unit. Setting bit 0x20 turns a capital
        // into its small letter, so F counts as f, 15. \x41 gives 4 * 16 + 1 = 65, and \x without
        // digits gives 0.
        while (i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])) && digits < 4) {
            v = v * 16 + static_cast<unsigned>(
                             std::isdigit(static_cast<unsigned char>(s[i])) ? s[i] - '0' : (s[i] | 0x20) - 'a' + 10);
            ++i, ++digits;
        }
        return v;
    }
    default:
        if (c >= '0' && c <= '7') {
            unsigned v = static_cast<unsigned>(c - '0');
            // Octal escapes have up to three digits, the first already in v: \101 goes 1, 8, 65.
            for (int digits = 1; digits < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++digits)
                v = v * 8 + static_cast<unsigned>(s[i++] - '0');
            return v;
        }
        return static_cast<unsigned char>(c);  // \\, \", \' and unknown escapes stand for the character
    }
}

}  // namespace

// Cuts one logical line into tokens. The only state carried between lines is *comment, so strings
// and character constants must end where they began. A string token gets three forms: raw as
// spelled between the quotes, text with the escapes resolved, and wideText decoded through the
// code page.
Tokens Tokenize(const std::string& line, const std::string& file, int lineNumber, bool* comment, int codePage) {
    Tokens out;
    std::size_t i = 0;
    bool space = true;
    // Records whether a space or a comment stood before the token, then resets the mark for the
    // next one. The first token of a line counts as having space before it.
    auto make = [&](TokenKind kind) {
        Token t;
        t.kind = kind;
        t.file = file;
        t.line = lineNumber;
        t.spaceBefore = space;
        space = false;
        return t;
    };
    while (i < line.size()) {
        if (*comment) {
            std::size_t end = line.find("*/", i);
            // The flag stays set, so the next line starts inside the comment.
            if (end == std::string::npos) return out;
            i = end + 2;
            *comment = false;
            space = true;
            continue;
        }
        char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i, space = true;
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
            *comment = true;
            i += 2;
            continue;
        }
        // Has to come before the name branch, which would otherwise take the L as a name of its
        // own.
        bool wide = (c == 'L' || c == 'l') && i + 1 < line.size() && line[i + 1] == '"';
        if (c == '"' || wide) {
            Token t = make(TokenKind::String);
            t.wide = wide;
            i += wide ? 2 : 1;
            std::size_t start = i;
            // Characters as code units: narrow strings keep their bytes and
            // go through the code page; a wide string's \x escapes are
            // UTF-16 units.
            std::u16string units;
            std::string raw;
            for (;;) {
                if (i >= line.size()) {
                    t.text = raw;
                    Fail(t, "a string does not end on its line");
                }
                char d = line[i];
                if (d == '"') {
                    // "a""b" is thus one string holding a"b, while its raw form keeps both quotes.
                    if (i + 1 < line.size() && line[i + 1] == '"') {  // "" is a quote inside the string
                        raw += '"';
                        i += 2;
                        continue;
                    }
                    t.raw = line.substr(start, i - start);
                    ++i;
                    break;
                }
                if (d == '\\' && i + 1 < line.size()) {
                    ++i;
                    unsigned v = Escape(line, i);
                    if (wide && v > 0xFF) {
                        // The bytes gathered so far are decoded first so that the order is kept;
                        // the unit itself bypasses the code page, which works on bytes.
                        t.wideText += Decode(raw, codePage);
                        raw.clear();
                        t.wideText += static_cast<char16_t>(v);
                        t.text += '?';
                        continue;
                    }
                    // Only the low 8 bits of an escape fit here.
                    raw += static_cast<char>(v);
                    continue;
                }
                raw += d;
                ++i;
            }
            t.wideText += Decode(raw, codePage);
            t.text += raw;
            out.push_back(t);
            continue;
        }
        // A character constant becomes a Number token, so 'A' can stand wherever 65 can. Its text
        // keeps the quotes for messages.
        if (c == '\'') {
            Token t = make(TokenKind::Number);
            std::size_t j = i + 1;
            unsigned v = 0;
            if (j < line.size() && line[j] == '\\') {
                ++j;
                v = Escape(line, j);
            } else if (j < line.size()) {
                v = static_cast<unsigned char>(line[j++]);
            }
            // Also catches an escape cut off by the end of the line, where Escape leaves j beyond
            // the last character.
            if (j >= line.size() || line[j] != '\'') Fail(t, "a character constant does not end");
            t.text = line.substr(i, j + 1 - i);
            t.value = v;
            i = j + 1;
            out.push_back(t);
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            Token t = make(TokenKind::Number);
            // Takes letters along with the digits, so that 0x1F and 10L stay whole and 12ab is
            // reported as one bad number instead of being split.
            std::size_t j = i;
            while (j < line.size() && (NameChar(line[j]))) ++j;
            t.text = line.substr(i, j - i);
            std::string digits = t.text;
            // Neither L nor U is a hexadecimal digit, so stripping them cannot shorten a value:
            // 0xFUL leaves 0xF.
            while (!digits.empty() && std::strchr("lLuU", digits.back())) {
                if (digits.back() == 'l' || digits.back() == 'L') t.longNumber = true;
                digits.pop_back();
            }
            char* end = nullptr;
            // Base 0 follows the C prefixes, making 0x10 16 and 010 8. Whatever strtoull could not
            // use is left at end and rejected.
            unsigned long long v = std::strtoull(digits.c_str(), &end, 0);
            if (digits.empty() || *end) Fail(t, "'" + t.text + "' is not a number");
            // Numbers are 32-bit and unsigned here: 0xFFFFFFFF becomes 4294967295 and not -1.
            t.value = static_cast<std::uint32_t>(v);
            i = j;
            out.push_back(t);
            continue;
        }
        if (NameStart(c)) {
            Token t = make(TokenKind::Name);
            std::size_t j = i;
            while (j < line.size() && NameChar(line[j])) ++j;
            t.text = line.substr(i, j - i);
            i = j;
            out.push_back(t);
            continue;
        }
        Token t = make(TokenKind::Punct);
        // No pair is the beginning of another, so their order does not matter. Without them <<
        // would come out as two tokens and never match an operator in the expression reader.
        static const char* const pairs[] = {"||", "&&", "==", "!=", "<=", ">=", "<<", ">>", "##"};
        t.text = std::string(1, c);
        for (const char* p : pairs)
            if (line.compare(i, 2, p) == 0) t.text = p;
        i += t.text.size();
        out.push_back(t);
    }
    return out;
}

namespace {

// A blank string has no first character to find and is answered separately, as substr must not be
// given npos.
std::string Trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b + 1 - a);
}

// In files with these extensions only directives count: Include passes the opposite of this as
// statements, and ReadFile then drops their other lines. That keeps C declarations out of the
// script's tokens.
bool IsHeader(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".h" || ext == ".hh" || ext == ".hpp" || ext == ".hxx" || ext == ".c" || ext == ".inl";
}

}  // namespace

Preprocessor::Preprocessor(std::vector<std::string> includeDirs) : includeDirs_(std::move(includeDirs)) {
    // Defined as 1 and not left empty, so #if _WIN32 works as well as #ifdef _WIN32.
    for (const char* name : {"RC_INVOKED", "_WIN32"}) {
        Macro m;
        Token one;
        one.kind = TokenKind::Number;
        one.text = "1";
        one.value = 1;
        m.body.push_back(one);
        macros_[name] = m;
    }
}

// Looking at the innermost entry is enough, because Directive makes an entry active only when
// everything around it is active.
bool Preprocessor::Active() const { return conditionals_.empty() || conditionals_.back().active; }

Tokens Preprocessor::Run(const std::string& script) {
    // Absolute, normalized paths give a file one spelling, which onceFiles_ and filesRead_ compare
    // by. Messages about the script itself use the path as it was given.
    std::string path = std::filesystem::absolute(script).lexically_normal().string();
    scriptDir_ = std::filesystem::path(path).parent_path().string();
    Token from;
    from.file = script;
    ReadFile(path, true, from);
    // The closing End token is what readers of the list stop at. It takes the line of the last
    // real token, so an error at the end points near the last statement.
    Token end;
    end.kind = TokenKind::End;
    end.file = script;
    end.text = "the end of the script";
    if (!out_.empty()) end.line = out_.back().line;
    out_.push_back(end);
    return out_;
}

// Reads a file and, through Include, the files it names, adding to out_ in the order the text is
// met. With statements false only directives have an effect. The token from is the place blamed
// when the file cannot be read.
void Preprocessor::ReadFile(const std::string& path, bool statements, const Token& from) {
    if (onceFiles_.count(path)) return;
    // The script itself counts, so 33 files may be open at once. This is what stops a file that
    // includes itself without a guard.
    if (stack_.size() > 32) Fail(from, "#include nests too deep");
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(from, "cannot read " + path);
    filesRead_.insert(path);
    stack_.push_back(path);
    // Conditionals opened above this mark belong to this file and must be closed before it ends;
    // those below belong to the files including it.
    std::size_t depth = conditionals_.size();
    int savedCodePage = codePage_;
    std::string line, joined;
    int lineNumber = 0, firstLine = 0;
    bool comment = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Done before the backslash test, or a continued line with a CR LF ending would not be
        // joined to the next.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (joined.empty()) firstLine = lineNumber;
        if (!line.empty() && line.back() == '\\') {
            joined += line.substr(0, line.size() - 1);
            continue;
        }
        joined += line;
        std::string text = joined;
        joined.clear();
        std::string trimmed = Trimmed(text);
        // A # inside an open block comment is text, not a directive. Directives are passed on even
        // in a skipped region, since Directive has to follow the nesting there.
        if (!comment && !trimmed.empty() && trimmed[0] == '#') {
            Directive(trimmed.substr(1), path, firstLine, statements);
            continue;
        }
        // Text about to be dropped is tokenized all the same, because a block comment opened in it
        // must hide the lines that follow.
        Tokens tokens = Tokenize(text, path, firstLine, &comment, codePage_);
        if (!statements || !Active() || tokens.empty()) continue;
        // Each line is expanded on its own, so a macro call has to close on the logical line where
        // it begins.
        std::set<std::string> hidden;
        Tokens expanded = Expand(tokens, hidden);
        out_.insert(out_.end(), expanded.begin(), expanded.end());
    }
    if (conditionals_.size() > depth) {
        Token at;
        at.file = path;
        at.line = lineNumber;
        Fail(at, "an #if has no #endif");
    }
    // A code page set in a header ends with the header, while one set in an included script stays
    // in force for the file that included it.
    codePage_ = statements ? codePage_ : savedCodePage;
    stack_.pop_back();
}

namespace {

// The name of a directive and the rest of its line.
void SplitDirective(const std::string& line, std::string* name, std::string* rest) {
    std::size_t i = line.find_first_not_of(" \t");
    // A lone # gives an empty name, which Directive passes over.
    if (i == std::string::npos) i = line.size();
    std::size_t j = i;
    while (j < line.size() && NameChar(line[j])) ++j;
    *name = line.substr(i, j - i);
    *rest = Trimmed(line.substr(j));
}

}  // namespace

// Takes the line without its #. The conditional directives are handled before the Active test so
// that nesting stays balanced in skipped text; the others act only where text is active.
void Preprocessor::Directive(const std::string& line, const std::string& path, int lineNumber, bool statements) {
    std::string name, rest;
    SplitDirective(line, &name, &rest);
    Token at;
    at.file = path;
    at.line = lineNumber;
    bool comment = false;
    if (name == "if" || name == "ifdef" || name == "ifndef") {
        bool outer = Active();
        bool on = false;
        // In a skipped region the condition is not evaluated, as it may use names or syntax that
        // mean nothing there.
        if (outer) {
            if (name == "if") {
                on = Evaluate(Tokenize(rest, path, lineNumber, &comment, codePage_), at) != 0;
            } else {
                Tokens t = Tokenize(rest, path, lineNumber, &comment, codePage_);
                if (t.empty() || t[0].kind != TokenKind::Name) Fail(at, "#" + name + " needs a name");
                on = macros_.count(t[0].text) == (name == "ifdef" ? 1u : 0u);
            }
        }
        // Pushed even when skipped, so that the matching #endif has an entry to remove. Recording
        // the outer state keeps a later #else or #elif from switching on text inside a skipped
        // region.
        conditionals_.push_back({outer && on, on, outer});
        return;
    }
    if (name == "elif" || name == "else" || name == "endif") {
        if (conditionals_.empty()) Fail(at, "#" + name + " without #if");
        Conditional& c = conditionals_.back();
        if (name == "endif") {
            conditionals_.pop_back();
        } else if (name == "else") {
            // Runs only if no earlier branch did. For #if 0, #elif 1, #else: the #elif sets taken,
            // so the #else stays off.
            c.active = c.outerActive && !c.taken;
            c.taken = true;
        } else {
            // The tests before Evaluate also keep the condition from being read once a branch has
            // been taken.
            bool on =
                c.outerActive && !c.taken && Evaluate(Tokenize(rest, path, lineNumber, &comment, codePage_), at) != 0;
            c.active = on;
            c.taken = c.taken || on;
        }
        return;
    }
    if (!Active()) return;
    if (name == "define") {
        std::size_t j = 0;
        while (j < rest.size() && NameChar(rest[j])) ++j;
        std::string macroName = rest.substr(0, j);
        if (macroName.empty() || !NameStart(macroName[0])) Fail(at, "#define needs a name");
        Macro m;
        std::string body = rest.substr(j);
        // The parenthesis must touch the name, as in C: F(x) has a parameter, whereas A (1) is a
        // plain macro with the body (1), because its rest begins with a space.
        if (!body.empty() && body[0] == '(') {
            m.function = true;
            std::size_t close = body.find(')');
            if (close == std::string::npos) Fail(at, "the parameters of " + macroName + " do not end");
            Tokens params = Tokenize(body.substr(1, close - 1), path, lineNumber, &comment, codePage_);
            for (const Token& p : params)
                if (p.kind == TokenKind::Name) m.params.push_back(p.text);
            body = body.substr(close + 1);
        }
        // The body is stored unexpanded, so macros named in it take the value they have where it
        // is used. A second #define simply replaces the first.
        m.body = Tokenize(body, path, lineNumber, &comment, codePage_);
        macros_[macroName] = m;
    } else if (name == "undef") {
        macros_.erase(Trimmed(rest));
    } else if (name == "include") {
        if (rest.size() < 2 || (rest[0] != '"' && rest[0] != '<')) {
            // A macro naming the file is not something scripts do.
            Fail(at, "#include needs a \"file\" or <file>");
        }
        char close = rest[0] == '"' ? '"' : '>';
        std::size_t end = rest.find(close, 1);
        if (end == std::string::npos) Fail(at, "#include's file name does not end");
        Include(rest.substr(1, end - 1), rest[0] == '"', path, at);
    } else if (name == "pragma") {
        Tokens t = Tokenize(rest, path, lineNumber, &comment, codePage_);
        if (!t.empty() && t[0].text == "once") onceFiles_.insert(path);
        // In code_page(65001) the tokens are the name, the parenthesis, the number and the closing
        // parenthesis, which puts the number at index 2.
        if (t.size() >= 4 && t[0].text == "code_page" && t[2].kind == TokenKind::Number) {
            if (t[2].value != 1252 && t[2].value != 65001)
                Fail(at, "code page " + std::to_string(t[2].value) + " is not supported (1252 and 65001 are)");
            codePage_ = static_cast<int>(t[2].value);
        }
        if (!t.empty() && t[0].text == "code_page" && t.size() >= 3 && t[2].text == "DEFAULT") codePage_ = 1252;
    } else if (name == "error") {
        Fail(at, "#error " + rest);
    }
    // #line, #warning and others change nothing here.
    (void)statements;
}

// The first match wins, in this order: the including file's folder for a quoted name, the include
// folders as given, then the script's folder. The substitutes further down apply only when nothing
// was found, so a real file of that name comes first.
void Preprocessor::Include(const std::string& name, bool quoted, const std::string& path, const Token& at) {
    namespace fs = std::filesystem;
    std::vector<std::string> dirs;
    if (quoted) dirs.push_back(fs::path(path).parent_path().string());
    dirs.insert(dirs.end(), includeDirs_.begin(), includeDirs_.end());
    dirs.push_back(scriptDir_);
    std::string cleaned = name;
    for (char& c : cleaned)
        if (c == '\\') c = '/';
    for (const std::string& d : dirs) {
        fs::path candidate = fs::path(d) / cleaned;
        // With an error code the test does not throw; a folder that cannot be examined counts as
        // not holding the file.
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) {
            std::string found = fs::absolute(candidate).lexically_normal().string();
            ReadFile(found, !IsHeader(found), at);
            return;
        }
    }
    // The resource-editor headers of the Windows SDK bring <windows.h>'s
    // resource constants and IDC_STATIC; read ours in their place.
    std::string lower = cleaned;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "winres.h" || lower == "afxres.h" || lower == "winresrc.h") {
        // Asked for as an unquoted name, so a <windows.h> that cannot be found is passed over and
        // does not stop the build here.
        Include("windows.h", false, path, at);
        // A definition made earlier is kept. The parentheses hold the minus sign to its number
        // wherever the macro is used.
        if (!macros_.count("IDC_STATIC")) {
            Macro m;
            bool comment = false;
            m.body = Tokenize("(-1)", path, at.line, &comment, codePage_);
            macros_["IDC_STATIC"] = m;
        }
        return;
    }
    // The SDK's version headers: their constants are in our <windows.h>.
    if (lower == "winver.h" || lower == "verrsrc.h") {
        Include("windows.h", false, path, at);
        return;
    }
    // A header of the program's own that is missing stops the build; the
    // system headers nowhere to be found (the C library's, from within
    // <windows.h>) are passed over, as they hold nothing a script uses.
    if (quoted) Fail(at, "cannot open the included file " + name);
}

// Resolves defined, expands macros, then hands the list to ReadExpression as a conditional, where
// remaining names count 0.
long long Preprocessor::Evaluate(Tokens tokens, const Token& at) {
    // defined X and defined(X) before expansion.
    Tokens resolved;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Name && tokens[i].text == "defined") {
            std::size_t j = i + 1;
            bool paren = j < tokens.size() && tokens[j].text == "(";
            if (paren) ++j;
            if (j >= tokens.size() || tokens[j].kind != TokenKind::Name) Fail(at, "defined needs a name");
            // Copying the name's token keeps its file and line. With A defined as 5, resolving
            // this after expansion would leave defined 5, which has no name to look up.
            Token v = tokens[j];
            v.kind = TokenKind::Number;
            v.value = macros_.count(tokens[j].text) ? 1 : 0;
            resolved.push_back(v);
            i = j + (paren ? 1 : 0);
            continue;
        }
        resolved.push_back(tokens[i]);
    }
    std::set<std::string> hidden;
    Tokens expanded = Expand(resolved, hidden);
    // The expression reader needs a last token that it cannot consume; it also makes the test of
    // expanded[pos] below valid, since the position never moves past it.
    Token end;
    end.kind = TokenKind::End;
    end.file = at.file;
    end.line = at.line;
    expanded.push_back(end);
    std::size_t pos = 0;
    long long v = ReadExpression(expanded, pos, true);
    // Tokens left over mean the line held more than one expression, as in #if 1 2.
    if (expanded[pos].kind != TokenKind::End) Fail(at, "unexpected '" + expanded[pos].text + "' in #if");
    return v;
}

// Replaces macros in `in`, each not inside its own expansion (`hidden`).
Tokens Preprocessor::Expand(const Tokens& in, std::set<std::string>& hidden) {
    // The result is a new list: names that are no macro, or are hidden, are copied as they are.
    // That is how a macro defined as its own name comes to an end.
    Tokens out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Token& t = in[i];
        auto found = t.kind == TokenKind::Name && !hidden.count(t.text) ? macros_.find(t.text) : macros_.end();
        if (found == macros_.end()) {
            out.push_back(t);
            continue;
        }
        const Macro& m = found->second;
        Tokens body;
        if (m.function) {
            if (i + 1 >= in.size() || in[i + 1].text != "(") {
                out.push_back(t);  // the name alone is no call
                continue;
            }
            // Starts with one empty argument, so F() passes one argument without tokens, and each
            // comma outside inner parentheses opens another.
            std::vector<Tokens> args(1);
            int depth = 0;
            std::size_t j = i + 2;
            for (; j < in.size(); ++j) {
                // Commas and parentheses count only outside nested ones: F((1,2),3) has the two
                // arguments (1,2) and 3.
                if (in[j].text == "(" && in[j].kind == TokenKind::Punct) ++depth;
                if (in[j].text == ")" && in[j].kind == TokenKind::Punct) {
                    if (depth == 0) break;
                    --depth;
                }
                if (in[j].text == "," && in[j].kind == TokenKind::Punct && depth == 0) {
                    args.emplace_back();
                    continue;
                }
                args.back().push_back(in[j]);
            }
            if (j >= in.size()) Fail(t, "the call of " + t.text + " does not end on its line");
            for (const Token& b : m.body) {
                bool replaced = false;
                // Surplus arguments are ignored, and a parameter without an argument stays in the
                // body as a plain name.
                for (std::size_t p = 0; p < m.params.size() && p < args.size(); ++p) {
                    if (b.kind == TokenKind::Name && b.text == m.params[p]) {
                        std::set<std::string> argHidden = hidden;
                        // Arguments are expanded before the macro's own name is hidden, so calls
                        // may nest: with F(x) as (x+1), F(F(1)) becomes ((1+1)+1).
                        Tokens a = Expand(args[p], argHidden);
                        body.insert(body.end(), a.begin(), a.end());
                        replaced = true;
                    }
                }
                if (!replaced) body.push_back(b);
            }
            // Leaves i on the closing parenthesis; the loop's increment then moves past the call.
            i = j;
        } else {
            body = m.body;
        }
        // Hidden only while its own body is scanned again. Without the erase, a second use of the
        // same macro later on the line would stay unexpanded.
        hidden.insert(t.text);
        Tokens expanded = Expand(body, hidden);
        hidden.erase(t.text);
        for (std::size_t k = 0; k < expanded.size(); ++k) {
            // Tokens from a header's #define take the place where the macro was used, so errors
            // name the script's line and not the header's.
            expanded[k].file = t.file;
            expanded[k].line = t.line;
            // Nested expansions come back with this already filled in, so the innermost macro's
            // name is kept.
            if (expanded[k].macro.empty()) expanded[k].macro = t.text;
            // The first token stands where the macro's name stood and takes over its spacing.
            if (k == 0) expanded[k].spaceBefore = t.spaceBefore;
        }
        out.insert(out.end(), expanded.begin(), expanded.end());
    }
    return out;
}

}  // namespace orvx::resource_compiler
