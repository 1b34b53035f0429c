// The bytes of the test program's own resources (data/resources.rc), as
// LockResource gives them: one table for both platforms, so the bytes our
// resource compiler writes are the ones the Windows build's resource
// compiler writes (menus, extended menus, accelerators, string blocks,
// dialogs, extended dialogs, inline and file data, user-defined types,
// version information).
// Then how FindResourceA and FindResourceExA fail and choose a language.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/platform/resources/data/resource_ids.h"
#include "winapi.h"

namespace {

HMODULE Self() { return GetModuleHandleA(nullptr); }

std::string Hex(const void* data, DWORD size) {
    std::string out;
    char byte[3];
    for (DWORD i = 0; i < size; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", static_cast<const unsigned char*>(data)[i]);
        out += byte;
    }
    return out;
}

struct Expected {
    LPCSTR type;
    LPCSTR name;
    WORD language;
    const char* bytes;  // hexadecimal
};

// What the resource compiler writes for data/resources.rc.
const Expected kExpected[] = {
    {RT_RCDATA, MAKEINTRESOURCEA(106), 0x0409, "746578740100341270110100770000"},
    {RT_RCDATA, MAKEINTRESOURCEA(107), 0x0409, "6f7276616c6973000102ff"},
    {RT_GROUP_CURSOR, "APPCURSOR", 0x0409, "0000020001002000400001000100ac1000000100"},
    {RT_GROUP_ICON, "APPICON", 0x0409, "0000010001001010000001002000680400000100"},
    {RT_VERSION, MAKEINTRESOURCEA(1), 0x0409,
     "540134000000560053005f00560045005200530049004f004e005f0049004e00"
     "46004f0000000000bd04effe0000010002000100040003000200010000000000"
     "3f000000000000000400040001000000000000000000000000000000b4000000"
     "010053007400720069006e006700460069006c00650049006e0066006f000000"
     "90000000010030003400300039003000340062003000000046000f0001004600"
     "69006c0065004400650073006300720069007000740069006f006e0000000000"
     "5200650073006f00750072006300650020007400650073007400730000000000"
     "300008000100460069006c006500560065007200730069006f006e0000000000"
     "31002e0032002e0033002e003400000044000000010056006100720046006900"
     "6c00650049006e0066006f00000000002400040000005400720061006e007300"
     "6c006100740069006f006e00000000000904b004"},
    {RT_MENU, MAKEINTRESOURCEA(101), 0x0409,
     "0000000010002600460069006c00650000000000e90326004e00650077000900"
     "4300740072006c002b004e0000000800ea0326004f00700065006e002e002e00"
     "2e0000000000000000000100ec03470072002600610079006500640000008000"
     "eb0345002600780069007400000010002600480065006c00700000008000ed03"
     "2600410062006f007500740020005200650073006f0075007200630065007300"
     "2e002e002e0000008040ee0326004200610072000000"},
    {RT_MENU, MAKEINTRESOURCEA(102), 0x0409,
     "01000400000000000000000000000000c8000000010026005600690065007700"
     "000000004d0000000002000008000000c9000000000026004200690067000000"
     "000800000000000000000000000000000002000000000000ca00000080002600"
     "53006d0061006c006c0000000040000003000000cb0000008000260052006900"
     "6700680074000000"},
    {RT_MENU, "NAMED", 0x0409, "00000000800001004f006e0065000000"},
    {RT_DIALOG, MAKEINTRESOURCEA(104), 0x0409,
     "c000c8800000000011000a001400b4005a000000000043006c00610073007300"
     "6900630020005200650073006f0075007200630065007300000008004d005300"
     "20005300680065006c006c00200044006c006700000000000000025000000000"
     "070009001e000800ffffffff820026004e0061006d0065003a00000000000000"
     "80000150000000002800070050000c00d107ffff810000000000000003000150"
     "00000000070019003c000a00d207ffff8000260043006800650063006b000000"
     "000000000900025000000000070028003c000a00d30742005500540054004f00"
     "4e00000043007500730074006f006d0000000000070000500000000046001900"
     "64002800d407ffff800042006f007800000000000300a0500000000007003700"
     "32001e00d507ffff830000000000000003000050000000004600460032003c00"
     "d607ffff850000000000000000000050000000007d00460028000a00d707ffff"
     "840000000000000003000050000000009600050000000000d807ffff82004100"
     "50005000490043004f004e000000000001000150000000007d00070032000e00"
     "0100ffff80004f004b0000000000000000000158000000007d00180032000e00"
     "0200ffff8000430061006e00630065006c000000000000000200025000000000"
     "0100020003000400d907ffff8200720000000000010002500000000001000200"
     "03000400da07ffff820063000000000002000150000000000100020003000400"
     "db07ffff80006300620000000000000004000150000000000100020003000400"
     "dc07ffff80007200620000000000000080000050000000000100020003000400"
     "dd07ffff820073000000000009000250000000000100020003000400de07ffff"
     "80006100720000000000"},
    {RT_DIALOG, MAKEINTRESOURCEA(105), 0x0409,
     "0100fffff401000080000000c000c08003000000000078003c00ffff65000000"
     "45007800740065006e0064006500640000000900bc0201005300650067006f00"
     "6500200055004900000000002a00000000020000000003500500050028000e00"
     "b90b0000ffff800047006f00000000002b000000000000000000815005001900"
     "64000c00ba0b0000450044004900540000000000000000000000000000000000"
     "090001500500280028000a00bb0b0000ffff800052006100640069006f000000"
     "0000"},
    {RT_STRING, MAKEINTRESOURCEA(1), 0x0409,
     "00000c00480065006c006c006f002c00200077006f0072006c00640000000000"
     "000000000000000000000000000000000000000000000000"},
    {RT_STRING, MAKEINTRESOURCEA(2), 0x0409,
     "00000c005300650063006f006e006400200062006c006f0063006b0000000c00"
     "5300610079002000220068006900220009006e006f0077000600430061006600"
     "e9002000ac2000000000000000000000000000000000000000000000"},
    {RT_STRING, MAKEINTRESOURCEA(3), 0x0407,
     "000000000000000000000000000000000b004e00750072002000640065007500"
     "74007300630068000000000000000000000000000000"},
    {MAKEINTRESOURCEA(700), MAKEINTRESOURCEA(300), 0x0409, "6f7276616c6973000102ff"},
    {RT_ACCELERATOR, MAKEINTRESOURCEA(103), 0x0409,
     "09004e00e903000009004f00ea03000000007800eb03000001007100ec030000"
     "07007200ef0300001100730060f0000000006100ed03000081007400ee030000"},
    {"CUSTOM", "PAYLOAD", 0x0409, "0a001400"},
};

std::string Describe(LPCSTR id) {
    return IS_INTRESOURCE(id) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(id)) : std::string(id);
}

}  // namespace

