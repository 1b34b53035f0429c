// Writing the binary forms of formats.h.
#include "resource_compiler/formats.h"

namespace orvx::resource_compiler {
namespace {

// Low byte first, whatever the byte order of the machine running the compiler. Bits above the low
// 16 are dropped without notice.
void Word(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Dword(Bytes& b, std::uint32_t v) {
    Word(b, v & 0xFFFF);
    Word(b, v >> 16);
}
void Text(Bytes& b, const std::u16string& s) {
    for (char16_t c : s) Word(b, c);
    Word(b, 0);
}
// Pads by the size of the whole buffer, so it aligns correctly only when the template starts at
// offset 0 of b.
void AlignDword(Bytes& b) {
    while (b.size() % 4) b.push_back(0);
}
// The first WORD tells a reader which form follows: 0 for none, 0xFFFF for a number in the next
// WORD, anything else the first character of a zero-terminated name. A present but empty name
// therefore comes out the same as none.
void Item(Bytes& b, const NameOrOrdinal& n) {
    if (!n.present) {
        Word(b, 0);
    } else if (n.ordinal) {
        Word(b, 0xFFFF);
        Word(b, n.value);
    } else {
        Text(b, n.text);
    }
}

constexpr std::uint32_t kMfPopup = 0x10, kMfEnd = 0x80;

// Items carry no count, so the end flag on the last one of each list is what closes it. A popup
// has no id, and its children follow its text directly, with their own end flag, before the next
// sibling.
void MenuItems(Bytes& b, const std::vector<MenuNode>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuNode& m = items[i];
        std::uint32_t flags = m.flags | (m.popup ? kMfPopup : 0) | (i + 1 == items.size() ? kMfEnd : 0);
        Word(b, flags);
        if (!m.popup) Word(b, m.id);
        Text(b, m.text);
        if (m.popup) MenuItems(b, m.children);
    }
}

// Differs from MenuItems in that a popup keeps its id, and the popup and end marks have a WORD of
// their own instead of sharing the flags.
void MenuExItems(Bytes& b, const std::vector<MenuNode>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuNode& m = items[i];
        AlignDword(b);  // each item and each popup's help id start on a DWORD
        Dword(b, m.flags);
        Dword(b, m.state);
        Dword(b, m.id);
        Word(b, (m.popup ? 0x01 : 0) | (i + 1 == items.size() ? kMfEnd : 0));
        Text(b, m.text);
        if (m.popup) {
            AlignDword(b);
            Dword(b, m.helpId);
            MenuExItems(b, m.children);
        }
    }
}

}  // namespace

Bytes MenuTemplate(const std::vector<MenuNode>& items) {
    Bytes b;
    Word(b, 0);  // versionNumber
    Word(b, 0);  // offset: the items follow the header
    MenuItems(b, items);
    return b;
}

Bytes MenuExTemplate(const std::vector<MenuNode>& items, std::uint32_t helpId) {
    Bytes b;
    Word(b, 1);  // wVersion
    // The 4 is the size of the help id that stands between this field and the first item, so the
    // two must change together.
    Word(b, 4);  // wOffset: from the end of this field to the first item
    Dword(b, helpId);
    MenuExItems(b, items);
    return b;
}

// Entries are 8 bytes each, the last WORD being padding. No count is stored, and an empty list
// gives no bytes at all.
Bytes AcceleratorTable(const std::vector<Accelerator>& entries) {
    Bytes b;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Word(b, entries[i].flags | (i + 1 == entries.size() ? 0x80 : 0));
        Word(b, entries[i].key);
        Word(b, entries[i].id);
        Word(b, 0);
    }
    return b;
}

// Strings are found by counting from the start of the block, so a missing one still takes a zero
// length WORD. Lengths are in UTF-16 units and no terminator is written: "Hi" takes 6 bytes, 2 for
// the length and 4 for the text.
Bytes StringBlock(const std::array<std::optional<std::u16string>, 16>& strings) {
    Bytes b;
    for (const auto& s : strings) {
        Word(b, s ? static_cast<std::uint32_t>(s->size()) : 0);
        if (s)
            for (char16_t c : *s) Word(b, c);
    }
    return b;
}

Bytes DialogTemplate(const Dialog& d) {
    Bytes b;
    if (d.extended) {
        Word(b, 1);       // dlgVer
        Word(b, 0xFFFF);  // signature
        Dword(b, d.helpId);
        Dword(b, d.exStyle);
        Dword(b, d.style);
    } else {
        // The classic form puts style before the extended style; the extended form has them the
        // other way round.
        Dword(b, d.style);
        Dword(b, d.exStyle);
    }
    Word(b, static_cast<std::uint32_t>(d.controls.size()));
    // The cast keeps negative coordinates in two's complement: -1 is written as 0xFFFF.
    Word(b, static_cast<std::uint16_t>(d.x));
    Word(b, static_cast<std::uint16_t>(d.y));
    Word(b, static_cast<std::uint16_t>(d.cx));
    Word(b, static_cast<std::uint16_t>(d.cy));
    Item(b, d.menu);
    Item(b, d.windowClass);
    Text(b, d.caption);
    // The loader decides from the style bits whether a font follows, so d.font has to agree with
    // d.style, which is written unchanged.
    if (d.font) {
        Word(b, d.pointSize);
        if (d.extended) {
            Word(b, d.weight);
            b.push_back(d.italic);
            b.push_back(d.charset);
        }
        Text(b, d.face);
    }
    for (const DialogControl& c : d.controls) {
        AlignDword(b);
        if (d.extended) {
            Dword(b, c.helpId);
            Dword(b, c.exStyle);
            Dword(b, c.style);
        } else {
            Dword(b, c.style);
            Dword(b, c.exStyle);
        }
        Word(b, static_cast<std::uint16_t>(c.x));
        Word(b, static_cast<std::uint16_t>(c.y));
        Word(b, static_cast<std::uint16_t>(c.cx));
        Word(b, static_cast<std::uint16_t>(c.cy));
        // The id is a DWORD in the extended form and a WORD in the classic one.
        if (d.extended) Dword(b, c.id);
        else Word(b, c.id & 0xFFFF);
        Item(b, c.windowClass);
        Item(b, c.title);
        Word(b, static_cast<std::uint32_t>(c.data.size()));
        b.insert(b.end(), c.data.begin(), c.data.end());
    }
    return b;
}

namespace {

// Writes the node at the end of `b` (which starts DWORD-aligned).
void VersionNodeBytes(Bytes& b, const VersionNode& n) {
    // The length is known only after the children are written, so its place is kept here. An index
    // is used because growing the vector would invalidate a pointer.
    std::size_t start = b.size();
    Word(b, 0);  // wLength, filled in below
    Word(b, n.valueLength);
    Word(b, n.text ? 1 : 0);
    Text(b, n.key);
    AlignDword(b);
    b.insert(b.end(), n.value.begin(), n.value.end());
    for (const VersionNode& child : n.children) {
        AlignDword(b);
        VersionNodeBytes(b, child);
    }
    // Padding before the next sibling is added by the parent and is not counted. A leaf with key
    // "A" and a 2-byte value has 6 bytes of header, 4 of key, 2 of padding and 2 of value: length
    // 14, with the sibling at 16.
    std::size_t length = b.size() - start;
    b[start] = static_cast<std::uint8_t>(length & 0xFF);
    b[start + 1] = static_cast<std::uint8_t>(length >> 8);
}

}  // namespace

Bytes VersionBytes(const VersionNode& root) {
    Bytes b;
    VersionNodeBytes(b, root);
    return b;
}

}  // namespace orvx::resource_compiler
