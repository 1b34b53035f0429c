// Reading the statements of a resource script (see script.h). The script
// is one stream of tokens: statements end where the next one begins, and
// an expression ends at the first token that cannot continue it.
//
//   Parser::Run              the top level: LANGUAGE, STRINGTABLE, "name TYPE ..."
//   Parser::Menu, MenuEx     MENU and MENUEX
//   Parser::Accelerators     ACCELERATORS
//   Parser::StringTable      STRINGTABLE (merged into blocks at the end)
//   Parser::DialogStatement  DIALOG and DIALOGEX with their controls
//   Parser::VersionInfo      VERSIONINFO
//   Parser::Data             RCDATA and user-defined types (or their files)
#include "resource_compiler/script.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "resource_compiler/expression.h"
#include "resource_compiler/images.h"

namespace orvx::resource_compiler {
namespace {

constexpr std::uint16_t kDefaultLanguage = 0x0409;  // English (United States), the resource compiler's default

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::u16string Upper16(std::u16string s) {
    for (char16_t& c : s)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return s;
}
std::u16string Widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The window styles and control styles the statements start from.
constexpr std::uint32_t kWsChild = 0x40000000, kWsVisible = 0x10000000, kWsTabStop = 0x00010000, kWsGroup = 0x00020000,
                        kWsBorder = 0x00800000, kWsPopup = 0x80000000, kWsSysMenu = 0x00080000, kWsCaption = 0x00C00000,
                        kDsSetFont = 0x40;

struct ControlKind {
    const char* keyword;
    bool hasText;
    std::uint16_t atom;
    std::uint32_t style;        // besides WS_CHILD | WS_VISIBLE, when the statement gives no style
    std::uint32_t styledStyle;  // what the statement's style is applied to, besides WS_CHILD | WS_VISIBLE
};

// The control statements with their class and default styles, as the
// resource compiler of the Windows build writes them: a statement's own
// style keeps the class's style and, for some, WS_TABSTOP or WS_BORDER,
// while others lose the WS_TABSTOP or WS_GROUP they have by default.
constexpr ControlKind kControls[] = {
    {"PUSHBUTTON", true, 0x80, 0x00000000 | kWsTabStop, 0x00000000 | kWsTabStop},
    {"DEFPUSHBUTTON", true, 0x80, 0x00000001 | kWsTabStop, 0x00000001 | kWsTabStop},
    {"CHECKBOX", true, 0x80, 0x00000002 | kWsTabStop, 0x00000002 | kWsTabStop},
    {"AUTOCHECKBOX", true, 0x80, 0x00000003 | kWsTabStop, 0x00000003 | kWsTabStop},
    {"RADIOBUTTON", true, 0x80, 0x00000004 | kWsTabStop, 0x00000004},
    {"STATE3", true, 0x80, 0x00000005 | kWsTabStop, 0x00000005},
    {"AUTO3STATE", true, 0x80, 0x00000006 | kWsTabStop, 0x00000006},
    {"GROUPBOX", true, 0x80, 0x00000007, 0x00000007},
    {"AUTORADIOBUTTON", true, 0x80, 0x00000009 | kWsTabStop, 0x00000009},
    {"PUSHBOX", true, 0x80, 0x0000000A | kWsTabStop, 0x0000000A},
    {"EDITTEXT", false, 0x81, kWsBorder | kWsTabStop, kWsBorder | kWsTabStop},
    {"LTEXT", true, 0x82, 0x00000000 | kWsGroup, 0x00000000},
    {"CTEXT", true, 0x82, 0x00000001 | kWsGroup, 0x00000001},
    {"RTEXT", true, 0x82, 0x00000002 | kWsGroup, 0x00000002},
    {"ICON", true, 0x82, 0x00000003, 0x00000003},
    {"LISTBOX", false, 0x83, 0x00000001 | kWsBorder, 0x00000001 | kWsBorder},
    {"SCROLLBAR", false, 0x84, 0x00000000, 0x00000000},
    {"COMBOBOX", false, 0x85, 0x00000001 | kWsTabStop, 0x00000000},
};

bool IsMemoryFlag(const Token& t) {
    static const char* const flags[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                        "PURE",    "IMPURE",     "SHARED", "NONSHARED"};
    if (t.kind != TokenKind::Name) return false;
    for (const char* f : flags)
        if (t.text == f) return true;
    return false;
}

class Parser {
  public:
    Parser(const Tokens& tokens, const std::string& scriptPath, const std::vector<std::string>& includeDirs)
        : t_(tokens), scriptPath_(scriptPath), includeDirs_(includeDirs) {}

