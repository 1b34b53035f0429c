// The handle table all of our layer's handles live in (windows, menus, GDI
// objects, image lists): what a handle value looks like, the order slots
// are reused in and how long a stale handle stays refused. These are
// internals of our layer, so the Windows build has nothing to test here.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <cstdint>
#include <set>
#include <vector>

#include "base/handle_table.h"

namespace {

using orvx::base::HandleTable;
using orvx::base::HandleTag;

template <HandleTag KTag>
using IntTable = HandleTable<int, KTag>;

template <class Table>
std::uint32_t AddValue(Table& table, int value) {
    return table.Add([value](int& slot, std::uint32_t) { slot = value; });
}

template <class Table>
bool RemoveValue(Table& table, std::uintptr_t handle) {
    return table.Remove(handle, [](int& slot) { slot = 0; });
}

constexpr std::uint32_t Index(std::uint32_t handle) { return handle & 0xFFFF; }

TEST(HandleTable, ValuesKeepTheirShapeAndTablesApart) {
    IntTable<HandleTag::Window> windows;
    IntTable<HandleTag::Menu> menus;
    IntTable<HandleTag::Gdi> gdi;
    IntTable<HandleTag::ImageList> lists;
    std::uint32_t handles[] = {AddValue(windows, 1), AddValue(menus, 2), AddValue(gdi, 3), AddValue(lists, 4)};
    std::set<std::uint32_t> distinct(std::begin(handles), std::end(handles));
    EXPECT_EQ(distinct.size(), 4u) << "the same slot and generation in four tables gives four values";
    for (std::uint32_t h : handles) {
        SCOPED_TRACE(h);
        EXPECT_NE(Index(h), 0u);
        EXPECT_NE(h >> 16, 0u) << "no handle has a zero high word";
        EXPECT_EQ(h >> 31, 0u) << "a handle survives a trip through a LONG";
        // A handle's bits sign-extended, as a LONG turned back into a pointer gives them.
        auto extended = static_cast<std::uintptr_t>(static_cast<std::intptr_t>(static_cast<std::int32_t>(h)));
        EXPECT_EQ(extended, h);
    }
    EXPECT_EQ(*windows.Find(handles[0]), 1);
    EXPECT_EQ(menus.Find(handles[0]), nullptr);
    EXPECT_EQ(windows.Find(handles[1]), nullptr);
    EXPECT_EQ(*gdi.Find(handles[2]), 3);
    EXPECT_EQ(lists.Find(handles[2]), nullptr);

    // Values that were never handed out.
    for (std::uintptr_t made :
         {std::uintptr_t{0}, std::uintptr_t{1}, std::uintptr_t{0xFFFF}, std::uintptr_t{Index(handles[0])},
          std::uintptr_t{handles[0]} | (std::uintptr_t{1} << 31), std::uintptr_t{handles[0]} + 0x10000,
          ~std::uintptr_t{0}}) {
        SCOPED_TRACE(made);
        EXPECT_EQ(windows.Find(made), nullptr);
        EXPECT_FALSE(RemoveValue(windows, made));
    }
    if constexpr (sizeof(std::uintptr_t) > 4) {
        std::uintptr_t above = std::uintptr_t{handles[0]} | (std::uintptr_t{1} << 32);
        EXPECT_EQ(windows.Find(above), nullptr);
    }
}

TEST(HandleTable, RemovedHandlesFindNothingAndTheOldestFreeSlotComesFirst) {
    IntTable<HandleTag::Gdi> table;
    std::vector<std::uint32_t> handles;
    for (int i = 1; i <= 5; ++i) handles.push_back(AddValue(table, i));
    // Free the 4th, 2nd and 5th slots, in that order.
    for (int k : {3, 1, 4}) {
        EXPECT_TRUE(RemoveValue(table, handles[k]));
        EXPECT_EQ(table.Find(handles[k]), nullptr);
        EXPECT_FALSE(RemoveValue(table, handles[k])) << "a handle is removed once";
    }
    std::vector<std::uint32_t> reused;
    for (int i = 0; i < 3; ++i) reused.push_back(AddValue(table, 10 + i));
    EXPECT_EQ(Index(reused[0]), Index(handles[3]));
    EXPECT_EQ(Index(reused[1]), Index(handles[1]));
    EXPECT_EQ(Index(reused[2]), Index(handles[4]));
    for (int k : {3, 1, 4}) EXPECT_EQ(table.Find(handles[k]), nullptr) << "the stale handle stays dead";
    EXPECT_EQ(*table.Find(reused[0]), 10);
    EXPECT_EQ(*table.Find(handles[0]), 1) << "the others are untouched";
    // With no slot free, the table grows.
    EXPECT_EQ(Index(AddValue(table, 20)), 6u);
}

TEST(HandleTable, AStaleHandleStaysRefusedUntilItsSlotHasBeenReused8191Times) {
    IntTable<HandleTag::Window> table;
    std::uint32_t first = AddValue(table, 1);
    ASSERT_TRUE(RemoveValue(table, first));
    std::set<std::uint32_t> seen{first};
    for (int reuse = 1; reuse < 8191; ++reuse) {
        std::uint32_t h = AddValue(table, 1);
        ASSERT_EQ(Index(h), Index(first));
        ASSERT_TRUE(seen.insert(h).second) << "reuse " << reuse << " gave an old value";
        ASSERT_EQ(table.Find(first), nullptr);
        ASSERT_TRUE(RemoveValue(table, h));
    }
    // The generation has come round.
    EXPECT_EQ(AddValue(table, 1), first);
}

TEST(HandleTable, FillsBeforeTheHandleIsSeenAndValuesStayInPlace) {
    IntTable<HandleTag::Menu> table;
    std::uint32_t given = 0;
    std::uint32_t h = table.Add([&given](int& slot, std::uint32_t handle) {
        given = handle;
        slot = 7;
    });
    EXPECT_EQ(given, h);
    int* value = table.Find(h);
    // Enough slots to fill a few chunks: the value does not move.
    std::vector<std::uint32_t> more;
    for (int i = 0; i < 2000; ++i) more.push_back(AddValue(table, i));
    EXPECT_EQ(table.Find(h), value);
    EXPECT_EQ(*value, 7);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(*table.Find(more[static_cast<size_t>(i)]), i);
}

TEST(HandleTable, FullTableGivesNoHandle) {
    IntTable<HandleTag::ImageList> table;
    std::uint32_t last = 0;
    for (int i = 0; i < 65535; ++i) ASSERT_NE(last = AddValue(table, i), 0u) << i;
    EXPECT_EQ(Index(last), 0xFFFFu);
    EXPECT_EQ(AddValue(table, 0), 0u);
    ASSERT_TRUE(RemoveValue(table, last));
    EXPECT_EQ(Index(AddValue(table, 0)), 0xFFFFu) << "a freed slot of a full table is reused";
}

}  // namespace

#endif
