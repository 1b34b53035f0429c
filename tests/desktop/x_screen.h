// What the X tests need from outside the program: running X clients
// (xdotool, xwd) and reading what the X screen shows, and our layer's own
// picture of a window, both as plain pixel grids to compare.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace xtest {

// 0x00RRGGBB pixels, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

// A file name of this process's own for `what` (several test processes run
// in one folder at once).
std::string OwnFile(const std::string& what);

// Runs a shell command line; its exit status (-1 when it could not run).
int Run(const std::string& command);
// Runs it and returns what it wrote to standard output.
std::string Output(const std::string& command);

// The X screen now, from `xwd -root`; empty when xwd failed.
Pixels ReadXScreen();
// Decodes an XWD file (a Z-pixmap of 24 or 32 bits per pixel, either byte
// order); false for anything else. `why` says what was wrong.
bool ParseXwd(const std::vector<std::uint8_t>& file, Pixels* out, std::string* why);

// Reads an 8-bit RGB PNG such as our layer's screenshots; false when the
// file is missing or of another kind.
bool ReadPng(const std::string& path, Pixels* out);

// The first point inside `w` x `h` at (left, top) of `screen` where `image`
// differs from it, as "x,y: screen AAAAAA, image BBBBBB"; empty when the
// screen shows exactly the image there (parts off the screen not compared).
std::string FirstDifference(const Pixels& screen, int left, int top, const Pixels& image);

// Asks the top-level X window named `title` to close, as a desktop's close
// button does (WM_DELETE_WINDOW); false when there is no such window.
bool AskToClose(const char* title);

// A window of another X program over ours: a plain Xlib window on a
// connection of its own, filled with kOtherColor, shown when made.
class OtherProgram {
  public:
    static constexpr std::uint32_t kOtherColor = 0xC03080;
    OtherProgram(int x, int y, int w, int h);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    bool Ok() const { return display_ && window_; }
    // The button presses it received since last asked.
    int Presses();

  private:
    void* display_ = nullptr;  // Display*
    unsigned long window_ = 0;
};

}  // namespace xtest
