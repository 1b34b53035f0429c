// Writing the generated source (see source_writer.h).
#include "resource_compiler/source_writer.h"

namespace orvx::resource_compiler {
namespace {

void ByteArray(std::string& out, const std::string& name, const Bytes& bytes) {
    static const char hex[] = "0123456789abcdef";
    out += "const unsigned char " + name + "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) out += "\n    ";
        out += "0x";
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
        out += ',';
    }
    out += "\n    0};\n";  // a trailing byte, so that an empty resource is still an array
}

// A C string literal of an upper-case resource name (names are plain
// ASCII in scripts; other bytes are escaped).
std::string Literal(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F || c == '"' || c == '\\') {
            static const char oct[] = "01234567";
            out += '\\';
            out += oct[(b >> 6) & 7];
            out += oct[(b >> 3) & 7];
            out += oct[b & 7];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string NameFields(const ResourceName& n) {
    return n.isId ? "nullptr, " + std::to_string(n.id) : Literal(n.text) + ", 0";
}

}  // namespace

std::string GeneratedSource(const Script& script, const std::string& scriptPath) {
    std::string out = "// Generated from " + scriptPath +
                      " by orvalis_rc; do not edit.\n#include \"orvalis/orvx.h\"\n\nnamespace {\n\n";
    std::string table;
    for (std::size_t i = 0; i < script.resources.size(); ++i) {
        const CompiledResource& r = script.resources[i];
        ByteArray(out, "resource" + std::to_string(i), r.data);
        table += "    {" + NameFields(r.type) + ", " + NameFields(r.name) + ", " + std::to_string(r.language) +
                 ", resource" + std::to_string(i) + ", " + std::to_string(r.data.size()) + "},\n";
    }
    if (!table.empty()) out += "\nconst OrvxResource resources[] = {\n" + table + "};\n";
    out += "\nstruct Registration {\n    Registration() {\n";
    if (!table.empty())
        out += "        OrvxRegisterResources(resources, " + std::to_string(script.resources.size()) + ");\n";
    out += "    }\n} registration;\n\n}  // namespace\n";
    return out;
}

}  // namespace orvx::resource_compiler
