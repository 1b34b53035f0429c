// The C++ source the compiler writes: the compiled resources as byte
// arrays, registered with our layer before main (OrvxRegisterResources).
#pragma once

#include <string>

#include "resource_compiler/script.h"

namespace orvx::resource_compiler {

std::string GeneratedSource(const Script& script, const std::string& scriptPath);

}  // namespace orvx::resource_compiler
