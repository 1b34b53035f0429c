// LoadStringA on the test program's STRINGTABLE (data/resources.rc):
// copying, truncation to the buffer, strings of the second block, quotes
// and escapes, the ANSI code page, a block of another language, and the
// failures for strings and blocks the table lacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/platform/resources/data/resource_ids.h"
#include "tests/support/wine.h"
#include "winapi.h"

TEST(StringResources, LoadStringCopiesAndTruncates) {
    struct Case {
        UINT id;
        int buffer;        // cchBufferMax
        const char* text;  // what the buffer holds after
        int result;
        DWORD error;  // the last error after a result of 0 (0xdeadbeef: unchanged)
    } cases[] = {
        {IDS_HELLO, 64, "Hello, world", 12, 0},
        {IDS_HELLO, 13, "Hello, world", 12, 0},
        {IDS_HELLO, 12, "Hello, worl", 11, 0},
        {IDS_HELLO, 6, "Hello", 5, 0},
        {IDS_HELLO, 2, "H", 1, 0},
        {IDS_HELLO, 1, "", 0, 0xdeadbeef},
        {IDS_SECOND_BLOCK, 64, "Second block", 12, 0},
        {IDS_QUOTED, 64, "Say \"hi\"\tnow", 12, 0},
        {IDS_LATIN, 64, "Caf\xe9 \x80", 6, 0},
        {IDS_GERMAN_ONLY, 64, "Nur deutsch", 11, 0},
        {IDS_EMPTY_NEIGHBOUR, 64, "", 0, 0xdeadbeef},     // an empty slot of a block that exists
        {999, 64, "", 0, ERROR_RESOURCE_NAME_NOT_FOUND},  // a block the table lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("string " + std::to_string(c.id) + ", buffer " + std::to_string(c.buffer));
        char buffer[64];
        std::memset(buffer, '#', sizeof buffer);
        SetLastError(0xdeadbeef);
        int result = LoadStringA(GetModuleHandleA(nullptr), c.id, buffer, c.buffer);
        EXPECT_EQ(result, c.result);
        EXPECT_STREQ(buffer, c.text);
        if (result == 0) {
            EXPECT_EQ(GetLastError(), c.error);
        }
        // Nothing beyond the buffer it was given.
        if (c.buffer < 64) {
            EXPECT_EQ(buffer[c.buffer], '#');
        }
    }
}

// A buffer of no characters, which Windows documents as unsupported for
// LoadStringA (it writes a pointer there), and no buffer at all.
TEST(StringResources, LoadStringWithoutRoomWritesNothing) {
    SKIP_ON_WINE("LoadStringA with cchBufferMax 0 corrupts memory on Windows, as documented");
    char buffer[4] = {'#', '#', '#', '#'};
    SetLastError(0xdeadbeef);
    EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), IDS_HELLO, buffer, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), IDS_HELLO, nullptr, 10), 0);
}
