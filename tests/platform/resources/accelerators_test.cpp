// Accelerator tables: LoadAcceleratorsA of the test program's ACCELERATORS
// (data/resources.rc), CreateAcceleratorTableA, CopyAcceleratorTableA and
// DestroyAcceleratorTable with their failures, and the messages
// TranslateAcceleratorA sends a window with the program's menu bar:
// WM_COMMAND (or WM_SYSCOMMAND for a window-menu command) with 1 in the
// high word, after WM_INITMENU and WM_INITMENUPOPUP for a menu command,
// and what a grayed item, a disabled or minimised window and a captured
// mouse change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/resources/data/resource_ids.h"
#include "tests/support/input.h"
#include "tests/support/pump.h"
#include "tests/support/wine.h"
#include "winapi.h"

namespace {

HINSTANCE Self() { return GetModuleHandleA(nullptr); }

std::vector<ACCEL> Entries(HACCEL table) {
    int count = CopyAcceleratorTableA(table, nullptr, 0);
    std::vector<ACCEL> entries(static_cast<size_t>(count > 0 ? count : 0));
    if (count > 0) {
        EXPECT_EQ(CopyAcceleratorTableA(table, entries.data(), count), count);
    }
    return entries;
}

}  // namespace

TEST(Accelerators, LoadAcceleratorsReadsTheScriptsTable) {
    HACCEL table = LoadAcceleratorsA(Self(), MAKEINTRESOURCEA(IDR_KEYS));
    ASSERT_NE(table, nullptr) << GetLastError();
    struct Entry {
        BYTE flags;
        WORD key;
        WORD cmd;
    } expected[] = {
        {FVIRTKEY | FCONTROL, 'N', IDM_NEW},
        {FVIRTKEY | FCONTROL, 'O', IDM_OPEN},  // "^O"
        {0, 'x', IDM_EXIT},
        {FVIRTKEY, VK_F2, IDM_GRAYED},
        {FVIRTKEY | FSHIFT | FNOINVERT, VK_F3, IDM_NOT_IN_MENU},
        {FVIRTKEY | FALT, VK_F4, SC_CLOSE},
        {0, 'a', IDM_ABOUT},
        {FVIRTKEY, VK_F5, IDM_BAR},
    };
    std::vector<ACCEL> entries = Entries(table);
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(entries[i].fVirt, expected[i].flags);
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_EQ(entries[i].cmd, expected[i].cmd);
    }
    // A shorter buffer takes the first entries.
    ACCEL two[3] = {};
    EXPECT_EQ(CopyAcceleratorTableA(table, two, 2), 2);
    EXPECT_EQ(two[1].cmd, IDM_OPEN);
    EXPECT_EQ(two[2].cmd, 0);
    EXPECT_TRUE(DestroyAcceleratorTable(table));

    SetLastError(0xdeadbeef);
    EXPECT_EQ(LoadAcceleratorsA(Self(), "NOSUCHTABLE"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST(Accelerators, CreatedTablesCopyBackAndDestroyOnce) {
    ACCEL source[] = {{FVIRTKEY | FSHIFT, VK_F6, 11}, {0, 'q', 12}};
    HACCEL table = CreateAcceleratorTableA(source, 2);
    ASSERT_NE(table, nullptr) << GetLastError();
    std::vector<ACCEL> entries = Entries(table);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].fVirt, FVIRTKEY | FSHIFT);
    EXPECT_EQ(entries[0].key, VK_F6);
    EXPECT_EQ(entries[1].cmd, 12);
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(DestroyAcceleratorTable(table));
    EXPECT_EQ(GetLastError(), 0xdeadbeef);
    EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), 0xdeadbeef);
    SetLastError(0xdeadbeef);
    EXPECT_EQ(CreateAcceleratorTableA(source, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

namespace {

std::vector<std::string> log;
HMENU bar, fileMenu, helpMenu, windowMenu;

// The window menu may be the system's own copy of GetSystemMenu's menu:
// any menu with the close command.
std::string MenuName(WPARAM menu) {
    auto m = reinterpret_cast<HMENU>(menu);
    if (m == bar) return "bar";
    if (m == fileMenu) return "file";
    if (m == helpMenu) return "help";
    if (m == windowMenu || (IsMenu(m) && GetMenuState(m, SC_CLOSE, MF_BYCOMMAND) != static_cast<UINT>(-1)))
        return "window";
    return "other";
}

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITMENU:
        log.push_back("INITMENU " + MenuName(wParam));
        return 0;
    case WM_INITMENUPOPUP:
        log.push_back("INITMENUPOPUP " + MenuName(wParam) + " " + std::to_string(LOWORD(lParam)) + " " +
                      std::to_string(HIWORD(lParam)));
        return 0;
    case WM_COMMAND:
        log.push_back("COMMAND " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
        return 0;
    case WM_SYSCOMMAND:
        log.push_back("SYSCOMMAND " + std::to_string(LOWORD(wParam) & 0xFFF0) + " " + std::to_string(HIWORD(wParam)));
        return 0;
    // Key messages stop here: an Alt going up must not open the menu bar.
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

class Translate : public testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = Self();
        wc.lpszClassName = "ResourcesAcceleratorWindow";
        RegisterClassA(&wc);
        window_ = CreateWindowExA(0, wc.lpszClassName, "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200,
                                  nullptr, LoadMenuA(Self(), MAKEINTRESOURCEA(IDR_MAIN)), Self(), nullptr);
        ASSERT_NE(window_, nullptr);
        SetForegroundWindow(window_);
        SetFocus(window_);
        bar = GetMenu(window_);
        fileMenu = GetSubMenu(bar, 0);
        helpMenu = GetSubMenu(bar, 1);
        windowMenu = GetSystemMenu(window_, FALSE);
        table_ = LoadAcceleratorsA(Self(), MAKEINTRESOURCEA(IDR_KEYS));
        ASSERT_NE(table_, nullptr);
        testsupport::PumpUntilIdle();
    }
    void TearDown() override {
        DestroyAcceleratorTable(table_);
        DestroyWindow(window_);
        testsupport::PumpUntilIdle();
    }

    HWND window_ = nullptr;
    HACCEL table_ = nullptr;
};

void Hold(const std::vector<WORD>& keys, bool up) {
    for (WORD vk : keys) testsupport::KeyEvent(vk, up);
    testsupport::PumpUntilIdle();
}

}  // namespace

TEST_F(Translate, KeyMessagesBecomeCommands) {
    enum Setup { kNormal, kDisabled, kCaptured, kMinimised };
    struct Case {
        const char* what;
        UINT message;
        WPARAM key;
        std::vector<WORD> held;
        Setup setup;
        int result;
        std::vector<std::string> messages;
        const char* wineDiffers = nullptr;
    } cases[] = {
        {"a character", WM_CHAR, 'x', {}, kNormal, 1, {"INITMENU bar", "INITMENUPOPUP file 0 0", "COMMAND 1003 1"}},
        {"the other case of the character", WM_CHAR, 'X', {}, kNormal, 0, {}},
        {"a key with Ctrl",
         WM_KEYDOWN,
         'N',
         {VK_CONTROL},
         kNormal,
         1,
         {"INITMENU bar", "INITMENUPOPUP file 0 0", "COMMAND 1001 1"}},
        {"\"^O\" as Ctrl+O",
         WM_KEYDOWN,
         'O',
         {VK_CONTROL},
         kNormal,
         1,
         {"INITMENU bar", "INITMENUPOPUP file 0 0", "COMMAND 1002 1"}},
        {"the key without its Ctrl", WM_KEYDOWN, 'N', {}, kNormal, 0, {}},
        {"the key with Ctrl and Shift", WM_KEYDOWN, 'N', {VK_CONTROL, VK_SHIFT}, kNormal, 0, {}},
        {"a key going up", WM_KEYUP, 'N', {VK_CONTROL}, kNormal, 0, {}},
        {"a grayed item", WM_KEYDOWN, VK_F2, {}, kNormal, 1, {"INITMENU bar", "INITMENUPOPUP file 0 0"}},
        {"a command in no menu", WM_KEYDOWN, VK_F3, {VK_SHIFT}, kNormal, 1, {"COMMAND 1007 1"}},
        {"an item of the bar itself", WM_KEYDOWN, VK_F5, {}, kNormal, 1, {"INITMENU bar", "COMMAND 1006 1"}},
        {"an item of the second drop-down",
         WM_CHAR,
         'a',
         {},
         kNormal,
         1,
         {"INITMENU bar", "INITMENUPOPUP help 1 0", "COMMAND 1005 1"}},
        {"a window-menu command",
         WM_SYSKEYDOWN,
         VK_F4,
         {VK_MENU},
         kNormal,
         1,
         {"INITMENU window", "INITMENUPOPUP window 0 1", "SYSCOMMAND 61536 1"},
         "Wine's WM_SYSCOMMAND from an accelerator has 0 in wParam's high word, not 1"},
        {"a disabled window", WM_CHAR, 'x', {}, kDisabled, 1, {}},
        {"a captured mouse",
         WM_CHAR,
         'x',
         {},
         kCaptured,
         1,
         {},
         "Wine sends WM_INITMENU and WM_INITMENUPOPUP while the mouse is captured"},
        {"a menu command of a minimised window",
         WM_CHAR,
         'x',
         {},
         kMinimised,
         1,
         {},
         "Wine sends WM_INITMENU and WM_INITMENUPOPUP for a minimised window's menu command"},
        {"a command in no menu of a minimised window",
         WM_KEYDOWN,
         VK_F3,
         {VK_SHIFT},
         kMinimised,
         1,
         {"COMMAND 1007 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.setup == kDisabled) EnableWindow(window_, FALSE);
        if (c.setup == kCaptured) SetCapture(window_);
        if (c.setup == kMinimised) ShowWindow(window_, SW_MINIMIZE);
        if (c.setup == kNormal || c.setup == kCaptured) {
            SetForegroundWindow(window_);
            SetFocus(window_);
        }
        testsupport::PumpUntilIdle();
        Hold(c.held, false);
        for (WORD vk : c.held) {
            EXPECT_LT(GetKeyState(vk), 0) << "key " << vk << " is not held";
        }
        log.clear();
        MSG msg{};
        msg.hwnd = window_;
        msg.message = c.message;
        msg.wParam = c.key;
        msg.lParam = c.message == WM_SYSKEYDOWN ? 0x20000001 : 1;
        EXPECT_EQ(TranslateAcceleratorA(window_, table_, &msg), c.result);
        WINE_DIFFERS_IF(c.wineDiffers != nullptr, c.wineDiffers) { EXPECT_EQ(log, c.messages); };
        Hold(c.held, true);
        if (c.setup == kDisabled) EnableWindow(window_, TRUE);
        if (c.setup == kCaptured) ReleaseCapture();
        if (c.setup == kMinimised) ShowWindow(window_, SW_RESTORE);
        testsupport::PumpUntilIdle();
    }
}

// A table that is gone translates nothing; a window that is gone hears
// nothing, but the key still matched.
TEST_F(Translate, ABadTableTranslatesNothingAndABadWindowHearsNothing) {
    MSG msg{window_, WM_CHAR, 'x', 1, 0, {0, 0}};
    ACCEL one{0, 'x', 1};
    HACCEL gone = CreateAcceleratorTableA(&one, 1);
    ASSERT_TRUE(DestroyAcceleratorTable(gone));
    log.clear();
    SetLastError(0xdeadbeef);
    EXPECT_EQ(TranslateAcceleratorA(window_, gone, &msg), 0);
    EXPECT_EQ(GetLastError(), 0xdeadbeef);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TranslateAcceleratorA(reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x1234)), table_, &msg), 1);
    EXPECT_TRUE(log.empty());
}

