// The statements of a resource script, read from the preprocessed tokens
// into the resources the generated source holds: menus, accelerators,
// string blocks, dialogs, version information, data, and the images of
// BITMAP, ICON and CURSOR lines split as the resource compiler splits them.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "resource_compiler/formats.h"
#include "resource_compiler/tokens.h"

namespace orvx::resource_compiler {

// A type or name: a number or an upper-case string.
struct ResourceName {
    bool isId = false;
    std::uint16_t id = 0;
    std::string text;
};

struct CompiledResource {
    ResourceName type, name;
    std::uint16_t language = 0;
    Bytes data;
};

struct Script {
    std::vector<CompiledResource> resources;
    std::set<std::string> filesRead;  // data files, for the dependency list
    std::vector<std::string> warnings;
};

// Reads the statements. `includeDirs` are searched for data files after
// the including file's folder and the script's.
Script ReadScript(const Tokens& tokens, const std::string& scriptPath, const std::vector<std::string>& includeDirs);

}  // namespace orvx::resource_compiler
