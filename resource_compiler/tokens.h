// The tokens of a resource script after preprocessing: names, numbers,
// strings and punctuation, each with the place it came from for messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvx::resource_compiler {

enum class TokenKind { Name, Number, String, Punct, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;          // a name, the punctuation, a number's spelling, a string's bytes after escapes
    std::uint32_t value = 0;   // a number's value
    bool longNumber = false;   // a number written with an L suffix (a DWORD in data blocks)
    bool wide = false;         // a string written L"..."
    std::string raw;           // a string as written between its quotes (file names keep their backslashes)
    std::u16string wideText;   // a string's characters in UTF-16 (narrow strings through the code page)
    bool spaceBefore = false;  // white space (or a line break) precedes it
    std::string macro;         // the macro name the token was expanded from, if any
    std::string file;
    int line = 0;
};

using Tokens = std::vector<Token>;

// Thrown for a script the compiler cannot read; main prints it as
// "file:line: message".
struct ScriptError {
    std::string file;
    int line = 0;
    std::string message;
};

[[noreturn]] void Fail(const Token& at, const std::string& message);

}  // namespace orvx::resource_compiler