// A character entry matches WM_CHAR and WM_SYSCHAR alike, with Alt held
// as the entry asks.
TEST_F(Translate, CharacterEntriesMatchWithAltAsTheyAsk) {
    ACCEL entries[] = {{FALT, 'b', 77}, {0, 'c', 78}};
    HACCEL table = CreateAcceleratorTableA(entries, 2);
    ASSERT_NE(table, nullptr);
    struct Case {
        UINT message;
        WPARAM key;
        bool alt;
        int result;
        std::vector<std::string> messages;
    } cases[] = {
        {WM_SYSCHAR, 'b', true, 1, {"COMMAND 77 1"}},
        {WM_SYSCHAR, 'b', false, 0, {}},
        {WM_CHAR, 'b', false, 0, {}},
        {WM_CHAR, 'c', false, 1, {"COMMAND 78 1"}},
        {WM_SYSCHAR, 'c', false, 1, {"COMMAND 78 1"}},
        {WM_SYSCHAR, 'c', true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.message) + " " + static_cast<char>(c.key) + (c.alt ? " with Alt" : ""));
        if (c.alt) Hold({VK_MENU}, false);
        log.clear();
        MSG msg{window_, c.message, c.key, c.alt ? 0x20000001 : 1, 0, {0, 0}};
        EXPECT_EQ(TranslateAcceleratorA(window_, table, &msg), c.result);
        EXPECT_EQ(log, c.messages);
        if (c.alt) Hold({VK_MENU}, true);
    }
    DestroyAcceleratorTable(table);
}
