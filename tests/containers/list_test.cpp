// TList: the accepted range of every operation, checked on small lists of
// fixed values, and long runs of additions and removals.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "containers/list.h"

using namespace orvalis;

namespace {

// Distinct non-null values to put in lists.
int slots[8];
void* p = &slots[0];
void* q = &slots[1];
void* r = &slots[2];
void* s = &slots[3];

void Fill(TList& list, const std::vector<void*>& values) {
    for (void* v : values) list.Add(v);
}

std::vector<void*> Entries(const TList& list) { return std::vector<void*>(list.Items, list.Items + list.Count); }

struct Case {
    const char* what;
    std::vector<void*> start;
    std::function<void(TList&)> change;
    std::vector<void*> expected;
};

}  // namespace

TEST(List, NewListIsEmpty) {
    TList list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.Items, nullptr);
    EXPECT_EQ(list.IndexOf(p), -1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
}

TEST(List, OperationsAndTheirRanges) {
    const Case cases[] = {
        {"Add appends", {p, q}, [](TList& l) { l.Add(r); }, {p, q, r}},
        {"Add keeps duplicates", {p}, [](TList& l) { l.Add(p); }, {p, p}},
        {"Add ignores null", {p}, [](TList& l) { l.Add(nullptr); }, {p}},
        {"Insert at 0", {p, q}, [](TList& l) { l.Insert(0, r); }, {r, p, q}},
        {"Insert in the middle", {p, q}, [](TList& l) { l.Insert(1, r); }, {p, r, q}},
        {"Insert at the last position", {p, q, r}, [](TList& l) { l.Insert(2, s); }, {p, q, s, r}},
        {"Insert takes null", {p, q}, [](TList& l) { l.Insert(1, nullptr); }, {p, nullptr, q}},
        {"Insert at Count does nothing", {p, q}, [](TList& l) { l.Insert(2, r); }, {p, q}},
        {"Insert at -1 does nothing", {p, q}, [](TList& l) { l.Insert(-1, r); }, {p, q}},
        {"Insert into an empty list does nothing", {}, [](TList& l) { l.Insert(0, r); }, {}},
        {"Remove takes the first equal entry", {p, q, p}, [](TList& l) { l.Remove(p); }, {q, p}},
        {"Remove of a missing value", {p, q}, [](TList& l) { l.Remove(r); }, {p, q}},
        {"Remove of null takes an inserted null",
         {p, q},
         [](TList& l) {
             l.Insert(1, nullptr);
             l.Remove(nullptr);
         },
         {p, q}},
        {"Delete 0", {p, q, r}, [](TList& l) { l.Delete(0); }, {q, r}},
        {"Delete the last", {p, q, r}, [](TList& l) { l.Delete(2); }, {p, q}},
        {"Delete at Count does nothing", {p, q, r}, [](TList& l) { l.Delete(3); }, {p, q, r}},
        {"Delete at -1 does nothing", {p, q, r}, [](TList& l) { l.Delete(-1); }, {p, q, r}},
        {"Delete the only entry", {p}, [](TList& l) { l.Delete(0); }, {}},
        {"Exchange first and last", {p, q, r}, [](TList& l) { l.Exchange(0, 2); }, {r, q, p}},
        {"Exchange the other way round", {p, q, r}, [](TList& l) { l.Exchange(2, 0); }, {r, q, p}},
        {"Exchange with itself", {p, q, r}, [](TList& l) { l.Exchange(1, 1); }, {p, q, r}},
        {"Exchange with -1", {p, q, r}, [](TList& l) { l.Exchange(-1, 0); }, {p, q, r}},
        {"Exchange with Count", {p, q, r}, [](TList& l) { l.Exchange(0, 3); }, {p, q, r}},
        {"Clear", {p, q, r}, [](TList& l) { l.Clear(); }, {}},
        {"SetCount does nothing", {p, q}, [](TList& l) { l.SetCount(0); }, {p, q}},
    };
    for (const Case& c : cases) {
        TList list;
        Fill(list, c.start);
        c.change(list);
        EXPECT_EQ(Entries(list), c.expected) << c.what;
        EXPECT_EQ(list.GetCount(), static_cast<int>(c.expected.size())) << c.what;
        if (c.expected.empty()) {
            EXPECT_EQ(list.Items, nullptr) << c.what << ": an empty list keeps no storage";
        }
    }
}

TEST(List, IndexOfFindsTheFirstEqualEntry) {
    TList list;
    Fill(list, {p, q, p});
    EXPECT_EQ(list.IndexOf(p), 0);
    EXPECT_EQ(list.IndexOf(q), 1);
    EXPECT_EQ(list.IndexOf(r), -1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    list.Insert(2, nullptr);
    EXPECT_EQ(list.IndexOf(nullptr), 2);
}

// Many additions and removals keep every entry in its place while the
// storage grows and shrinks behind them.
TEST(List, LongRunsKeepTheOrder) {
    static char values[10000];
    TList list;
    for (char& v : values) list.Add(&v);
    ASSERT_EQ(list.Count, 10000);
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(list.Items[i], &values[i]) << i;
    while (list.Count > 3) list.Delete(0);
    EXPECT_EQ(Entries(list), (std::vector<void*>{&values[9997], &values[9998], &values[9999]}));
    while (list.Count > 0) list.Remove(list.Items[list.Count - 1]);
    EXPECT_EQ(list.Items, nullptr);
    list.Add(p);
    EXPECT_EQ(Entries(list), std::vector<void*>{p});
}
