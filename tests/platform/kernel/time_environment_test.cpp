// The clock (GetSystemTime, GetLocalTime, FILETIME and the conversions),
// the environment (GetEnvironmentVariableA, SetEnvironmentVariableA) and
// the executable's file name.
#include "winapi.h"

#include <gtest/gtest.h>

#include "tests/support/wine.h"

#include <cstring>
#include <string>

namespace {

// Checks time conversions, the clock, environment variables and the executable's path against
// fixed values or against a second reading. Ticks and FromTicks join and split the 32-bit halves
// of a FILETIME, so that times can be compared as one count of 100-nanosecond units since 1601.
// Ticks widens the high half before shifting, as shifting a 32-bit value by 32 is undefined. The
// environment test changes one variable of the whole process step by step, so its order matters.
unsigned long long Ticks(const FILETIME& f) {
    return (static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
}

// The inverse of Ticks: the cast drops everything above the low 32 bits, and the shift brings down
// the rest. 0x8000000000000000 becomes a high half of 0x80000000 and a low half of 0.
FILETIME FromTicks(unsigned long long t) {
    FILETIME f;
    f.dwLowDateTime = static_cast<DWORD>(t);
    f.dwHighDateTime = static_cast<DWORD>(t >> 32);
    return f;
}

TEST(KernelTime, FileTimesAndSystemTimesConvertBothWays) {
    struct Case {
        unsigned long long ticks;
        SYSTEMTIME time;  // year, month, day of week, day, hour, minute, second, ms
    };
    // A day has 864000000000 ticks, so 116444736000000000 is 134774 days, the span from 1601 to
    // 1970. Days of the week count from Sunday as 0. The year 2000 has a 29 February because it
    // divides by 400. The last row is the largest count with the top bit clear, cut to a multiple
    // of 10000 ticks, which is a whole millisecond.
    const Case cases[] = {
        {0ull, {1601, 1, 1, 1, 0, 0, 0, 0}},
        {116444736000000000ull, {1970, 1, 4, 1, 0, 0, 0, 0}},
        {125911584000000000ull, {2000, 1, 6, 1, 0, 0, 0, 0}},
        {125962560000000000ull, {2000, 2, 2, 29, 0, 0, 0, 0}},
        {133819775999990000ull, {2025, 1, 2, 21, 23, 59, 59, 999}},
        {0x7FFFFFFFFFFFFFFFull - 0x7FFFFFFFFFFFFFFFull % 10000, {30828, 9, 4, 14, 2, 48, 5, 477}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time.wYear);
        FILETIME f = FromTicks(c.ticks);
        SYSTEMTIME s{};
        ASSERT_TRUE(FileTimeToSystemTime(&f, &s));
        EXPECT_EQ(s.wYear, c.time.wYear);
        EXPECT_EQ(s.wMonth, c.time.wMonth);
        EXPECT_EQ(s.wDayOfWeek, c.time.wDayOfWeek);
        EXPECT_EQ(s.wDay, c.time.wDay);
        EXPECT_EQ(s.wHour, c.time.wHour);
        EXPECT_EQ(s.wMinute, c.time.wMinute);
        EXPECT_EQ(s.wSecond, c.time.wSecond);
        EXPECT_EQ(s.wMilliseconds, c.time.wMilliseconds);
        // SystemTimeToFileTime takes years up to 30827, so the row of the year 30828 is checked in
        // one direction only.
        if (c.time.wYear <= 30827) {
            FILETIME back{};
            ASSERT_TRUE(SystemTimeToFileTime(&c.time, &back));
            EXPECT_EQ(Ticks(back), c.ticks);
        }
    }
}

TEST(KernelTime, ImpossibleTimesAreRefused) {
    // 29 February 2024 was a Thursday, yet a day of the week of 0 passes, because this conversion
    // ignores that field. The rows below rely on that too.
    SYSTEMTIME good = {2024, 2, 0, 29, 12, 30, 15, 500};
    FILETIME f{};
    EXPECT_TRUE(SystemTimeToFileTime(&good, &f));
    struct Case {
        const char* what;
        SYSTEMTIME time;
    };
    // Each row is a valid time but for the one thing it names, so a refusal can have no other
    // cause. The last row is the day before the FILETIME epoch.
    const Case cases[] = {
        {"29 February of a common year", {2023, 2, 0, 29, 0, 0, 0, 0}},
        {"month 0", {2024, 0, 0, 1, 0, 0, 0, 0}},
        {"month 13", {2024, 13, 0, 1, 0, 0, 0, 0}},
        {"day 0", {2024, 1, 0, 0, 0, 0, 0, 0}},
        {"31 April", {2024, 4, 0, 31, 0, 0, 0, 0}},
        {"hour 24", {2024, 1, 0, 1, 24, 0, 0, 0}},
        {"minute 60", {2024, 1, 0, 1, 0, 60, 0, 0}},
        {"second 60", {2024, 1, 0, 1, 0, 0, 60, 0}},
        {"millisecond 1000", {2024, 1, 0, 1, 0, 0, 0, 1000}},
        {"year 1600", {1600, 12, 0, 31, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WINE_DIFFERS_IF(c.time.wMonth == 2, "Wine takes 29 February of a common year") {
            SetLastError(0);
            EXPECT_FALSE(SystemTimeToFileTime(&c.time, &f));
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        };
    }
    // The first count with the top bit set, just past the range that FileTimeToSystemTime accepts.
    FILETIME tooLate = FromTicks(0x8000000000000000ull);
    SYSTEMTIME s{};
    SetLastError(0);
    EXPECT_FALSE(FileTimeToSystemTime(&tooLate, &s));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(KernelTime, TheClockAgreesWithItself) {
    FILETIME before{};
    GetSystemTimeAsFileTime(&before);
    SYSTEMTIME now{};
    // This reading must stay between the two others, which serve as its lower and upper bounds.
    GetSystemTime(&now);
    FILETIME after{};
    GetSystemTimeAsFileTime(&after);
    FILETIME nowTicks{};
    ASSERT_TRUE(SystemTimeToFileTime(&now, &nowTicks));
    // GetSystemTime keeps milliseconds: compare at that grain.
    EXPECT_GE(Ticks(nowTicks) / 10000, Ticks(before) / 10000);
    // Dividing by 10000 gives whole milliseconds. If the first reading were 12345678 ticks, the
    // system time could come out as 12340000, which is smaller until both are cut to 1234.
    EXPECT_LE(Ticks(nowTicks) / 10000, Ticks(after) / 10000);
    EXPECT_GE(now.wYear, 2024);
    // The local time is the system time moved by whole quarter hours.
    SYSTEMTIME local{};
    GetLocalTime(&local);
    FILETIME localTicks{};
    ASSERT_TRUE(SystemTimeToFileTime(&local, &localTicks));
    // Both sides become signed seconds before the subtraction, because local time may be behind
    // system time and an unsigned difference would wrap.
    long long difference =
        static_cast<long long>(Ticks(localTicks) / 10000000) - static_cast<long long>(Ticks(nowTicks) / 10000000);
    // Rounds to the nearest 900 seconds; the half added takes the sign of the difference because
    // division cuts toward zero. For -17999 this is -18449 / 900 = -20 quarters, or -18000
    // seconds, which leaves 1.
    long long quarters = (difference + (difference >= 0 ? 450 : -450)) / 900;
    // Two seconds allow for the time between the two readings and for the cut to whole seconds.
    EXPECT_LE(std::llabs(difference - quarters * 900), 2);
    // Sleep waits at least as long as asked, give or take the tick
    // counter's grain (about 16 ms on Windows).
    DWORD start = GetTickCount();
    Sleep(50);
    // Unsigned subtraction stays right even if the tick counter wraps between the readings. There
    // is no upper limit, as a busy system may wake the thread late.
    EXPECT_GE(GetTickCount() - start, 50u - 16u);
}

TEST(KernelEnvironment, SetGetAndRemove) {
    const char* name = "ORVX_TEST_VARIABLE";
    ASSERT_TRUE(SetEnvironmentVariableA(name, "value 1"));
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    // On success the length leaves out the null: "value 1" has 7 characters.
    EXPECT_EQ(GetEnvironmentVariableA(name, buffer, sizeof buffer), 7u);
    EXPECT_STREQ(buffer, "value 1");
    // Names do not tell case apart.
    EXPECT_EQ(GetEnvironmentVariableA("orvx_test_variable", buffer, sizeof buffer), 7u);
    // Too small a buffer: the size needed, the null included.
    std::memset(buffer, 'x', sizeof buffer);
    // Seven bytes hold the characters but not the null, so 8 is returned; with 8 bytes the call
    // succeeds and returns 7. A result larger than the size passed therefore means that the buffer
    // was too small.
    EXPECT_EQ(GetEnvironmentVariableA(name, buffer, 7), 8u);
    EXPECT_EQ(GetEnvironmentVariableA(name, nullptr, 0), 8u);
    EXPECT_EQ(GetEnvironmentVariableA(name, buffer, 8), 7u);
    // An empty value is there, with no characters.
    ASSERT_TRUE(SetEnvironmentVariableA(name, ""));
    // An empty value and a missing variable both return 0, so a caller needs last error to tell
    // them apart, as the lookup after the removal shows.
    EXPECT_EQ(GetEnvironmentVariableA(name, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "");
    ASSERT_TRUE(SetEnvironmentVariableA(name, nullptr));
    SetLastError(0);
    EXPECT_EQ(GetEnvironmentVariableA(name, buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
    EXPECT_TRUE(SetEnvironmentVariableA(name, nullptr)) << "removing what is not there";
    SetLastError(0);
    // An equals sign separates name from value in the environment, so it cannot stand inside this
    // name.
    EXPECT_FALSE(SetEnvironmentVariableA("A=B", "x"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_FALSE(SetEnvironmentVariableA("", "x"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(KernelModules, ModuleFileNameIsTheExecutablesPath) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(n, std::strlen(path));
    std::string full(path);
    // Ties the test to the name of its executable: renaming the target means changing this text.
    EXPECT_NE(full.find("test_platform_kernel"), std::string::npos);
    char same[MAX_PATH];
    // A null module and the handle of the executable itself must give the same path.
    EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), same, sizeof same), n);
    EXPECT_STREQ(same, path);
    // Cut short: nSize - 1 characters and a null, nSize returned.
    char small[5];
    SetLastError(0);
    // A result equal to the buffer size marks a path that was cut short, since a complete one
    // returns less, leaving room for the null.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 5u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    WINE_DIFFERS("Wine fills the whole buffer and leaves out the null, as Windows XP did") {
        // strnlen stops at the end of the buffer even if no null is there. Five bytes leave room
        // for the first four characters of the path.
        EXPECT_EQ(std::string(small, strnlen(small, sizeof small)), full.substr(0, 4));
    };
}

}  // namespace
