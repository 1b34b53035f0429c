// The preprocessor of resource scripts, as the resource compiler runs it:
// #include (quoted names beside the including file first, then the
// include directories given), #define and #undef (object-like and
// function-like macros), #if/#ifdef/#ifndef/#elif/#else/#endif with
// defined(), #pragma code_page and #pragma once, #error. RC_INVOKED and
// _WIN32 are defined. Headers (.h, .c and kin) contribute their
// directives only, as the resource compiler reads them; the script and
// other files it includes (.rc2, .dlg) contribute their statements, with
// the macros known at that point expanded.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "resource_compiler/tokens.h"

namespace orvx::resource_compiler {

struct Macro {
    bool function = false;
    std::vector<std::string> params;
    Tokens body;
};

class Preprocessor {
  public:
    explicit Preprocessor(std::vector<std::string> includeDirs);
    // Reads the script and everything it includes; the statements' tokens
    // end with one End token.
    Tokens Run(const std::string& script);
    // Every file read, for the build's dependency list.
    const std::set<std::string>& FilesRead() const { return filesRead_; }
    const std::map<std::string, Macro>& Macros() const { return macros_; }

  private:
    void ReadFile(const std::string& path, bool statements, const Token& from);
    void Directive(const std::string& line, const std::string& path, int lineNumber, bool statements);
    bool Active() const;
    long long Evaluate(Tokens tokens, const Token& at);
    void Include(const std::string& name, bool quoted, const std::string& path, const Token& at);
    Tokens Expand(const Tokens& in, std::set<std::string>& hidden);

    std::vector<std::string> includeDirs_;
    std::string scriptDir_;
    std::map<std::string, Macro> macros_;
    std::set<std::string> onceFiles_, filesRead_;
    std::vector<std::string> stack_;  // the files being read, innermost last
    // One entry per open #if: whether its lines count, whether a branch
    // of it was taken already, and whether the #if itself sits in a
    // counting section.
    struct Conditional {
        bool active;
        bool taken;
        bool outerActive;
    };
    std::vector<Conditional> conditionals_;
    Tokens out_;
    int codePage_ = 1252;
};

// Splits one line into tokens; `comment` carries an open /* */ comment
// from one line to the next. Strings are decoded with the code page
// (1252 or 65001, UTF-8).
Tokens Tokenize(const std::string& line, const std::string& file, int lineNumber, bool* comment, int codePage);

}  // namespace orvx::resource_compiler
