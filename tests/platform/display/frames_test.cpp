// The display seam of our layer: the rectangles the composition hands the
// display with each frame, and the headless display showing them. These
// are internals of our layer, so the Windows build has nothing to test here.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <cstdint>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/headless.h"

namespace {

using orvx::display::ChangedRects;
using orvx::display::Frame;
using orvx::display::HeadlessDisplay;

// A frame from rows of characters: each character is one pixel's value.
struct Picture {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    explicit Picture(const std::vector<std::string>& rows)
        : width(static_cast<int>(rows[0].size())), height(static_cast<int>(rows.size())) {
        for (const std::string& r : rows)
            for (char c : r) pixels.push_back(static_cast<std::uint8_t>(c));
    }
    Frame View() const { return Frame{pixels.data(), width, height, width * 4}; }
};

std::string Describe(const std::vector<RECT>& list) {
    std::string out;
    for (const RECT& r : list)
        out += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + ")";
    return out;
}

TEST(ChangedRects, OneRectanglePerRunOfChangedRows) {
    const std::vector<std::string> before = {"....", "....", "....", "....", "...."};
    struct Case {
        const char* what;
        std::vector<std::string> now;
        const char* expected;
    } cases[] = {
        {"nothing changed", {"....", "....", "....", "....", "...."}, ""},
        {"one pixel", {"....", "..#.", "....", "....", "...."}, "(2,1,3,2)"},
        {"the first and last pixels of the frame", {"#...", "....", "....", "....", "...#"}, "(0,0,1,1)(3,4,4,5)"},
        {"a run of rows as wide as all its changes", {"....", ".#..", "...#", "#...", "...."}, "(0,1,4,4)"},
        {"two runs apart", {".#..", "....", "....", "..#.", "..#."}, "(1,0,2,1)(2,3,3,5)"},
        {"everything", {"####", "####", "####", "####", "####"}, "(0,0,4,5)"},
    };
    const Picture old(before);
    for (const Case& c : cases) {
        const Picture now(c.now);
        EXPECT_EQ(c.expected, Describe(ChangedRects(old.View(), now.View()))) << c.what;
    }
}

TEST(HeadlessDisplay, ShowsTheChangedRectanglesOfEachFrame) {
    HeadlessDisplay display;
    const Picture first({"ab", "cd"});
    display.Present(first.View(), {RECT{0, 0, 2, 2}});
    EXPECT_EQ(first.pixels, display.Shown());
    EXPECT_EQ(2, display.Width());
    EXPECT_EQ(2, display.Height());

    // Only the rectangles named as changed are taken from a frame.
    const Picture second({"xy", "zw"});
    display.Present(second.View(), {RECT{1, 1, 2, 2}});
    EXPECT_EQ((std::vector<std::uint32_t>{'a', 'b', 'c', 'w'}), display.Shown());
    EXPECT_EQ(2u, display.Presented());
}

TEST(HeadlessDisplay, ANewScreenSizeShowsTheWholeFrame) {
    HeadlessDisplay display;
    const Picture small({"ab"});
    display.Present(small.View(), {RECT{0, 0, 2, 1}});
    const Picture large({"abc", "def"});
    // A rectangle reaching past the frame is cut to it.
    display.Present(large.View(), {RECT{2, 0, 9, 9}});
    EXPECT_EQ(large.pixels, display.Shown());
    EXPECT_EQ(3, display.Width());
}

}  // namespace

#endif
