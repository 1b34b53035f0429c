// Every allocation of a test program counted: the bytes live now and the
// most that were live at once, through replacements of the global
// operator new and delete. Include this header in exactly one source file
// of the test executable (it defines the replacements).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace testsupport {

inline std::atomic<long long> liveBytes{0};
inline std::atomic<long long> peakBytes{0};

// Each block carries its size in front of it, 16 bytes to keep alignment.
constexpr std::size_t kCountedHeader = 16;

static void* Counted(std::size_t n) {
    auto* block = static_cast<unsigned char*>(std::malloc(n + kCountedHeader));
    if (!block) return nullptr;
    *reinterpret_cast<std::size_t*>(block) = n;
    long long now = liveBytes += static_cast<long long>(n);
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return block + kCountedHeader;
}

static void Uncounted(void* p) {
    if (!p) return;
    auto* block = static_cast<unsigned char*>(p) - kCountedHeader;
    liveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

}  // namespace testsupport

void* operator new(std::size_t n) {
    if (void* p = testsupport::Counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = testsupport::Counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return testsupport::Counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return testsupport::Counted(n); }
void operator delete(void* p) noexcept { testsupport::Uncounted(p); }
void operator delete[](void* p) noexcept { testsupport::Uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { testsupport::Uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { testsupport::Uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { testsupport::Uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { testsupport::Uncounted(p); }
