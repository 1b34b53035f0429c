// orvalis_rc's reading of scripts beyond what the platform tests' script
// shows: the preprocessor (#if/#elif/#else nesting, defined(), function-
// like macros, casts in #defines, #undef, line continuations, comments,
// headers that contribute their directives only, code pages), our
// <windows.h> read for its constants, and the errors that stop a build
// with the file and line of the fault.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "resource_compiler/preprocessor.h"
#include "resource_compiler/script.h"

using namespace orvx::resource_compiler;

namespace {

namespace fs = std::filesystem;

// A folder of its own for each script, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        static int next = 0;
        path_ =
            fs::temp_directory_path() / ("orvalis_rc_test_" + std::to_string(getpid()) + "_" + std::to_string(next++));
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return (path_ / name).string();
    }

  private:
    fs::path path_;
};

Script Compile(const std::string& script, const std::map<std::string, std::string>& files = {}) {
    ScratchFolder folder;
    for (const auto& [name, text] : files) folder.Write(name, text);
    std::string path = folder.Write("script.rc", script);
    std::vector<std::string> includes{ORVALIS_SOURCE_DIR "/platform/include/win32",
                                      ORVALIS_SOURCE_DIR "/platform/include"};
    Preprocessor preprocessor(includes);
    Tokens tokens = preprocessor.Run(path);
    return ReadScript(tokens, path, includes);
}

std::string Hex(const Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) out += {digits[b >> 4], digits[b & 15]};
    return out;
}

// The bytes of the resource of that numbered type and name, or "missing".
std::string BytesOf(const Script& s, unsigned type, unsigned name) {
    for (const CompiledResource& r : s.resources)
        if (r.type.isId && r.type.id == type && r.name.isId && r.name.id == name) return Hex(r.data);
    return "missing";
}

// A string block whose string 1 is `units` (hex) and the rest empty.
std::string BlockWithSecond(const std::string& units, int count) {
    std::string out = "0000";
    out += count == 1 ? "0100" : "0200";
    out += units;
    for (int i = 2; i < 16; ++i) out += "0000";
    return out;
}

}  // namespace

TEST(ResourceCompiler, PreprocessesAsTheResourceCompilerDoes) {
    struct Case {
        const char* what;
        const char* script;
        std::map<std::string, std::string> files;
        unsigned type, name;
        std::string bytes;
    } cases[] = {
        {"#if with defined() and a comparison",
         "#define A 2\n#if defined(A) && A > 1\n1 RCDATA { 1 }\n#elif 1\n"
         "1 RCDATA { 2 }\n#endif\n",
         {},
         10,
         1,
         "0100"},
        {"#else of an #ifdef", "#ifdef NOPE\n1 RCDATA { 9 }\n#else\n1 RCDATA { 3 }\n#endif\n", {}, 10, 1, "0300"},
        {"an #if inside a section that does not count",
         "#if 0\n#if 1\n1 RCDATA { 9 }\n#endif\n#else\n1 RCDATA { 4 }\n#endif\n",
         {},
         10,
         1,
         "0400"},
        {"an #elif after a branch was taken",
         "#if 1\n1 RCDATA { 5 }\n#elif 1\n1 RCDATA { 9 }\n#endif\n",
         {},
         10,
         1,
         "0500"},
        {"a function-like macro for the name and the data",
         "#define ID(x) (100 + (x))\nID(1) RCDATA { ID(2) }\n",
         {},
         10,
         101,
         "6600"},
        {"casts in #defines",
         "#define X ((WORD)-1)\n#define Y ((DWORD)5L)\n1 RCDATA { X, Y }\n",
         {},
         10,
         1,
         "ffff05000000"},
        {"#undef", "#define V 7\n#undef V\n#ifndef V\n1 RCDATA { 5 }\n#endif\n", {}, 10, 1, "0500"},
        {"a continued #define", "#define SUM 1 + \\\n 2\n1 RCDATA { SUM }\n", {}, 10, 1, "0300"},
        {"comments over lines and after a statement",
         "/* 1 RCDATA { 8 }\n*/ 1 RCDATA { 6 } // 1 RCDATA { 7 }\n",
         {},
         10,
         1,
         "0600"},
        {"RC_INVOKED", "#ifdef RC_INVOKED\n1 RCDATA { 1 }\n#endif\n", {}, 10, 1, "0100"},
        {"a header's declarations are passed over",
         "#include \"ids.h\"\n1 RCDATA { IDV }\n",
         {{"ids.h", "#pragma once\n#define IDV 9\nint Function(void);\nstruct S { int x; };\n"}},
         10,
         1,
         "0900"},
        // WS_CHILD is written with an L: a DWORD.
        {"winres.h read as <windows.h> with IDC_STATIC",
         "#include \"winres.h\"\n1 RCDATA { IDC_STATIC, WS_CHILD >> 16 }\n",
         {},
         10,
         1,
         "ffff00400000"},
        {"a header included twice with #pragma once",
         "#include \"once.h\"\n#include \"once.h\"\n1 RCDATA { N }\n",
         {{"once.h", "#pragma once\n#ifdef N\n#error twice\n#endif\n#define N 1\n"}},
         10,
         1,
         "0100"},
        {"an included script's statements",
         "#include \"more.rc2\"\n",
         {{"more.rc2", "3 RCDATA { 3 }\n"}},
         10,
         3,
         "0300"},
        {"UTF-8 text with #pragma code_page(65001)",
         "#pragma code_page(65001)\nSTRINGTABLE { 1 \"\xc3\xa9\" }\n",
         {},
         6,
         1,
         BlockWithSecond("e900", 1)},
        {"code page 1252 by default", "STRINGTABLE { 1 \"\xc3\xa9\" }\n", {}, 6, 1, BlockWithSecond("c300a900", 2)},
        {"escapes and doubled quotes", "STRINGTABLE { 1 \"\"\"\\x41\" }\n", {}, 6, 1, BlockWithSecond("22004100", 2)},
        // Style, extended style, no items, place and size, no menu, class or title.
        {"<windows.h>'s constants and NOT in a style",
         "#include <windows.h>\n1 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | WS_CAPTION | NOT WS_BORDER\nBEGIN\nEND\n",
         {},
         5,
         1,
         "00004080000000000000000000000a000a00000000000000"},
        // The font fields of DS_SETFONT without a FONT statement: size 0, no face.
        {"DS_SETFONT in the style alone",
         "#include <windows.h>\n1 DIALOG 0, 0, 10, 10\nSTYLE DS_SETFONT | WS_POPUP\nBEGIN\nEND\n",
         {},
         5,
         1,
         "40000080000000000000000000000a000a0000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Script s = Compile(c.script, c.files);
            EXPECT_EQ(BytesOf(s, c.type, c.name), c.bytes);
        } catch (const ScriptError& e) {
            ADD_FAILURE() << e.file << ":" << e.line << ": " << e.message;
        }
    }
}

