// Integer expressions of resource scripts and of #if lines: numbers (with
// L and U suffixes), character constants, the C operators, casts such as
// (DWORD) or (WORD) that headers write into their #defines, and in style
// lists the resource compiler's NOT, which takes bits away.
#pragma once

#include <cstddef>

#include "resource_compiler/tokens.h"

namespace orvx::resource_compiler {

// Reads one expression from tokens[pos], leaving pos after it. It ends at
// the first token that cannot continue it (a comma, a keyword, the next
// statement). In a conditional (an #if line) names left after expansion
// count 0; elsewhere they stop the compiler.
long long ReadExpression(const Tokens& tokens, std::size_t& pos, bool conditional);

// A style list: `value | NOT value | ...` starting from `initial`, each
// plain value added and each NOT value taken away, as the resource
// compiler applies a statement's style to its default.
long long ReadStyle(const Tokens& tokens, std::size_t& pos, long long initial);

// Whether tokens[pos] can start an expression.
bool StartsExpression(const Tokens& tokens, std::size_t pos);

}  // namespace orvx::resource_compiler
