// Script text to UTF-16, the resource formats' character set: code page
// 1252 (the resource compiler's default for the Western languages) or
// UTF-8 (#pragma code_page(65001)).
#pragma once

#include <string>

namespace orvx::resource_compiler {

std::u16string Decode(const std::string& bytes, int codePage);

}  // namespace orvx::resource_compiler