TEST(ResourceCompiler, StopsAtFaultsWithTheirLine) {
    struct Case {
        const char* script;
        int line;
        const char* message;  // a part of it
    } cases[] = {
        {"1 MENU BEGIN MENUITEM \"a\", UNDEFINED_ID END\n", 1, "'UNDEFINED_ID' is not defined"},
        {"\n2 RCDATA \"missing.bin\"\n", 2, "missing.bin does not exist"},
        {"1 MENU BEGIN\nMENUITEM \"open\nEND\n", 2, "does not end"},
        {"#error stop here\n", 1, "#error stop here"},
        {"#include <stdio.h>\n#include \"no_such_resource.h\"\n", 2, "no_such_resource.h"},
        {"1 DIALOG 0, 0, 1, 1\nBEGIN\n  BUTTONX \"a\", 1, 0, 0, 1, 1\nEND\n", 3, "not a control statement"},
        {"#if 1\n1 RCDATA { 1 }\n", 2, "has no #endif"},
        {"STRINGTABLE\nBEGIN\n1 \"a\"\n1 \"b\"\nEND\n", 4, "defined twice"},
        {"1 ACCELERATORS BEGIN \"ab\", 1 END\n", 1, "one character"},
        {"1 MENU BEGIN POPUP \"x\" BEGIN\n", 1, "not 'the end of the script'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            Compile(c.script);
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, c.line) << e.message;
            EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
        }
    }
}

// Images take the language in force, icon and cursor images are numbered
// apart, and a file that is no image of its kind stops the build.
TEST(ResourceCompiler, ImagesKeepTheirLanguageAndDamagedOnesStop) {
    // One 16 x 16 image: the directory, then a BITMAPINFOHEADER's worth.
    std::string icon("\0\0\1\0\1\0\x10\x10\0\0\1\0\x20\0\x10\0\0\0\x16\0\0\0", 22);
    icon += std::string(16, '\x01');
    std::string cursor = icon;
    cursor[2] = 2;
    Script s =
        Compile("#include <windows.h>\nLANGUAGE LANG_GERMAN, SUBLANG_GERMAN\nA ICON \"a.ico\"\nB CURSOR \"b.cur\"\n",
                {{"a.ico", icon}, {"b.cur", cursor}});
    ASSERT_EQ(s.resources.size(), 4u);
    for (const CompiledResource& r : s.resources) {
        EXPECT_EQ(r.language, 0x0407);
        if (r.type.isId && (r.type.id == 1 || r.type.id == 3)) {
            EXPECT_EQ(r.name.id, 1) << "image of type " << r.type.id;
        }
    }
    // An empty file, an icon directory of no images, a cursor's directory.
    const std::string damaged[] = {std::string(), std::string("\0\0\1\0\0\0", 6), std::string("\0\0\2\0\1\0", 6)};
    for (const std::string& bad : damaged) {
        SCOPED_TRACE(Hex(Bytes(bad.begin(), bad.end())));
        try {
            Compile("\n1 ICON \"bad.ico\"\n", {{"bad.ico", bad}});
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, 2);
            EXPECT_NE(e.message.find("is not an icon file"), std::string::npos) << e.message;
        }
    }
}
