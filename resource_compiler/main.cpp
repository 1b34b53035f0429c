// orvalis_rc: the resource compiler orvalis_add_resources runs on the
// platforms where our layer is the Windows API. It reads a .rc script as
// the Windows resource compiler does and writes a C++ source that holds
// the script's resources in their Windows binary forms, registered before
// main, so that FindResourceA, LoadResource and the loaders built on them
// (LoadMenuA, LoadAcceleratorsA, LoadStringA, LoadImageA, the dialog
// functions) see the bytes a Windows build of the same script holds.
//
//   orvalis_rc [-I <dir>]... [--depfile <file>] <script.rc> <output.cpp>
//
// -I adds a folder searched for #include <...> (and after the including
// file's folder for #include "..."); our layer's <windows.h> is one, for
// the constants scripts use. The depfile lists every file read, in the
// form make and Ninja read. Errors print as "file:line: message" and end
// with status 1; the output is rewritten only when it changes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "resource_compiler/preprocessor.h"
#include "resource_compiler/script.h"
#include "resource_compiler/source_writer.h"

namespace {

std::string Escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

bool WriteIfChanged(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

int Usage() {
    std::fprintf(stderr, "usage: orvalis_rc [-I <dir>]... [--depfile <file>] <script.rc> <output.cpp>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvx::resource_compiler;
    std::vector<std::string> includeDirs, positional;
    std::string depfile;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-I" && i + 1 < argc) includeDirs.push_back(argv[++i]);
        else if (a.rfind("-I", 0) == 0 && a.size() > 2) includeDirs.push_back(a.substr(2));
        else if (a == "--depfile" && i + 1 < argc) depfile = argv[++i];
        else if (!a.empty() && a[0] == '-') return Usage();
        else positional.push_back(a);
    }
    if (positional.size() != 2) return Usage();
    const std::string& scriptPath = positional[0];
    const std::string& output = positional[1];
    try {
        Preprocessor preprocessor(includeDirs);
        Tokens tokens = preprocessor.Run(scriptPath);
        Script script = ReadScript(tokens, scriptPath, includeDirs);
        for (const std::string& w : script.warnings) std::fprintf(stderr, "%s\n", w.c_str());
        if (!WriteIfChanged(output, GeneratedSource(script, scriptPath))) {
            std::fprintf(stderr, "orvalis_rc: cannot write %s\n", output.c_str());
            return 1;
        }
        if (!depfile.empty()) {
            std::set<std::string> inputs = preprocessor.FilesRead();
            inputs.insert(script.filesRead.begin(), script.filesRead.end());
            std::string deps = Escaped(output) + ":";
            for (const std::string& f : inputs) deps += " \\\n  " + Escaped(f);
            deps += "\n";
            if (!WriteIfChanged(depfile, deps)) {
                std::fprintf(stderr, "orvalis_rc: cannot write %s\n", depfile.c_str());
                return 1;
            }
        }
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "%s:%d: error: %s\n", e.file.c_str(), e.line, e.message.c_str());
        return 1;
    }
    return 0;
}
