// TStringList in memory: the accepted range of every operation and the
// Text property in both directions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "containers/string_list.h"

using namespace orvalis;
using namespace std::string_literals;

namespace {

using Lines = std::vector<std::string>;

void Fill(TStringList& list, const Lines& lines) {
    for (const auto& line : lines) list.Add(line);
}

Lines Entries(TStringList& list) {
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetStrings(i));
    return lines;
}

struct Case {
    const char* what;
    Lines start;
    std::function<void(TStringList&)> change;
    Lines expected;
};

}  // namespace

TEST(StringList, NewListIsEmpty) {
    TStringList list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Strings, nullptr);
    EXPECT_EQ(list.Text, "");
    EXPECT_EQ(list.GetStrings(0), "");
    EXPECT_EQ(list.IndexOf(""), -1);
}

TEST(StringList, OperationsAndTheirRanges) {
    const Case cases[] = {
        {"Add appends", {"a"}, [](TStringList& l) { l.Add("b"); }, {"a", "b"}},
        {"Add takes empty texts and duplicates",
         {"a"},
         [](TStringList& l) {
             l.Add("");
             l.Add("a");
         },
         {"a", "", "a"}},
        {"Insert at 0", {"a", "b"}, [](TStringList& l) { l.Insert(0, "c"); }, {"c", "a", "b"}},
        {"Insert in the middle", {"a", "b"}, [](TStringList& l) { l.Insert(1, "c"); }, {"a", "c", "b"}},
        {"Insert at Count appends", {"a", "b"}, [](TStringList& l) { l.Insert(2, "c"); }, {"a", "b", "c"}},
        {"Insert past Count does nothing", {"a", "b"}, [](TStringList& l) { l.Insert(3, "c"); }, {"a", "b"}},
        {"Insert at -1 does nothing", {"a", "b"}, [](TStringList& l) { l.Insert(-1, "c"); }, {"a", "b"}},
        {"Insert into an empty list does nothing", {}, [](TStringList& l) { l.Insert(0, "c"); }, {}},
        {"Delete 0", {"a", "b", "c"}, [](TStringList& l) { l.Delete(0); }, {"b", "c"}},
        {"Delete the last", {"a", "b", "c"}, [](TStringList& l) { l.Delete(2); }, {"a", "b"}},
        {"Delete at Count does nothing", {"a", "b", "c"}, [](TStringList& l) { l.Delete(3); }, {"a", "b", "c"}},
        {"Delete at -1 does nothing", {"a", "b", "c"}, [](TStringList& l) { l.Delete(-1); }, {"a", "b", "c"}},
        {"Exchange (1, 0)", {"a", "b"}, [](TStringList& l) { l.Exchange(1, 0); }, {"b", "a"}},
        {"Exchange (0, 1)", {"a", "b"}, [](TStringList& l) { l.Exchange(0, 1); }, {"b", "a"}},
        {"Exchange (0, 2) does nothing", {"a", "b"}, [](TStringList& l) { l.Exchange(0, 2); }, {"a", "b"}},
        {"Exchange with -1 does nothing", {"a", "b"}, [](TStringList& l) { l.Exchange(-1, 1); }, {"a", "b"}},
        {"Exchange with itself", {"a", "b"}, [](TStringList& l) { l.Exchange(1, 1); }, {"a", "b"}},
        {"Strings setter replaces", {"a", "b"}, [](TStringList& l) { l.SetStrings(1, "x"); }, {"a", "x"}},
        {"Strings setter ignores an empty text", {"a", "b"}, [](TStringList& l) { l.SetStrings(0, ""); }, {"a", "b"}},
        {"Strings setter at Count does nothing", {"a"}, [](TStringList& l) { l.SetStrings(1, "x"); }, {"a"}},
        {"Strings setter at -1 does nothing", {"a"}, [](TStringList& l) { l.SetStrings(-1, "x"); }, {"a"}},
        {"Clear", {"a", "b"}, [](TStringList& l) { l.Clear(); }, {}},
        {"SetCount does nothing", {"a", "b"}, [](TStringList& l) { l.SetCount(5); }, {"a", "b"}},
    };
    for (const Case& c : cases) {
        TStringList list;
        Fill(list, c.start);
        c.change(list);
        EXPECT_EQ(Entries(list), c.expected) << c.what;
        EXPECT_EQ(list.Count, static_cast<int>(c.expected.size())) << c.what;
    }
}

