// The clock as Windows shows it: GetSystemTime (UTC) and GetLocalTime (the
// time zone of the process, TZ included), the FILETIME count of
// 100-nanosecond intervals since 1601, and the conversions between the two
// forms. GetTickCount is in kernel.cpp.
#include "winapi/kernel.h"

#include <time.h>

#include <cstdint>

namespace {

// 100-nanosecond intervals between 1 January 1601 and 1 January 1970.
constexpr std::uint64_t kUnixEpoch = 116444736000000000ull;
constexpr std::uint64_t kTicksPerSecond = 10000000ull;
constexpr std::uint64_t kTicksPerDay = 86400ull * kTicksPerSecond;
// FileTimeToSystemTime takes values below 0x8000000000000000.
constexpr std::uint64_t kLargestFileTime = 0x7FFFFFFFFFFFFFFFull;

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && Leap(year) ? 29 : kDays[month - 1];
}

// Days since 1 January 1601 (a Monday) of a date in the Gregorian calendar.
std::int64_t DaysSince1601(int year, int month, int day) {
    std::int64_t y = year - 1601;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    return days + day - 1;
}

void Fill(std::uint64_t ticks, SYSTEMTIME* out) {
    std::uint64_t days = ticks / kTicksPerDay;
    std::uint64_t rest = ticks % kTicksPerDay;
    out->wDayOfWeek = static_cast<WORD>((days + 1) % 7);  // 1601-01-01 was a Monday
    int year = 1601;
    for (;;) {
        int length = Leap(year) ? 366 : 365;
        // Whole 400-year cycles at once: 146097 days each.
        if (days >= 146097 && (year - 1601) % 400 == 0) {
            days -= 146097;
            year += 400;
            continue;
        }
        if (days < static_cast<std::uint64_t>(length)) break;
        days -= static_cast<std::uint64_t>(length);
        ++year;
    }
    int month = 1;
    while (days >= static_cast<std::uint64_t>(DaysInMonth(year, month))) {
        days -= static_cast<std::uint64_t>(DaysInMonth(year, month));
        ++month;
    }
    out->wYear = static_cast<WORD>(year);
    out->wMonth = static_cast<WORD>(month);
    out->wDay = static_cast<WORD>(days + 1);
    out->wHour = static_cast<WORD>(rest / (3600 * kTicksPerSecond));
    out->wMinute = static_cast<WORD>(rest / (60 * kTicksPerSecond) % 60);
    out->wSecond = static_cast<WORD>(rest / kTicksPerSecond % 60);
    out->wMilliseconds = static_cast<WORD>(rest / 10000 % 1000);
}

std::uint64_t NowTicks(long* seconds) {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (seconds) *seconds = static_cast<long>(ts.tv_sec);
    return kUnixEpoch + static_cast<std::uint64_t>(ts.tv_sec) * kTicksPerSecond +
           static_cast<std::uint64_t>(ts.tv_nsec / 100);
}

}  // namespace

void GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
    std::uint64_t ticks = NowTicks(nullptr);
    lpSystemTimeAsFileTime->dwLowDateTime = static_cast<DWORD>(ticks);
    lpSystemTimeAsFileTime->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}

void GetSystemTime(LPSYSTEMTIME lpSystemTime) { Fill(NowTicks(nullptr), lpSystemTime); }

void GetLocalTime(LPSYSTEMTIME lpSystemTime) {
    long seconds = 0;
    std::uint64_t ticks = NowTicks(&seconds);
    time_t t = seconds;
    tm local{};
    localtime_r(&t, &local);
    Fill(ticks + static_cast<std::uint64_t>(static_cast<std::int64_t>(local.tm_gmtoff) *
                                            static_cast<std::int64_t>(kTicksPerSecond)),
         lpSystemTime);
}

BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime) {
    if (!lpFileTime || !lpSystemTime) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    std::uint64_t ticks = (static_cast<std::uint64_t>(lpFileTime->dwHighDateTime) << 32) | lpFileTime->dwLowDateTime;
    if (ticks > kLargestFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Fill(ticks, lpSystemTime);
    return TRUE;
}

// wDayOfWeek is ignored; every other field must name a real moment between
// 1601 and 30827.
BOOL SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime) {
    if (!lpSystemTime || !lpFileTime) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    const SYSTEMTIME& s = *lpSystemTime;
    if (s.wYear < 1601 || s.wYear > 30827 || s.wMonth < 1 || s.wMonth > 12 || s.wDay < 1 ||
        s.wDay > DaysInMonth(s.wYear, s.wMonth) || s.wHour > 23 || s.wMinute > 59 || s.wSecond > 59 ||
        s.wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::uint64_t ticks = static_cast<std::uint64_t>(DaysSince1601(s.wYear, s.wMonth, s.wDay)) * kTicksPerDay +
                          ((static_cast<std::uint64_t>(s.wHour) * 60 + s.wMinute) * 60 + s.wSecond) * kTicksPerSecond +
                          static_cast<std::uint64_t>(s.wMilliseconds) * 10000;
    lpFileTime->dwLowDateTime = static_cast<DWORD>(ticks);
    lpFileTime->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return TRUE;
}
