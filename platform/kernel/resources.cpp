// The executable's resources, registered before main by the source
// orvalis_add_resources generates: what orvalis_rc compiled (menus,
// accelerators, strings, dialogs, version information, data, and the
// images of BITMAP, ICON and CURSOR lines), each in its language. Image
// files a program registers itself (OrvxRegisterResourceFiles) are split
// here as the resource compiler splits them: one RT_ICON / RT_CURSOR
// resource per image, with ids counted from 1 for each of the two, and an
// RT_GROUP_ICON / RT_GROUP_CURSOR directory under the file's name.
#include <strings.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "orvx.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"

namespace {

struct Key {
    bool isId = false;
    WORD id = 0;
    std::string name;  // upper case
};

constexpr WORD kDefaultLanguage = 0x0409;  // MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)

struct Resource {
    Key type;
    Key name;
    WORD language = kDefaultLanguage;
    std::vector<std::uint8_t> data;  // the registered bytes are copied: a split image is made here
};

std::vector<Resource>& Table() {
    static auto* table = new std::vector<Resource>;
    return *table;
}

// Icon images and cursor images are numbered apart, each from 1, as the
// resource compiler numbers them.
WORD& NextImageId(bool cursor) {
    static WORD next[2] = {1, 1};
    return next[cursor ? 1 : 0];
}

Key KeyOf(LPCSTR value) {
    Key k;
    if (IS_INTRESOURCE(value)) {
        k.isId = true;
        k.id = LOWORD(reinterpret_cast<ULONG_PTR>(value));
        return k;
    }
    if (value[0] == '#') {
        char* end = nullptr;
        unsigned long n = std::strtoul(value + 1, &end, 10);
        if (end && *end == 0 && n <= 0xFFFF) {
            k.isId = true;
            k.id = static_cast<WORD>(n);
            return k;
        }
    }
    for (const char* p = value; *p; ++p) k.name += static_cast<char>(*p >= 'a' && *p <= 'z' ? *p - 32 : *p);
    return k;
}

bool Same(const Key& a, const Key& b) { return a.isId == b.isId && (a.isId ? a.id == b.id : a.name == b.name); }

Key IdKey(WORD id) {
    Key k;
    k.isId = true;
    k.id = id;
    return k;
}

void Add(Key type, Key name, const std::uint8_t* data, size_t size, WORD language = kDefaultLanguage) {
    Table().push_back(
        Resource{std::move(type), std::move(name), language, std::vector<std::uint8_t>(data, data + size)});
}

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
void Put16(std::vector<std::uint8_t>& v, unsigned x) { v.push_back(x & 0xFF), v.push_back((x >> 8) & 0xFF); }
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) { Put16(v, x & 0xFFFF), Put16(v, x >> 16); }

// Splits an .ico or .cur file. A damaged file is kept whole under the
// group type, where LoadImageA will refuse it.
void AddIconFile(bool cursor, Key name, const std::uint8_t* data, size_t size) {
    WORD groupType = cursor ? 12 : 14, imageType = cursor ? 1 : 3;
    bool ok = size >= 6 && U16(data) == 0 && U16(data + 2) == (cursor ? 2 : 1);
    size_t count = ok ? U16(data + 4) : 0;
    ok = ok && count > 0 && (size - 6) / 16 >= count;
    for (size_t i = 0; ok && i < count; ++i) {
        const std::uint8_t* e = data + 6 + 16 * i;
        std::uint32_t bytes = U32(e + 8), offset = U32(e + 12);
        ok = offset <= size && bytes <= size - offset && bytes >= 12;
    }
    if (!ok) {
        Add(IdKey(groupType), std::move(name), data, size);
        return;
    }
    std::vector<std::uint8_t> group;
    Put16(group, 0);
    Put16(group, cursor ? 2 : 1);
    Put16(group, static_cast<unsigned>(count));
    for (size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = data + 6 + 16 * i;
        std::uint32_t bytes = U32(e + 8), offset = U32(e + 12);
        WORD id = NextImageId(cursor)++;
        const std::uint8_t* image = data + offset;
        std::vector<std::uint8_t> item;
        if (cursor) {
            // A cursor image starts with its hot spot.
            Put16(item, U16(e + 4));
            Put16(item, U16(e + 6));
        }
        item.insert(item.end(), image, image + bytes);
        int bpp = bytes >= 16 ? U16(image + 14) : 0;
        if (cursor) {
            int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
            Put16(group, static_cast<unsigned>(w));
            Put16(group, static_cast<unsigned>(2 * h));
            // One plane and one bit per pixel whatever the image holds, as
            // the resource compiler writes a cursor's directory entry.
            Put16(group, 1);
            Put16(group, 1);
            Put32(group, static_cast<std::uint32_t>(item.size()));
        } else {
            group.insert(group.end(), e, e + 4);  // width, height, colours, reserved
            Put16(group, 1);
            Put16(group, U16(e + 6) ? U16(e + 6) : static_cast<unsigned>(bpp));
            Put32(group, bytes);
        }
        Put16(group, id);
        Add(IdKey(imageType), IdKey(id), item.data(), item.size());
    }
    Add(IdKey(groupType), std::move(name), group.data(), group.size());
}

}  // namespace