    Script Run() {
        while (Peek().kind != TokenKind::End) {
            if (IsName("LANGUAGE")) {
                ++pos_;
                language_ = Language();
            } else if (IsName("STRINGTABLE")) {
                ++pos_;
                StringTable();
            } else if (IsName("VERSION") || IsName("CHARACTERISTICS")) {
                ++pos_;
                Number();
            } else {
                Statement();
            }
        }
        for (auto& [key, strings] : stringBlocks_) {
            CompiledResource r;
            r.type = IdName(6);
            r.name = IdName(key.second);
            r.language = key.first;
            r.data = StringBlock(strings);
            script_.resources.push_back(std::move(r));
        }
        return std::move(script_);
    }

  private:
    // ---- tokens ---------------------------------------------------------------------------
    const Token& Peek(std::size_t ahead = 0) const {
        std::size_t p = pos_ + ahead;
        return t_[p < t_.size() ? p : t_.size() - 1];
    }
    bool IsName(const char* n) const { return Peek().kind == TokenKind::Name && Peek().text == n; }
    bool IsPunct(const char* p) const { return Peek().kind == TokenKind::Punct && Peek().text == p; }
    bool Comma() {
        if (!IsPunct(",")) return false;
        ++pos_;
        return true;
    }
    void ExpectComma() {
        if (!Comma()) Fail(Peek(), "expected ',' before '" + Peek().text + "'");
    }
    bool Begin() {
        if (IsName("BEGIN") || IsPunct("{")) return ++pos_, true;
        return false;
    }
    bool End() {
        if (IsName("END") || IsPunct("}")) return ++pos_, true;
        return false;
    }
    void ExpectBegin() {
        if (!Begin()) Fail(Peek(), "expected BEGIN, not '" + Peek().text + "'");
    }
    long long Number() { return ReadExpression(t_, pos_, false); }
    std::uint32_t Dword() { return static_cast<std::uint32_t>(Number()); }
    int Coordinate() { return static_cast<int>(static_cast<std::int16_t>(Number() & 0xFFFF)); }
    static ResourceName IdName(unsigned id) {
        ResourceName n;
        n.isId = true;
        n.id = static_cast<std::uint16_t>(id);
        return n;
    }
    // Strings side by side are one.
    const Token& StringToken() {
        if (Peek().kind != TokenKind::String) Fail(Peek(), "expected a string, not '" + Peek().text + "'");
        joined_ = Peek();
        ++pos_;
        while (Peek().kind == TokenKind::String) {
            joined_.text += Peek().text;
            joined_.raw += Peek().raw;
            joined_.wideText += Peek().wideText;
            ++pos_;
        }
        return joined_;
    }
    std::u16string String() { return StringToken().wideText; }
    std::uint16_t Language() {
        long long primary = Number();
        ExpectComma();
        long long sub = Number();
        return static_cast<std::uint16_t>(((sub & 0x3F) << 10) | (primary & 0x3FF));
    }
    void SkipMemoryFlags() {
        while (IsMemoryFlag(Peek())) ++pos_;
    }