TEST(StringList, GetterOutsideTheRangeGivesAnEmptyText) {
    TStringList list;
    Fill(list, {"a", "b"});
    EXPECT_EQ(list.GetStrings(-1), "");
    EXPECT_EQ(list.GetStrings(2), "");
    EXPECT_EQ(list.GetStrings(1), "b");
}

TEST(StringList, EntriesAreTheListsOwnCopies) {
    TStringList list;
    std::string text = "abc";
    list.Add(text);
    text[0] = 'x';
    std::string got = list.GetStrings(0);
    got[1] = 'y';
    EXPECT_EQ(list.GetStrings(0), "abc");
}

TEST(StringList, IndexOfIsExactByteForByte) {
    TStringList list;
    Fill(list, {"a", "A", "ab", "a\0b"s, "a"});
    EXPECT_EQ(list.IndexOf("A"), 1);
    EXPECT_EQ(list.IndexOf("a"), 0);
    EXPECT_EQ(list.IndexOf("a\0b"s), 3) << "an embedded NUL is part of the entry";
    EXPECT_EQ(list.IndexOf("a "), -1);
    EXPECT_EQ(list.IndexOf(""), -1);

    TStringList lower;
    lower.Add("a");
    EXPECT_EQ(lower.IndexOf("A"), -1);
}

TEST(StringList, ClearKeepsText) {
    TStringList list;
    list.SetText("a\nb");
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Strings, nullptr);
    EXPECT_EQ(list.Text, "a\nb");
}

TEST(StringList, TextGetterEndsEveryEntryWithLineFeed) {
    const struct {
        Lines entries;
        std::string text;
    } cases[] = {
        {{}, ""}, {{"a", "b"}, "a\nb\n"}, {{""}, "\n"}, {{"a\r", "", "c"}, "a\r\n\nc\n"}, {{"x\0y"s}, "x\0y\n"s},
    };
    for (const auto& c : cases) {
        TStringList list;
        Fill(list, c.entries);
        EXPECT_EQ(list.GetText(), c.text);
        EXPECT_EQ(list.Text, c.text) << "the getter keeps what it built";
    }
}

TEST(StringList, TextSetterAppendsTheLines) {
    const struct {
        Lines start;
        std::string text;
        Lines expected;
    } cases[] = {
        {{}, "a", {"a"}},
        {{}, "a\nb", {"a", "b"}},
        {{}, "a\nb\n", {"a", "b", ""}},
        {{}, "", {""}},
        {{}, "\n", {"", ""}},
        {{"a"}, "x\n", {"a", "x", ""}},
        // Carriage returns stay part of the entries.
        {{}, "a\r\nb\r", {"a\r", "b\r"}},
        {{}, "\0\n\0"s, {"\0"s, "\0"s}},
    };
    for (const auto& c : cases) {
        TStringList list;
        Fill(list, c.start);
        list.SetText(c.text);
        EXPECT_EQ(Entries(list), c.expected);
        EXPECT_EQ(list.Text, c.text);
    }
}

TEST(StringList, TextRoundTripsThroughTheSetter) {
    TStringList source;
    Fill(source, {"one", "", "three"});
    TStringList copy;
    copy.SetText(source.GetText());
    // The final line feed leaves one more, empty, entry.
    EXPECT_EQ(Entries(copy), (Lines{"one", "", "three", ""}));
}

TEST(StringList, LongRunsKeepTheOrder) {
    TStringList list;
    for (int i = 0; i < 5000; ++i) list.Add(std::to_string(i));
    for (int i = 0; i < 5000; i += 2) list.Insert(i, "x");
    ASSERT_EQ(list.GetCount(), 7500);
    EXPECT_EQ(list.GetStrings(0), "x");
    EXPECT_EQ(list.GetStrings(1), "0");
    EXPECT_EQ(list.GetStrings(7499), "4999");
    while (list.GetCount() > 1) list.Delete(1);
    EXPECT_EQ(Entries(list), Lines{"x"});
    list.Delete(0);
    EXPECT_EQ(list.Strings, nullptr);
}