TEST(ResourceBytes, EachResourceHoldsTheBytesTheResourceCompilerWrites) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE("type " + Describe(e.type) + ", name " + Describe(e.name));
        HRSRC r = FindResourceExA(Self(), e.type, e.name, e.language);
        ASSERT_NE(r, nullptr) << GetLastError();
        HGLOBAL loaded = LoadResource(Self(), r);
        ASSERT_NE(loaded, nullptr);
        const void* bytes = LockResource(loaded);
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(Hex(bytes, SizeofResource(Self(), r)), e.bytes);
    }
}

// The images of BITMAP, ICON and CURSOR lines: a bitmap without its file
// header, each icon and cursor image under its own number (a cursor's
// after its hot spot), counted from 1 for icons and for cursors apart.
TEST(ResourceBytes, ImagesAreTheFilesSplitAsTheResourceCompilerSplitsThem) {
    struct Image {
        LPCSTR type;
        LPCSTR name;
        DWORD size;
        const char* start;  // the first eight bytes, hexadecimal
    } images[] = {
        {RT_BITMAP, "GLYPH", 808, "2800000010000000"},
        {RT_ICON, MAKEINTRESOURCEA(1), 1128, "2800000010000000"},
        {RT_CURSOR, MAKEINTRESOURCEA(1), 4268, "0500070028000000"},
    };
    for (const Image& i : images) {
        SCOPED_TRACE(Describe(i.name));
        HRSRC r = FindResourceA(Self(), i.name, i.type);
        ASSERT_NE(r, nullptr) << GetLastError();
        EXPECT_EQ(SizeofResource(Self(), r), i.size);
        EXPECT_EQ(Hex(LockResource(LoadResource(Self(), r)), 8), i.start);
    }
}