    // A resource's name or type: a number, or a name as written, in upper case.
    ResourceName Name() {
        const Token& t = Peek();
        if (StartsExpression(t_, pos_)) {
            long long v = Number();
            if (v < 0 || v > 0xFFFF) Fail(t, "a resource number is more than 65535");
            return IdName(static_cast<unsigned>(v));
        }
        ResourceName n;
        if (t.kind == TokenKind::String) n.text = Upper(StringToken().text);
        else if (t.kind == TokenKind::Name) n.text = Upper(t.text), ++pos_;
        else Fail(t, "expected a resource name, not '" + t.text + "'");
        return n;
    }

    void Add(ResourceName type, ResourceName name, std::uint16_t language, Bytes data) {
        CompiledResource r;
        r.type = std::move(type);
        r.name = std::move(name);
        r.language = language;
        r.data = std::move(data);
        script_.resources.push_back(std::move(r));
    }

    // LANGUAGE, VERSION and CHARACTERISTICS between a resource's header and
    // its BEGIN; returns the resource's language.
    std::uint16_t CommonOptions() {
        std::uint16_t language = language_;
        for (;;) {
            if (IsName("LANGUAGE")) {
                ++pos_;
                language = Language();
            } else if (IsName("VERSION") || IsName("CHARACTERISTICS")) {
                ++pos_;
                Number();
            } else {
                return language;
            }
        }
    }

    // ---- files ----------------------------------------------------------------------------
    // A file name: a string (backslashes kept as written: folder separators)
    // or a name written without quotes, up to the next white space.
    std::string FileName(const Token& statement) {
        std::string name;
        if (Peek().kind == TokenKind::String) {
            name = StringToken().raw;
            std::string cleaned;
            for (std::size_t i = 0; i < name.size(); ++i) {
                if (name[i] == '\\') {
                    if (i + 1 < name.size() && name[i + 1] == '\\') ++i;
                    cleaned += '/';
                } else {
                    cleaned += name[i];
                }
            }
            name = cleaned;
        } else {
            if (Peek().kind == TokenKind::End) Fail(statement, "a file name is missing");
            do {
                name += Peek().text == "\\" ? "/" : Peek().text;
                ++pos_;
            } while (Peek().kind != TokenKind::End && !Peek().spaceBefore);
        }
        namespace fs = std::filesystem;
        if (fs::path(name).is_absolute()) return name;
        std::vector<std::string> dirs{fs::path(statement.file).parent_path().string(),
                                      fs::path(scriptPath_).parent_path().string()};
        dirs.insert(dirs.end(), includeDirs_.begin(), includeDirs_.end());
        for (const std::string& d : dirs) {
            std::error_code error;
            if (fs::is_regular_file(fs::path(d) / name, error))
                return fs::absolute(fs::path(d) / name).lexically_normal().string();
        }
        Fail(statement, "resource file " + name + " does not exist");
    }

