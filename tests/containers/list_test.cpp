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
void* P = &slots[0];
void* Q = &slots[1];
void* R = &slots[2];
void* S = &slots[3];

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
    EXPECT_EQ(list.IndexOf(P), -1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
}

TEST(List, OperationsAndTheirRanges) {
    const Case cases[] = {
        {"Add appends", {P, Q}, [](TList& l) { l.Add(R); }, {P, Q, R}},
        {"Add keeps duplicates", {P}, [](TList& l) { l.Add(P); }, {P, P}},
        {"Add ignores null", {P}, [](TList& l) { l.Add(nullptr); }, {P}},
        {"Insert at 0", {P, Q}, [](TList& l) { l.Insert(0, R); }, {R, P, Q}},
        {"Insert in the middle", {P, Q}, [](TList& l) { l.Insert(1, R); }, {P, R, Q}},
        {"Insert at the last position", {P, Q, R}, [](TList& l) { l.Insert(2, S); }, {P, Q, S, R}},
        {"Insert takes null", {P, Q}, [](TList& l) { l.Insert(1, nullptr); }, {P, nullptr, Q}},
        {"Insert at Count does nothing", {P, Q}, [](TList& l) { l.Insert(2, R); }, {P, Q}},
        {"Insert at -1 does nothing", {P, Q}, [](TList& l) { l.Insert(-1, R); }, {P, Q}},
        {"Insert into an empty list does nothing", {}, [](TList& l) { l.Insert(0, R); }, {}},
        {"Remove takes the first equal entry", {P, Q, P}, [](TList& l) { l.Remove(P); }, {Q, P}},
        {"Remove of a missing value", {P, Q}, [](TList& l) { l.Remove(R); }, {P, Q}},
        {"Remove of null takes an inserted null",
         {P, Q},
         [](TList& l) {
             l.Insert(1, nullptr);
             l.Remove(nullptr);
         },
         {P, Q}},
        {"Delete 0", {P, Q, R}, [](TList& l) { l.Delete(0); }, {Q, R}},
        {"Delete the last", {P, Q, R}, [](TList& l) { l.Delete(2); }, {P, Q}},
        {"Delete at Count does nothing", {P, Q, R}, [](TList& l) { l.Delete(3); }, {P, Q, R}},
        {"Delete at -1 does nothing", {P, Q, R}, [](TList& l) { l.Delete(-1); }, {P, Q, R}},
        {"Delete the only entry", {P}, [](TList& l) { l.Delete(0); }, {}},
        {"Exchange first and last", {P, Q, R}, [](TList& l) { l.Exchange(0, 2); }, {R, Q, P}},
        {"Exchange the other way round", {P, Q, R}, [](TList& l) { l.Exchange(2, 0); }, {R, Q, P}},
        {"Exchange with itself", {P, Q, R}, [](TList& l) { l.Exchange(1, 1); }, {P, Q, R}},
        {"Exchange with -1", {P, Q, R}, [](TList& l) { l.Exchange(-1, 0); }, {P, Q, R}},
        {"Exchange with Count", {P, Q, R}, [](TList& l) { l.Exchange(0, 3); }, {P, Q, R}},
        {"Clear", {P, Q, R}, [](TList& l) { l.Clear(); }, {}},
        {"SetCount does nothing", {P, Q}, [](TList& l) { l.SetCount(0); }, {P, Q}},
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
    Fill(list, {P, Q, P});
    EXPECT_EQ(list.IndexOf(P), 0);
    EXPECT_EQ(list.IndexOf(Q), 1);
    EXPECT_EQ(list.IndexOf(R), -1);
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
    list.Add(P);
    EXPECT_EQ(Entries(list), std::vector<void*>{P});
}
