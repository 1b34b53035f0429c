// Names compared without case (class names, window titles, properties,
// modules): ASCII letters fold, nothing else does. These are internals of
// our layer, so the Windows build has nothing to test here.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include "base/text.h"

namespace {

TEST(EqualNoCase, FoldsAsciiLettersOnly) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Button", "BUTTON", true},
        {"button", "bUtToN", true},
        {"", "", true},
        {"Edit", "Edit ", false},
        {"Edit", "Edi", false},
        // Bytes a naive fold (setting bit 5) would match.
        {"[", "{", false},
        {"@", "`", false},
        {"^", "~", false},
        {"_", "\x7F", false},
        // Bytes above ASCII match only themselves (no locale decides).
        {"\xC9", "\xE9", false},
        {"\xC9", "\xC9", true},
        {"kernel32.DLL", "KERNEL32.dll", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(orvx::base::EqualNoCase(c.a, c.b), c.equal);
        EXPECT_EQ(orvx::base::EqualNoCase(c.b, c.a), c.equal);
    }
}

}  // namespace

#endif