    Bytes ReadWholeFile(const std::string& path, const Token& at) {
        std::ifstream in(path, std::ios::binary);
        if (!in) Fail(at, "cannot read " + path);
        script_.filesRead.insert(path);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // ---- statements -----------------------------------------------------------------------
    void Statement() {
        const Token start = Peek();
        ResourceName name = Name();
        const Token typeToken = Peek();
        if (typeToken.kind == TokenKind::End) Fail(start, "a resource type is missing after its name");
        std::string type = typeToken.kind == TokenKind::Name ? typeToken.text : "";
        if (type == "BITMAP" || type == "ICON" || type == "CURSOR") {
            ++pos_;
            SkipMemoryFlags();
            std::string path = FileName(start);
            Bytes file = ReadWholeFile(path, start);
            if (type == "BITMAP") {
                Bytes bitmap;
                if (!BitmapResource(file, &bitmap)) Fail(start, path + " is not a BMP file");
                Add(IdName(2), name, language_, std::move(bitmap));
            } else {
                bool cursor = type == "CURSOR";
                std::uint16_t& next = cursor ? nextCursor_ : nextIcon_;
                Bytes group;
                std::vector<Bytes> images;
                if (!SplitIconFile(file, cursor, next, &group, &images))
                    Fail(start, path + (cursor ? " is not a cursor file" : " is not an icon file"));
                for (Bytes& image : images) Add(IdName(cursor ? 1 : 3), IdName(next++), language_, std::move(image));
                Add(IdName(cursor ? 12 : 14), name, language_, std::move(group));
            }
        } else if (type == "MENU" || type == "MENUEX") {
            ++pos_;
            SkipMemoryFlags();
            std::uint16_t language = CommonOptions();
            if (type == "MENU") {
                Add(IdName(4), name, language, MenuTemplate(Menu()));
            } else {
                Add(IdName(4), name, language, MenuExTemplate(MenuEx(), 0));
            }
        } else if (type == "ACCELERATORS") {
            ++pos_;
            SkipMemoryFlags();
            std::uint16_t language = CommonOptions();
            Add(IdName(9), name, language, AcceleratorTable(Accelerators()));
        } else if (type == "DIALOG" || type == "DIALOGEX") {
            ++pos_;
            SkipMemoryFlags();
            std::uint16_t language = language_;
            Dialog d = DialogStatement(type == "DIALOGEX", &language);
            Add(IdName(5), name, language, DialogTemplate(d));
        } else if (type == "VERSIONINFO") {
            ++pos_;
            SkipMemoryFlags();
            Add(IdName(16), name, language_, VersionInfo());
        } else {
            // RCDATA and the other types: numbered or named, predefined
            // names for the file types the resource compiler knows.
            static const std::map<std::string, unsigned> known = {
                {"RCDATA", 10},     {"MESSAGETABLE", 11}, {"FONT", 8}, {"HTML", 23},      {"MANIFEST", 24},
                {"DLGINCLUDE", 17}, {"PLUGPLAY", 19},     {"VXD", 20}, {"ANICURSOR", 21}, {"ANIICON", 22},
            };
            ResourceName typeName;
            auto k = known.find(type);
            if (k != known.end()) {
                ++pos_;
                typeName = IdName(k->second);
            } else {
                typeName = Name();
            }
            SkipMemoryFlags();
            std::uint16_t language = CommonOptions();
            if (Begin()) Add(typeName, name, language, Data());
            else Add(typeName, name, language, ReadWholeFile(FileName(start), start));
        }
    }

    // ---- menus ----------------------------------------------------------------------------
    std::uint32_t MenuOptions() {
        static const std::pair<const char*, std::uint32_t> options[] = {
            {"GRAYED", 0x01},       {"INACTIVE", 0x02},  {"CHECKED", 0x08},
            {"MENUBARBREAK", 0x20}, {"MENUBREAK", 0x40}, {"HELP", 0x4000},
        };
        std::uint32_t flags = 0;
        for (;;) {
            std::size_t save = pos_;
            bool comma = Comma();
            bool found = false;
            for (const auto& [word, value] : options)
                if (IsName(word)) {
                    flags |= value;
                    found = true;
                    ++pos_;
                    break;
                }
            if (!found) {
                pos_ = save;
                if (comma) Fail(Peek(), "expected a menu option after ','");
                return flags;
            }
        }
    }

    std::vector<MenuNode> Menu() {
        ExpectBegin();
        std::vector<MenuNode> items;
        while (!End()) {
            MenuNode m;
            if (IsName("MENUITEM")) {
                ++pos_;
                if (IsName("SEPARATOR")) {
                    ++pos_;
                } else {
                    m.text = String();
                    ExpectComma();
                    m.id = Dword() & 0xFFFF;
                    m.flags = MenuOptions();
                }
            } else if (IsName("POPUP")) {
                ++pos_;
                m.popup = true;
                m.text = String();
                m.flags = MenuOptions();
                m.children = Menu();
            } else {
                Fail(Peek(), "expected MENUITEM, POPUP or END in a menu, not '" + Peek().text + "'");
            }
            items.push_back(std::move(m));
        }
        return items;
    }

    // MENUITEM "text" [, id [, type [, state]]] and POPUP "text" [, id [,
    // type [, state [, helpID]]]].
    std::vector<MenuNode> MenuEx() {
        ExpectBegin();
        std::vector<MenuNode> items;
        while (!End()) {
            MenuNode m;
            bool popup = IsName("POPUP");
            if (!popup && !IsName("MENUITEM"))
                Fail(Peek(), "expected MENUITEM, POPUP or END in a menu, not '" + Peek().text + "'");
            ++pos_;
            if (!popup && IsName("SEPARATOR")) {
                ++pos_;
                m.flags = 0x800;  // MFT_SEPARATOR
            } else {
                m.text = String();
                std::uint32_t* fields[] = {&m.id, &m.flags, &m.state, &m.helpId};
                for (int i = 0; i < (popup ? 4 : 3) && Comma(); ++i)
                    if (!IsPunct(",")) *fields[i] = Dword();
            }
            m.popup = popup;
            if (popup) m.children = MenuEx();
            items.push_back(std::move(m));
        }
        return items;
    }

    // ---- accelerators -----------------------------------------------------------------------
    std::vector<Accelerator> Accelerators() {
        ExpectBegin();
        std::vector<Accelerator> entries;
        while (!End()) {
            Accelerator a;
            const Token at = Peek();
            if (at.kind == TokenKind::String) {
                std::u16string key = String();
                if (key.size() == 2 && key[0] == u'^') {
                    // "^C" is the key C with Ctrl, as the resource compiler of
                    // the Windows build writes it.
                    char16_t c = key[1] >= u'a' && key[1] <= u'z' ? key[1] - 32 : key[1];
                    if (c < u'A' || c > u'Z') Fail(at, "^ goes with a letter");
                    a.key = c;
                    a.flags |= 0x01 | 0x08;  // FVIRTKEY | FCONTROL
                } else if (key.size() == 1) {
                    a.key = key[0];
                } else {
                    Fail(at, "an accelerator's key is one character or ^ and a letter");
                }
            } else {
                a.key = static_cast<std::uint16_t>(Number());
            }
            ExpectComma();
            a.id = static_cast<std::uint16_t>(Number());
            while (Comma()) {
                static const std::pair<const char*, std::uint16_t> options[] = {
                    {"ASCII", 0},    {"VIRTKEY", 0x01}, {"NOINVERT", 0x02},
                    {"SHIFT", 0x04}, {"CONTROL", 0x08}, {"ALT", 0x10},
                };
                bool found = false;
                for (const auto& [word, value] : options)
                    if (IsName(word)) {
                        a.flags |= value;
                        found = true;
                        ++pos_;
                        break;
                    }
                if (!found) Fail(Peek(), "expected an accelerator option, not '" + Peek().text + "'");
            }
            entries.push_back(a);
        }
        return entries;
    }

    // ---- strings ----------------------------------------------------------------------------
    void StringTable() {
        SkipMemoryFlags();
        std::uint16_t language = CommonOptions();
        ExpectBegin();
        while (!End()) {
            const Token at = Peek();
            long long id = Number();
            if (id < 0 || id > 0xFFFF) Fail(at, "a string's id is more than 65535");
            Comma();
            std::u16string text = String();
            auto& block = stringBlocks_[{language, static_cast<unsigned>(id / 16 + 1)}];
            if (block[id % 16]) Fail(at, "string " + std::to_string(id) + " is defined twice");
            block[id % 16] = text;
        }
    }

    // ---- data -------------------------------------------------------------------------------
    // Strings as written (a wide one in UTF-16), without a terminating
    // zero; numbers as WORDs, or DWORDs when written with L.
    Bytes Data() {
        Bytes b;
        while (!End()) {
            if (Peek().kind == TokenKind::End) Fail(Peek(), "a data block has no END");
            if (Peek().kind == TokenKind::String) {
                const Token& s = StringToken();
                if (s.wide) {
                    for (char16_t c : s.wideText) b.push_back(c & 0xFF), b.push_back(static_cast<std::uint8_t>(c >> 8));
                } else {
                    b.insert(b.end(), s.text.begin(), s.text.end());
                }
            } else {
                // A DWORD when any number of the expression has an L.
                std::size_t start = pos_;
                auto v = static_cast<std::uint32_t>(Number());
                bool isLong = false;
                for (std::size_t p = start; p < pos_; ++p) isLong = isLong || t_[p].longNumber;
                for (int i = 0; i < (isLong ? 4 : 2); ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
            }
            Comma();
        }
        return b;
    }

    // ---- version information ------------------------------------------------------------
    // The fixed part (FILEVERSION and the rest) and the BLOCK and VALUE
    // tree, as VS_VERSIONINFO and its children.
    Bytes VersionInfo() {
        std::uint32_t fixed[13] = {0xFEEF04BD, 0x00010000};
        static const std::pair<const char*, int> fields[] = {
            {"FILEFLAGSMASK", 6}, {"FILEFLAGS", 7}, {"FILEOS", 8}, {"FILETYPE", 9}, {"FILESUBTYPE", 10},
        };
        for (;;) {
            if (IsName("FILEVERSION") || IsName("PRODUCTVERSION")) {
                int at = IsName("FILEVERSION") ? 2 : 4;
                ++pos_;
                std::uint32_t parts[4] = {};
                for (int i = 0; i < 4; ++i) {
                    parts[i] = Dword() & 0xFFFF;
                    if (!Comma()) break;
                }
                fixed[at] = (parts[0] << 16) | parts[1];
                fixed[at + 1] = (parts[2] << 16) | parts[3];
                continue;
            }
            bool found = false;
            for (const auto& [word, index] : fields)
                if (IsName(word)) {
                    ++pos_;
                    fixed[index] = Dword();
                    found = true;
                    break;
                }
            if (!found) break;
        }
        Bytes value;
        for (std::uint32_t v : fixed)
            for (int i = 0; i < 4; ++i) value.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        VersionNode root;
        root.key = u"VS_VERSION_INFO";
        root.value = value;
        root.valueLength = static_cast<std::uint16_t>(value.size());
        root.text = false;
        root.children = VersionBlock();
        return VersionBytes(root);
    }

    std::vector<VersionNode> VersionBlock() {
        ExpectBegin();
        std::vector<VersionNode> nodes;
        while (!End()) {
            VersionNode n;
            if (IsName("BLOCK")) {
                ++pos_;
                n.key = String();
                n.children = VersionBlock();
            } else if (IsName("VALUE")) {
                ++pos_;
                n.key = String();
                // Strings are text, counted in characters with their
                // terminating zero; numbers are binary, WORDs or (with L)
                // DWORDs, counted in bytes.
                while (Comma()) {
                    if (Peek().kind == TokenKind::String) {
                        std::u16string text = String();
                        for (char16_t c : text)
                            n.value.push_back(c & 0xFF), n.value.push_back(static_cast<std::uint8_t>(c >> 8));
                        n.value.push_back(0), n.value.push_back(0);
                        n.valueLength = static_cast<std::uint16_t>(n.valueLength + text.size() + 1);
                    } else {
                        std::size_t start = pos_;
                        auto v = static_cast<std::uint32_t>(Number());
                        bool isLong = false;
                        for (std::size_t p = start; p < pos_; ++p) isLong = isLong || t_[p].longNumber;
                        for (int i = 0; i < (isLong ? 4 : 2); ++i)
                            n.value.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
                        n.text = false;
                        n.valueLength = static_cast<std::uint16_t>(n.valueLength + (isLong ? 4 : 2));
                    }
                }
            } else {
                Fail(Peek(), "expected BLOCK, VALUE or END in version information, not '" + Peek().text + "'");
            }
            nodes.push_back(std::move(n));
        }
        return nodes;
    }

    // ---- dialogs ----------------------------------------------------------------------------
    NameOrOrdinal MenuOrClassName() {
        NameOrOrdinal n;
        n.present = true;
        if (StartsExpression(t_, pos_)) {
            n.ordinal = true;
            n.value = static_cast<std::uint16_t>(Number());
        } else if (Peek().kind == TokenKind::String) {
            n.text = Upper16(String());
        } else if (Peek().kind == TokenKind::Name) {
            n.text = Upper16(Widen(Peek().text));
            ++pos_;
        } else {
            Fail(Peek(), "expected a name, not '" + Peek().text + "'");
        }
        return n;
    }

    Dialog DialogStatement(bool extended, std::uint16_t* language) {
        Dialog d;
        d.extended = extended;
        d.x = Coordinate();
        ExpectComma();
        d.y = Coordinate();
        ExpectComma();
        d.cx = Coordinate();
        ExpectComma();
        d.cy = Coordinate();
        if (extended && Comma()) d.helpId = Dword();
        bool caption = false;
        std::uint32_t style = kWsPopup | kWsBorder | kWsSysMenu;
        for (;;) {
            if (IsName("STYLE")) {
                ++pos_;
                style = static_cast<std::uint32_t>(ReadStyle(t_, pos_, 0));
            } else if (IsName("EXSTYLE")) {
                ++pos_;
                d.exStyle = static_cast<std::uint32_t>(ReadStyle(t_, pos_, 0));
            } else if (IsName("CAPTION")) {
                ++pos_;
                d.caption = String();
                caption = true;
            } else if (IsName("FONT")) {
                ++pos_;
                d.font = true;
                d.charset = 1;  // DEFAULT_CHARSET unless the statement says
                d.pointSize = static_cast<std::uint16_t>(Number());
                ExpectComma();
                d.face = String();
                if (extended && Comma()) {
                    d.weight = static_cast<std::uint16_t>(Number());
                    if (Comma()) d.italic = static_cast<std::uint8_t>(Number());
                    if (Comma()) d.charset = static_cast<std::uint8_t>(Number());
                }
            } else if (IsName("MENU")) {
                ++pos_;
                d.menu = MenuOrClassName();
            } else if (IsName("CLASS")) {
                ++pos_;
                d.windowClass = MenuOrClassName();
            } else if (IsName("LANGUAGE")) {
                ++pos_;
                *language = Language();
            } else if (IsName("VERSION") || IsName("CHARACTERISTICS")) {
                ++pos_;
                Number();
            } else {
                break;
            }
        }
        d.style = style | (caption ? kWsCaption : 0) | (d.font ? kDsSetFont : 0);
        // DS_SETFONT (and DS_SHELLFONT) in the style alone still has the
        // font fields, of size 0 and no face.
        d.font = (d.style & kDsSetFont) != 0;
        ExpectBegin();
        while (!End()) d.controls.push_back(Control(extended));
        return d;
    }

    // The text of a control: a string, or a number (an ordinal, as an icon's
    // resource id), or a name written without quotes (upper case).
    NameOrOrdinal ControlText() {
        NameOrOrdinal n;
        n.present = true;
        if (Peek().kind == TokenKind::String) {
            n.text = String();
        } else if (StartsExpression(t_, pos_)) {
            n.ordinal = true;
            n.value = static_cast<std::uint16_t>(Number());
        } else if (Peek().kind == TokenKind::Name) {
            n.text = Upper16(Widen(Peek().text));
            ++pos_;
        } else {
            Fail(Peek(), "expected a control's text, not '" + Peek().text + "'");
        }
        return n;
    }

    // [, style [, exstyle [, helpID]]] and a DIALOGEX control's data block.
    void ControlTail(DialogControl& c, bool extended, std::uint32_t defaultStyle, std::uint32_t styledStyle) {
        if (Comma()) {
            c.style = static_cast<std::uint32_t>(ReadStyle(t_, pos_, styledStyle));
            if (Comma()) {
                c.exStyle = Dword();
                if (extended && Comma()) c.helpId = Dword();
            }
        } else {
            c.style = defaultStyle;
        }
        if (extended && (IsName("BEGIN") || IsPunct("{"))) c.data = DataBlock();
    }

    // A control's creation data: BEGIN, data as in RCDATA, END.
    Bytes DataBlock() {
        ExpectBegin();
        return Data();
    }

    DialogControl Control(bool extended) {
        DialogControl c;
        const Token at = Peek();
        if (at.kind != TokenKind::Name) Fail(at, "expected a control statement, not '" + at.text + "'");
        ++pos_;
        if (at.text == "CONTROL") {
            c.title = ControlText();
            ExpectComma();
            c.id = Dword();
            ExpectComma();
            // The class: one of the six the system registers as an atom
            // when written as a keyword, else a name (the resource compiler
            // writes it in upper case).
            c.windowClass.present = true;
            c.windowClass.text =
                Upper16(Peek().kind == TokenKind::String ? String() : (++pos_, Widen(t_[pos_ - 1].text)));
            ExpectComma();
            c.style = static_cast<std::uint32_t>(ReadStyle(t_, pos_, kWsChild | kWsVisible));
            ExpectComma();
            c.x = Coordinate();
            ExpectComma();
            c.y = Coordinate();
            ExpectComma();
            c.cx = Coordinate();
            ExpectComma();
            c.cy = Coordinate();
            if (Comma()) {
                c.exStyle = Dword();
                if (extended && Comma()) c.helpId = Dword();
            }
            if (extended && (IsName("BEGIN") || IsPunct("{"))) c.data = DataBlock();
            return c;
        }
        const ControlKind* kind = nullptr;
        for (const ControlKind& k : kControls)
            if (at.text == k.keyword) kind = &k;
        if (!kind) Fail(at, "'" + at.text + "' is not a control statement");
        c.windowClass.present = true;
        c.windowClass.ordinal = true;
        c.windowClass.value = kind->atom;
        if (kind->hasText) {
            c.title = ControlText();
            // An icon's text names its resource, in upper case as names are.
            if (std::string(kind->keyword) == "ICON") c.title.text = Upper16(c.title.text);
            ExpectComma();
        } else {
            c.title.present = true;  // an empty string
        }
        c.id = Dword();
        ExpectComma();
        c.x = Coordinate();
        ExpectComma();
        c.y = Coordinate();
        std::uint32_t defaultStyle = kWsChild | kWsVisible | kind->style;
        std::uint32_t styledStyle = kWsChild | kWsVisible | kind->styledStyle;
        if (std::string(kind->keyword) == "ICON") {
            // An icon's width and height may follow, and are not kept: the
            // control takes the icon's size.
            if (Comma()) {
                Coordinate();
                ExpectComma();
                Coordinate();
                ControlTail(c, extended, defaultStyle, styledStyle);
            } else {
                c.style = defaultStyle;
            }
            return c;
        }
        ExpectComma();
        c.cx = Coordinate();
        ExpectComma();
        c.cy = Coordinate();
        ControlTail(c, extended, defaultStyle, styledStyle);
        return c;
    }

    const Tokens& t_;
    std::size_t pos_ = 0;
    std::string scriptPath_;
    std::vector<std::string> includeDirs_;
    std::uint16_t language_ = kDefaultLanguage;
    // Icon images and cursor images are numbered apart, each from 1.
    std::uint16_t nextIcon_ = 1, nextCursor_ = 1;
    std::map<std::pair<std::uint16_t, unsigned>, std::array<std::optional<std::u16string>, 16>> stringBlocks_;
    Token joined_;
    Script script_;
};

}  // namespace

Script ReadScript(const Tokens& tokens, const std::string& scriptPath, const std::vector<std::string>& includeDirs) {
    return Parser(tokens, scriptPath, includeDirs).Run();
}

}  // namespace orvx::resource_compiler
