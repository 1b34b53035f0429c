// The binary forms of the resources a script describes, laid out as
// Windows documents them (32-bit, little-endian):
//   menus         MENUITEMTEMPLATEHEADER + MENUITEMTEMPLATE items, and
//                 the extended header + MENUEX_TEMPLATE_ITEM items
//   accelerators  ACCELTABLEENTRY records, the last marked 0x80
//   strings       blocks of 16 counted UTF-16 strings
//   dialogs       DLGTEMPLATE/DLGITEMTEMPLATE and
//                 DLGTEMPLATEEX/DLGITEMTEMPLATEEX, items DWORD-aligned
//   versions      VS_VERSIONINFO with VS_FIXEDFILEINFO, and its String-
//                 FileInfo and VarFileInfo blocks
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvx::resource_compiler {

using Bytes = std::vector<std::uint8_t>;

// A name or a number, as templates hold them (sz_Or_Ord).
struct NameOrOrdinal {
    bool present = false;  // false: none (one zero WORD)
    bool ordinal = false;
    std::uint16_t value = 0;
    std::u16string text;
};

struct MenuNode {
    std::u16string text;
    std::uint32_t id = 0;
    std::uint32_t flags = 0;  // MF_* options (a classic menu) or MFT_* type (an extended one)
    std::uint32_t state = 0;  // MFS_* (extended menus)
    std::uint32_t helpId = 0;
    bool popup = false;
    std::vector<MenuNode> children;
};

Bytes MenuTemplate(const std::vector<MenuNode>& items);
Bytes MenuExTemplate(const std::vector<MenuNode>& items, std::uint32_t helpId);

struct Accelerator {
    std::uint16_t flags = 0;  // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT
    std::uint16_t key = 0;
    std::uint16_t id = 0;
};

Bytes AcceleratorTable(const std::vector<Accelerator>& entries);

// One RT_STRING block: strings id*16-16 .. id*16-1 of one table.
Bytes StringBlock(const std::array<std::optional<std::u16string>, 16>& strings);

struct DialogControl {
    std::uint32_t helpId = 0, exStyle = 0, style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t id = 0;
    NameOrOrdinal windowClass;
    NameOrOrdinal title;
    Bytes data;  // creation data (DIALOGEX controls only)
};

struct Dialog {
    bool extended = false;
    std::uint32_t helpId = 0, exStyle = 0, style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu, windowClass;
    std::u16string caption;
    bool font = false;  // DS_SETFONT (or DS_SHELLFONT) with these:
    std::uint16_t pointSize = 0, weight = 0;
    std::uint8_t italic = 0, charset = 0;
    std::u16string face;
    std::vector<DialogControl> controls;
};

Bytes DialogTemplate(const Dialog& dialog);

// One node of version information (VS_VERSIONINFO, a BLOCK or a VALUE):
// its key, its value and the value's length (characters of a text value
// with its zero, bytes of a binary one), and the nodes inside it.
struct VersionNode {
    std::u16string key;
    Bytes value;
    std::uint16_t valueLength = 0;
    bool text = true;
    std::vector<VersionNode> children;
};

// A node and its children, each DWORD-aligned; a node's length runs to the
// end of its last child.
Bytes VersionBytes(const VersionNode& root);

}  // namespace orvx::resource_compiler