// A missing type and a missing name of a type the program has are told
// apart; a language the resource lacks has an error of its own, and a
// search without one (FindResourceA, or language 0) takes the language
// there is.
TEST(ResourceBytes, FindResourceReportsWhatIsMissing) {
    struct Case {
        const char* what;
        LPCSTR type;
        LPCSTR name;
        bool byLanguage;
        WORD language;
        DWORD error;  // 0: found
    } cases[] = {
        {"a type the program lacks", RT_FONT, "ANY", false, 0, ERROR_RESOURCE_TYPE_NOT_FOUND},
        {"a named type it lacks", "NOSUCHTYPE", "ANY", false, 0, ERROR_RESOURCE_TYPE_NOT_FOUND},
        {"a name its menus lack", RT_MENU, "NOSUCHMENU", false, 0, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"a number its menus lack", RT_MENU, MAKEINTRESOURCEA(999), false, 0, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"a name in another letter case", RT_MENU, "named", false, 0, 0},
        {"a number written as #", RT_MENU, "#101", false, 0, 0},
        {"a user type by name", "custom", "payload", false, 0, 0},
        {"a user type by number", MAKEINTRESOURCEA(700), MAKEINTRESOURCEA(300), false, 0, 0},
        {"a language the menu lacks", RT_MENU, MAKEINTRESOURCEA(IDR_MAIN), true,
         MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), ERROR_RESOURCE_LANG_NOT_FOUND},
        {"the menu's language", RT_MENU, MAKEINTRESOURCEA(IDR_MAIN), true, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
         0},
        {"the neutral language", RT_MENU, MAKEINTRESOURCEA(IDR_MAIN), true, 0, 0},
        {"a German string block without a language", RT_STRING, MAKEINTRESOURCEA(IDS_GERMAN_ONLY / 16 + 1), false, 0,
         0},
        {"a German string block in English", RT_STRING, MAKEINTRESOURCEA(IDS_GERMAN_ONLY / 16 + 1), true,
         MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), ERROR_RESOURCE_LANG_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLastError(0xdeadbeef);
        HRSRC r =
            c.byLanguage ? FindResourceExA(Self(), c.type, c.name, c.language) : FindResourceA(Self(), c.name, c.type);
        if (c.error) {
            EXPECT_EQ(r, nullptr);
            EXPECT_EQ(GetLastError(), c.error);
        } else {
            EXPECT_NE(r, nullptr) << GetLastError();
        }
    }
}

// The data of a resource lives as long as the program: loading twice gives
// the same bytes, and freeing changes nothing (FALSE, as on Windows).
TEST(ResourceBytes, LoadedDataStaysAndFreeingDoesNothing) {
    HRSRC r = FindResourceA(Self(), MAKEINTRESOURCEA(IDR_DATA), RT_RCDATA);
    ASSERT_NE(r, nullptr);
    HGLOBAL first = LoadResource(Self(), r);
    EXPECT_EQ(LockResource(LoadResource(Self(), r)), LockResource(first));
    EXPECT_FALSE(FreeResource(first));
    EXPECT_EQ(Hex(LockResource(first), 4), "74657874");
    EXPECT_EQ(LockResource(nullptr), nullptr);
}