// Image files registered by the program itself, in the default language.
extern "C" void OrvxRegisterResourceFiles(const OrvxResourceFile* files, unsigned long count) {
    for (unsigned long i = 0; i < count; ++i) {
        const OrvxResourceFile& f = files[i];
        Key name = f.name ? KeyOf(f.name) : IdKey(f.id);
        if (std::strcmp(f.kind, "BITMAP") == 0) {
            // A bitmap resource is the file without its 14-byte file header.
            if (f.size >= 14 && f.data[0] == 'B' && f.data[1] == 'M') Add(IdKey(2), name, f.data + 14, f.size - 14);
            else Add(IdKey(2), name, f.data, f.size);
        } else if (std::strcmp(f.kind, "ICON") == 0) {
            AddIconFile(false, name, f.data, f.size);
        } else if (std::strcmp(f.kind, "CURSOR") == 0) {
            AddIconFile(true, name, f.data, f.size);
        }
    }
}

extern "C" void OrvxRegisterResources(const OrvxResource* resources, unsigned long count) {
    for (unsigned long i = 0; i < count; ++i) {
        const OrvxResource& r = resources[i];
        Add(r.typeName ? KeyOf(r.typeName) : IdKey(r.typeId), r.name ? KeyOf(r.name) : IdKey(r.id), r.data, r.size,
            r.language);
    }
}

namespace {

// The language a search without one prefers: neutral, then our layer's
// user and system language (English, United States), then English of any
// country, then the first the resource has.
int LanguageRank(WORD language) {
    if (language == 0) return 0;
    if (language == kDefaultLanguage) return 1;
    if ((language & 0x3FF) == LANG_ENGLISH) return 2;
    return 3;
}

// The resource of that type and name in the language asked for; a language
// of 0 (LANG_NEUTRAL, SUBLANG_NEUTRAL) asks for the best there is. Sets the
// error Windows reports for what is missing: the module's resources, the
// type, the name, the language.
HRSRC Search(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, WORD language, bool anyLanguage) {
    if (hModule && hModule != GetModuleHandleA(nullptr)) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    if (!lpName || !lpType) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    Key type = KeyOf(lpType), name = KeyOf(lpName);
    bool typeSeen = false, nameSeen = false;
    std::vector<Resource>& table = Table();
    size_t best = 0;
    int bestRank = 4;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!Same(table[i].type, type)) continue;
        typeSeen = true;
        if (!Same(table[i].name, name)) continue;
        nameSeen = true;
        int rank = anyLanguage ? LanguageRank(table[i].language) : table[i].language == language ? 0 : 4;
        if (rank < bestRank) bestRank = rank, best = i + 1;
    }
    if (best) return reinterpret_cast<HRSRC>(best);
    SetLastError(nameSeen   ? ERROR_RESOURCE_LANG_NOT_FOUND
                 : typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND
                            : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

}  // namespace

// No known difference from Windows.
HRSRC FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) { return Search(hModule, lpType, lpName, 0, true); }

// Note the order of the parameters: the type before the name.
// No known difference from Windows.
HRSRC FindResourceExA(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, WORD wLanguage) {
    return Search(hModule, lpType, lpName, wLanguage, wLanguage == 0);
}

namespace {

Resource* Find(HRSRC h) {
    auto i = reinterpret_cast<ULONG_PTR>(h);
    std::vector<Resource>& table = Table();
    return i >= 1 && i <= table.size() ? &table[i - 1] : nullptr;
}

}  // namespace

HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo) {
    (void)hModule;
    Resource* r = Find(hResInfo);
    if (!r) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return r->data.data();
}

LPVOID LockResource(HGLOBAL hResData) { return hResData; }

DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo) {
    (void)hModule;
    Resource* r = Find(hResInfo);
    if (!r) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<DWORD>(r->data.size());
}

BOOL FreeResource(HGLOBAL hResData) {
    (void)hResData;
    return FALSE;  // as on Windows: nothing to free, the result is FALSE
}
