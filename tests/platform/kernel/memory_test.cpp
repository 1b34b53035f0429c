// Global and local memory: fixed and moveable blocks, lock counts, growing
// and shrinking, discarding, and the handles a block is known by.
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Walks blocks through allocation, locking, resizing and freeing, and checks address, size, flags
// and last error on the way. A fixed block's handle is its data pointer, while a moveable block's
// handle must be locked to reach the data. ASSERT_NE ends a test when an allocation fails, because
// the lines after it use the handle. Last error is set just before a call whose code matters, so
// that an older code cannot satisfy the check.
TEST(KernelMemory, FixedBlocksAreTheirOwnAddressAndNeverLocked) {
    HGLOBAL fixed = GlobalAlloc(GPTR, 10);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(GlobalLock(fixed), fixed);
    EXPECT_EQ(GlobalSize(fixed), 10u);
    EXPECT_EQ(GlobalFlags(fixed), 0u);
    EXPECT_EQ(GlobalHandle(fixed), fixed);
    // GPTR asks for zeroed memory as well as a fixed block, so the ten bytes can be compared
    // without being written first.
    const char zeros[10] = {};
    EXPECT_EQ(std::memcmp(fixed, zeros, sizeof zeros), 0);
    // Unlocking a fixed block is no error.
    SetLastError(0xDEAD);
    EXPECT_TRUE(GlobalUnlock(fixed));
    EXPECT_EQ(GlobalFlags(fixed), 0u);
    EXPECT_EQ(GlobalFree(fixed), nullptr);
}

TEST(KernelMemory, MoveableBlocksCountTheirLocks) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0u);
    void* p = GlobalLock(h);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, h);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 1u);
    // Locking again returns the same address and only raises the count, so two unlocks are needed
    // to bring it back to zero.
    EXPECT_EQ(GlobalLock(h), p);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);
    // The handle points at the address of the data, which old programs read.
    EXPECT_EQ(*static_cast<void**>(h), p);
    EXPECT_EQ(GlobalHandle(p), h);
    // Only the start address of the data leads back to the handle; one byte further in gives null.
    EXPECT_EQ(GlobalHandle(static_cast<char*>(p) + 1), nullptr);

    EXPECT_TRUE(GlobalUnlock(h));  // still locked once
    SetLastError(0xDEAD);
    // FALSE is returned both when the last lock goes and when there was none, so only last error
    // tells them apart. Starting from 0xDEAD proves that the call itself stored NO_ERROR.
    EXPECT_FALSE(GlobalUnlock(h));  // now unlocked: no error
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    SetLastError(0);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    // The flags show at most 255 locks.
    for (int i = 0; i < 300; ++i) GlobalLock(h);
    // The count was zero before the loop, so 300 locks are held here while the masked flags stop
    // at 255.
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 255u);
    // A locked block is freed all the same.
    EXPECT_EQ(GlobalFree(h), nullptr);
}

TEST(KernelMemory, ReAllocKeepsTheDataAndTheMoveableHandle) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(h, nullptr);
    // Four bytes are the three letters and the null, which fill the block exactly.
    std::memcpy(GlobalLock(h), "abc", 4);
    GlobalUnlock(h);
    // The handle stays the same though the data may move, so the address has to be fetched by a
    // new lock afterwards.
    EXPECT_EQ(GlobalReAlloc(h, 100000, GMEM_ZEROINIT), h);
    EXPECT_EQ(GlobalSize(h), 100000u);
    auto* p = static_cast<char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p, "abc");
    // GMEM_ZEROINIT clears only the bytes added by growing, here from offset 4 on; the middle and
    // the last byte are sampled.
    EXPECT_EQ(p[50000], 0);
    EXPECT_EQ(p[99999], 0);
    GlobalUnlock(h);
    EXPECT_EQ(GlobalReAlloc(h, 2, 0), h);
    EXPECT_EQ(GlobalSize(h), 2u);
    EXPECT_EQ(GlobalFree(h), nullptr);
}

