// The clipboard on the desktop: text copied in our program is the X
// clipboard's (another program, xclip, pastes it, and so does a second
// program of ours), and text another program copies is ours to paste,
// converted to the ANSI code page, with no owner; an Edit's copy and paste
// go the same way.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/x_screen.h"

namespace {

using namespace xtest;

void Copy(HWND owner, const char* text) {
    ASSERT_TRUE(OpenClipboard(owner));
    ASSERT_TRUE(EmptyClipboard());
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(g), text, std::strlen(text) + 1);
    GlobalUnlock(g);
    ASSERT_EQ(g, SetClipboardData(CF_TEXT, g));
    ASSERT_TRUE(CloseClipboard());
}

std::string Paste() {
    if (!OpenClipboard(nullptr)) return "<not open>";
    std::string text = "<none>";
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(h));
        GlobalUnlock(h);
    }
    CloseClipboard();
    return text;
}

int destroyed = 0;  // WM_DESTROYCLIPBOARD heard by the owner

LRESULT CALLBACK OwnerProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_DESTROYCLIPBOARD) ++destroyed;
    return DefWindowProcA(h, m, w, l);
}

class DesktopClipboard : public ::testing::Test {
  protected:
    void SetUp() override {
        // The second program of ours: prints what it finds and ends.
        if (std::getenv("ORVX_CLIPBOARD_PRINT")) return;
        RequireDisplay("windows");
        if (IsSkipped() || HasFatalFailure()) return;
        if (xtest::Run("command -v xclip >/dev/null") != 0) GTEST_SKIP() << "xclip is missing";
        WNDCLASSA wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ClipboardOwner";
        RegisterClassA(&wc);
        owner_ = CreateWindowExA(0, "ClipboardOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(owner_);
    }
    void TearDown() override {
        // Taking the clipboard back ends any xclip still serving it.
        if (owner_) Copy(owner_, "done");
        if (owner_) DestroyWindow(owner_);
    }
    HWND owner_ = nullptr;
};

TEST_F(DesktopClipboard, AnotherProgramPastesOurCopy) {
    if (std::getenv("ORVX_CLIPBOARD_PRINT")) GTEST_SKIP() << "the second program's run";
    Copy(owner_, "Copied in Orvalis \xe9");
    EXPECT_EQ("Copied in Orvalis \xc3\xa9", Output("xclip -o -selection clipboard")) << "as UTF-8";
    EXPECT_EQ(owner_, GetClipboardOwner()) << "still ours";
    EXPECT_EQ("Copied in Orvalis \xe9", Paste());
}

TEST_F(DesktopClipboard, WePasteAnotherProgramsCopy) {
    if (std::getenv("ORVX_CLIPBOARD_PRINT")) GTEST_SKIP() << "the second program's run";
    Copy(owner_, "ours first");
    destroyed = 0;
    ASSERT_EQ(0, xtest::Run("printf 'From xclip \\303\\274' | xclip -i -selection clipboard"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_EQ(nullptr, GetClipboardOwner()) << "another program's";
    EXPECT_EQ(1, destroyed) << "our copy was emptied away";
    EXPECT_EQ("From xclip \xfc", Paste()) << "u umlaut in the ANSI code page";
}

TEST_F(DesktopClipboard, AnEditCopiesToAndPastesFromTheDesktop) {
    if (std::getenv("ORVX_CLIPBOARD_PRINT")) GTEST_SKIP() << "the second program's run";
    HWND edit = CreateWindowExA(0, "Edit", "one two three", WS_POPUP | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 200, 24,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(edit);
    SendMessageA(edit, EM_SETSEL, 4, 7);
    SendMessageA(edit, WM_COPY, 0, 0);
    EXPECT_EQ("two", Output("xclip -o -selection clipboard"));
    ASSERT_EQ(0, xtest::Run("printf 'pasted' | xclip -i -selection clipboard"));
    SendMessageA(edit, EM_SETSEL, 0, 3);
    SendMessageA(edit, WM_PASTE, 0, 0);
    char text[64] = "";
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ("pasted two three", text);
    DestroyWindow(edit);
}

// Run as the second program: the clipboard's text on standard output.
TEST_F(DesktopClipboard, PrintForTheFirstProgram) {
    if (!std::getenv("ORVX_CLIPBOARD_PRINT")) GTEST_SKIP() << "only as the second program";
    std::printf("clipboard=[%s]\n", Paste().c_str());
}

TEST_F(DesktopClipboard, ASecondProgramOfOursPastesOurCopy) {
    if (std::getenv("ORVX_CLIPBOARD_PRINT")) GTEST_SKIP() << "the second program's run";
    Copy(owner_, "Between two programs");
    char self[4096] = {};
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    std::string out = Output(std::string("ORVX_CLIPBOARD_PRINT=1 ORVX_DISPLAY=windows '") + self +
                             "' --gtest_filter=DesktopClipboard.PrintForTheFirstProgram");
    EXPECT_NE(std::string::npos, out.find("clipboard=[Between two programs]")) << out;
}

}  // namespace

#endif