TEST(KernelMemory, FixedBlocksGrowOnlyWhenTheyMayMove) {
    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 13);
    ASSERT_NE(fixed, nullptr);
    // With its null the text takes 6 of the 13 bytes, so shrinking to 6 loses none of it.
    std::memcpy(fixed, "hello", 6);
    // Shrinking keeps the address.
    EXPECT_EQ(GlobalReAlloc(fixed, 6, 0), fixed);
    EXPECT_EQ(GlobalSize(fixed), 6u);
    SetLastError(0);
    EXPECT_EQ(GlobalReAlloc(fixed, 100000, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    // A failed resize leaves the old block valid and unchanged, which is why it can be passed to
    // GlobalReAlloc again below.
    EXPECT_EQ(GlobalSize(fixed), 6u);
    // For a fixed block GMEM_MOVEABLE permits a new address and does not turn it into a handle:
    // the result is read directly, without a lock. From here on only the returned pointer may be
    // used and freed.
    HGLOBAL moved = GlobalReAlloc(fixed, 100000, GMEM_MOVEABLE);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(GlobalSize(moved), 100000u);
    EXPECT_STREQ(static_cast<char*>(moved), "hello");
    EXPECT_EQ(GlobalFree(moved), nullptr);
}

TEST(KernelMemory, DiscardedBlocksHaveAHandleButNoMemory) {
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GlobalLock(empty), nullptr);
    EXPECT_EQ(GlobalSize(empty), 0u);
    EXPECT_EQ(GlobalFlags(empty), static_cast<UINT>(GMEM_DISCARDED));
    // Growing it gives it memory again.
    EXPECT_EQ(GlobalReAlloc(empty, 20, GMEM_MOVEABLE), empty);
    EXPECT_EQ(GlobalSize(empty), 20u);
    EXPECT_NE(GlobalLock(empty), nullptr);
    GlobalUnlock(empty);
    // GMEM_MODIFY changes the attributes only; GlobalDiscard throws the memory away.
    EXPECT_EQ(GlobalReAlloc(empty, 0, GMEM_MODIFY | GMEM_DISCARDABLE), empty);
    // The size of 0 passed with GMEM_MODIFY is ignored, so the block keeps its 20 bytes.
    EXPECT_EQ(GlobalFlags(empty), static_cast<UINT>(GMEM_DISCARDABLE));
    EXPECT_EQ(GlobalSize(empty), 20u);
    // Discarding needs a lock count of zero, which the GlobalUnlock above has seen to. The handle
    // survives and must still be freed.
    EXPECT_EQ(GlobalDiscard(empty), empty);
    EXPECT_EQ(GlobalFlags(empty), static_cast<UINT>(GMEM_DISCARDABLE | GMEM_DISCARDED));
    EXPECT_EQ(GlobalSize(empty), 0u);
    EXPECT_EQ(GlobalFree(empty), nullptr);
}

TEST(KernelMemory, FreedAndMadeUpHandlesAreRefused) {
    HGLOBAL h = GlobalAlloc(GHND, 8);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(GlobalFree(h), nullptr);
    HGLOBAL madeUp = reinterpret_cast<HGLOBAL>(static_cast<ULONG_PTR>(0x12345));
    for (HGLOBAL bad : {h, madeUp}) {
        EXPECT_EQ(GlobalFree(bad), bad);  // failure returns the handle
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_EQ(GlobalSize(bad), 0u);
        EXPECT_EQ(GlobalFlags(bad), static_cast<UINT>(GMEM_INVALID_HANDLE));
        EXPECT_EQ(GlobalReAlloc(bad, 4, GMEM_MOVEABLE), nullptr);
    }
    // Null comes back as null, which is also the result of a successful free.
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
    EXPECT_EQ(GlobalLock(nullptr), nullptr);
}

TEST(KernelMemory, TooLargeABlockFailsWithNotEnoughMemory) {
    SetLastError(0);
    // The size lies 65536 below the largest SIZE_T, so adding a few bytes of bookkeeping does not
    // wrap it round to a small request.
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(-1) - 0x10000), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    SetLastError(0);
    EXPECT_EQ(LocalAlloc(LMEM_MOVEABLE, static_cast<SIZE_T>(-1) - 0x10000), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
}

TEST(KernelMemory, LocalAndGlobalMemoryAreOneHeap) {
    HLOCAL l = LocalAlloc(LHND, 5);
    ASSERT_NE(l, nullptr);
    auto* p = static_cast<char*>(LocalLock(l));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[4], 0);
    EXPECT_EQ(LocalFlags(l) & LMEM_LOCKCOUNT, 1u);
    EXPECT_EQ(LocalHandle(p), l);
    EXPECT_EQ(GlobalSize(l), 5u);
    // FALSE is the expected result here: the single lock is released and the count reaches zero.
    EXPECT_FALSE(LocalUnlock(l));
    EXPECT_EQ(LocalReAlloc(l, 50, LMEM_MOVEABLE | LMEM_ZEROINIT), l);
    EXPECT_EQ(LocalSize(l), 50u);
    EXPECT_EQ(LocalFree(l), nullptr);
    HLOCAL fixed = LocalAlloc(LPTR, 3);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(LocalLock(fixed), fixed);
    EXPECT_EQ(GlobalFree(fixed), nullptr);
}

}  // namespace
