// The clipboard as Wine keeps it: who may open it, what needs it open and
// the errors, the owner and WM_DESTROYCLIPBOARD, the formats the system
// converts to once it is closed (the text formats with CF_LOCALE, CF_DIB
// and CF_BITMAP), rendering on request, and registered formats. UTF-16
// text is read as 16-bit units, which WCHAR is on Windows.
#include "tests/support/test_window.h"
#include "tests/support/wine.h"
#include "winapi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Drives the clipboard with two windows of one class, whose procedure notes the clipboard messages
// it gets in `heard`. The fixture creates both windows and empties the clipboard before each test,
// then closes it and destroys them. Most tests put data in with the clipboard open, close it, and
// open it again to look at what the system made of the data. The clipboard is shared with other
// programs, so the results hold only while none of them uses it. The last test needs no window and
// checks the global memory calls that the data blocks rely on.
std::vector<std::string> heard;  // what the windows were told, "<window> <message>"
HWND first = nullptr, second = nullptr;

// Compares with the globals at the moment of the message, so a window still inside its
// CreateWindowExA call is "other": its handle is not assigned yet.
std::string Name(HWND h) { return h == first ? "first" : h == second ? "second" : "other"; }

// The block is moveable because SetClipboardData requires that of memory handles. The caller owns
// it until SetClipboardData succeeds; from then on it belongs to the system and must not be freed
// here.
HGLOBAL Block(const void* bytes, size_t size) {
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(g), bytes, size);
    GlobalUnlock(g);
    return g;
}
// The terminator is part of the data: "one" makes a block of 4 bytes.
HGLOBAL Text(const char* text) { return Block(text, std::strlen(text) + 1); }

LRESULT CALLBACK OwnerProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_DESTROYCLIPBOARD) heard.push_back(Name(h) + " WM_DESTROYCLIPBOARD");
    if (m == WM_RENDERFORMAT) {
        heard.push_back(Name(h) + " WM_RENDERFORMAT " + std::to_string(w));
        // No OpenClipboard here: the program asking for the data holds the clipboard open while
        // this message is handled. The wParam is the wanted format, and the data must be set
        // before returning, since GetClipboardData is waiting for it.
        SetClipboardData(static_cast<UINT>(w), Text("rendered"));
    }
    return DefWindowProcA(h, m, w, l);
}

class Clipboard : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterTestClass({.name = "OrvxClipboardOwner", .proc = OwnerProc});
        first = CreateWindowExA(0, "OrvxClipboardOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        second = CreateWindowExA(0, "OrvxClipboardOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(first && second);
        // Start from an empty clipboard that nobody owns.
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
        // `heard` is a global that outlives the fixture, so entries from an earlier test or from
        // the emptying above are dropped last.
        heard.clear();
    }
    void TearDown() override {
        // A test that stopped at a failed assertion may have left the clipboard open. The loop
        // ends when CloseClipboard reports that it is not open.
        while (CloseClipboard()) {
        }
        DestroyWindow(first);
        DestroyWindow(second);
        first = second = nullptr;
    }
    // Places the data as `owner` and closes, so the conversions appear.
    static void Place(HWND owner, UINT format, HANDLE data) {
        // A failed ASSERT leaves only this helper; the calling test continues with its next line.
        ASSERT_TRUE(OpenClipboard(owner));
        // Emptying is what makes `owner` the clipboard owner, and it tells the previous owner.
        // Opening alone changes no ownership.
        ASSERT_TRUE(EmptyClipboard());
        ASSERT_EQ(data, SetClipboardData(format, data));
        ASSERT_TRUE(CloseClipboard());
    }
    static std::vector<UINT> Formats() {
        std::vector<UINT> out;
        // Each call takes the previous format, starting from 0. A result of 0 means the end or a
        // failure, so with the clipboard closed this gives an empty list.
        for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) out.push_back(f);
        return out;
    }
};

TEST_F(Clipboard, CallsThatNeedItOpen) {
    struct Case {
        const char* what;
        // The calls return BOOL, UINT or a handle; lambdas without captures reduce them all to a
        // long, where 0 means refused.
        long (*call)();
    };
    const Case cases[] = {
        {"CloseClipboard", [] { return static_cast<long>(CloseClipboard()); }},
        {"EmptyClipboard", [] { return static_cast<long>(EmptyClipboard()); }},
        {"GetClipboardData", [] { return static_cast<long>(GetClipboardData(CF_TEXT) != nullptr); }},
        {"SetClipboardData",
         [] {
             HGLOBAL g = Text("x");
             HANDLE r = SetClipboardData(CF_TEXT, g);
             // The refused call left the block with the caller, so it is freed here. The error
             // code is read after this, which relies on a successful GlobalFree leaving it alone.
             GlobalFree(g);
             return static_cast<long>(r != nullptr);
         }},
        {"EnumClipboardFormats", [] { return static_cast<long>(EnumClipboardFormats(0)); }},
    };
    for (const Case& c : cases) {
        SetLastError(0xdead);
        EXPECT_EQ(0, c.call()) << c.what;
        EXPECT_EQ(static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN), GetLastError()) << c.what;
    }
}

TEST_F(Clipboard, OneOpenerAtATime) {
    ASSERT_TRUE(OpenClipboard(first));
    EXPECT_TRUE(OpenClipboard(first)) << "the opener may open it again";
    EXPECT_EQ(first, GetOpenClipboardWindow());
    SetLastError(0xdead);
    EXPECT_FALSE(OpenClipboard(second));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    EXPECT_FALSE(OpenClipboard(nullptr));
    // One close is enough after two opens by the same window: opening is not counted, as the
    // failing second close shows.
    EXPECT_TRUE(CloseClipboard());
    SetLastError(0xdead);
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN), GetLastError());

    // A window destroyed while it has the clipboard open leaves it closed.
    HWND gone = CreateWindowExA(0, "OrvxClipboardOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(OpenClipboard(gone));
    DestroyWindow(gone);
    EXPECT_EQ(nullptr, GetOpenClipboardWindow());
    // GetOpenClipboardWindow also gives null when the clipboard was opened without a window, so
    // this failing close is the real proof that it is closed.
    EXPECT_FALSE(CloseClipboard());
    EXPECT_TRUE(OpenClipboard(second)) << "free for another";
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(Clipboard, OwnerAndDestroyClipboard) {
    Place(first, CF_TEXT, Text("one"));
    EXPECT_EQ(first, GetClipboardOwner());
    // SetUp left the clipboard without an owner, so the first placement had nobody to tell.
    EXPECT_TRUE(heard.empty());
    Place(second, CF_TEXT, Text("two"));
    EXPECT_EQ(second, GetClipboardOwner());
    // The message goes to the old owner during EmptyClipboard, before the second window takes
    // over.
    EXPECT_EQ(std::vector<std::string>{"first WM_DESTROYCLIPBOARD"}, heard);
    heard.clear();
    Place(second, CF_TEXT, Text("three"));
    EXPECT_EQ(std::vector<std::string>{"second WM_DESTROYCLIPBOARD"}, heard) << "the owner hears of its own emptying";

    // Opened by no window, the clipboard has no owner once emptied, and
    // still takes data.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(nullptr, GetClipboardOwner());
    EXPECT_EQ(nullptr, GetOpenClipboardWindow());
    EXPECT_NE(nullptr, SetClipboardData(CF_TEXT, Text("n")));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(Clipboard, TextConversionsAppearWhenClosed) {
    ASSERT_TRUE(OpenClipboard(first));
    EmptyClipboard();
    // The expected values below take byte 0xE9 as e acute, as in code page 1252.
    SetClipboardData(CF_TEXT, Text("hello\xe9"));
    EXPECT_EQ(1, CountClipboardFormats()) << "nothing converted while it is open";
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    CloseClipboard();
    EXPECT_EQ(4, CountClipboardFormats());
    for (UINT f : {CF_TEXT, CF_UNICODETEXT, CF_OEMTEXT, CF_LOCALE}) EXPECT_TRUE(IsClipboardFormatAvailable(f)) << f;
    ASSERT_TRUE(OpenClipboard(second));
    // The placed format comes first, then the converted ones. The extra parentheses keep the macro
    // from splitting its arguments at the commas inside the braces.
    EXPECT_EQ((std::vector<UINT>{CF_TEXT, CF_LOCALE, CF_OEMTEXT, CF_UNICODETEXT}), Formats());
    EXPECT_EQ(static_cast<DWORD>(NO_ERROR), GetLastError()) << "the end of the list";

    HANDLE wide = GetClipboardData(CF_UNICODETEXT);
    ASSERT_TRUE(wide);
    // Five letters, the accented one and the terminator make 7 units of 2 bytes, 14 in all.
    EXPECT_EQ(14u, GlobalSize(wide));
    const auto* w = static_cast<const std::uint16_t*>(GlobalLock(wide));
    const std::uint16_t wantWide[] = {'h', 'e', 'l', 'l', 'o', 0xE9, 0};
    EXPECT_EQ(0, std::memcmp(wantWide, w, sizeof wantWide));
    GlobalUnlock(wide);

    HANDLE oem = GetClipboardData(CF_OEMTEXT);
    ASSERT_TRUE(oem);
    EXPECT_EQ(7u, GlobalSize(oem));
    EXPECT_STREQ("hello\x82", static_cast<const char*>(GlobalLock(oem))) << "e acute in code page 437";
    GlobalUnlock(oem);
    // Asking again gives the same handle. It still belongs to the clipboard, so the test locks and
    // unlocks it but never frees it.
    EXPECT_EQ(GetClipboardData(CF_OEMTEXT), oem) << "rendered once";
    CloseClipboard();

    // From UTF-16 to the ANSI code page: the euro sign has a byte there,
    // the Chinese character none.
    const std::uint16_t text[] = {'A', 0x20AC, 0x4E2D, 0};
    Place(second, CF_UNICODETEXT, Block(text, sizeof text));
    ASSERT_TRUE(OpenClipboard(second));
    HANDLE ansi = GetClipboardData(CF_TEXT);
    ASSERT_TRUE(ansi);
    // Four UTF-16 units, 8 bytes, become four single bytes: A, 0x80 for the euro sign, a question
    // mark for the character without a byte, and the terminator.
    EXPECT_EQ(4u, GlobalSize(ansi));
    EXPECT_STREQ("A\x80?", static_cast<const char*>(GlobalLock(ansi)));
    GlobalUnlock(ansi);
    CloseClipboard();
}

TEST_F(Clipboard, BitmapAndDib) {
    HDC screen = GetDC(nullptr);
    // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would give a
    // monochrome one here.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 3, 2};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &all, blue);
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    // The bitmap must be out of the DC before it is handed to the clipboard. After Place the
    // system owns it, so the test does not delete it.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(blue);
    ReleaseDC(nullptr, screen);

    Place(first, CF_BITMAP, bitmap);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    ASSERT_TRUE(OpenClipboard(first));
    HANDLE dib = GetClipboardData(CF_DIB);
    ASSERT_TRUE(dib);
    // A row is 3 * 4 = 12 bytes and needs no padding, so two rows take 24 and the whole block 76.
    EXPECT_EQ(40u + 12u + 24u, GlobalSize(dib)) << "header, three masks, 3 by 2 pixels of 32 bits";
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
    EXPECT_EQ(40u, header->biSize);
    EXPECT_EQ(3, header->biWidth);
    EXPECT_EQ(2, header->biHeight);
    EXPECT_EQ(32, header->biBitCount);
    EXPECT_EQ(static_cast<DWORD>(BI_BITFIELDS), header->biCompression);
    // The pixels start after the 40-byte header and the 12 bytes of masks.
    const auto* pixels = reinterpret_cast<const DWORD*>(reinterpret_cast<const BYTE*>(header) + 52);
    // The bottom row is stored first as indexes 0 to 2, so index 3 is x 0, y 0. The DWORD has red
    // in its high colour byte, the reverse of a COLORREF, and the mask drops the unused top byte.
    EXPECT_EQ(0x00FF0000u, pixels[3] & 0xFFFFFF) << "the top left pixel, red, in the bottom-up rows' second";
    EXPECT_EQ(0x000000FFu, pixels[0] & 0xFFFFFF) << "blue elsewhere";
    // The DIB belongs to the clipboard and goes when Place empties it, so the bytes are copied
    // while it is still open.
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, GlobalSize(dib));
    std::memcpy(GlobalLock(copy), header, GlobalSize(dib));
    GlobalUnlock(copy);
    GlobalUnlock(dib);
    CloseClipboard();

    // And back: a DIB gives a bitmap of the same pixels.
    Place(second, CF_DIB, copy);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    ASSERT_TRUE(OpenClipboard(second));
    auto back = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_TRUE(back);
    BITMAP bm{};
    ASSERT_TRUE(GetObjectA(back, sizeof bm, &bm));
    EXPECT_EQ(3, bm.bmWidth);
    EXPECT_EQ(2, bm.bmHeight);
    dc = CreateCompatibleDC(nullptr);
    old = SelectObject(dc, back);
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 0, 0));
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 2, 1));
    // Only the selection is undone; the bitmap is the clipboard's and is not deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    CloseClipboard();
}

TEST_F(Clipboard, RenderedOnRequest) {
    ASSERT_TRUE(OpenClipboard(first));
    EmptyClipboard();
    // A null handle promises the format for later. The null result is no failure here: the format
    // counts as available once the clipboard is closed.
    EXPECT_EQ(nullptr, SetClipboardData(CF_TEXT, nullptr));
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(second));
    HANDLE data = GetClipboardData(CF_TEXT);
    // CF_TEXT is 1. The single entry shows that the owner was asked only when the data was
    // fetched, and the message was handled before GetClipboardData returned.
    EXPECT_EQ(std::vector<std::string>{"first WM_RENDERFORMAT 1"}, heard);
    ASSERT_TRUE(data);
    EXPECT_STREQ("rendered", static_cast<const char*>(GlobalLock(data)));
    GlobalUnlock(data);
    CloseClipboard();
}

TEST_F(Clipboard, RegisteredFormats) {
    UINT format = RegisterClipboardFormatA("Orvalis Test Format");
    EXPECT_GE(format, 0xC000u);
    EXPECT_LE(format, 0xFFFFu);
    EXPECT_EQ(format, RegisterClipboardFormatA("orvalis test FORMAT")) << "names compare without case";
    EXPECT_NE(format, RegisterClipboardFormatA("Orvalis Other Format"));
    char name[64] = "";
    EXPECT_EQ(19, GetClipboardFormatNameA(format, name, sizeof name));
    // The spelling of the first registration is kept, although the name was registered again in
    // other case.
    EXPECT_STREQ("Orvalis Test Format", name);
    EXPECT_EQ(0, GetClipboardFormatNameA(CF_TEXT, name, sizeof name)) << "standard formats have no name";
    SetLastError(0xdead);
    EXPECT_EQ(0u, RegisterClipboardFormatA(""));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());

    // A registered format's data stays as it was placed, unconverted.
    Place(first, format, Text("private"));
    // CF_TEXT placed the same way gives 4 formats.
    EXPECT_EQ(1, CountClipboardFormats());
}

// The global memory blocks the clipboard's data lives in.
TEST(GlobalMemory, FixedAndMoveableBlocks) {
    HGLOBAL fixed = GlobalAlloc(GPTR, 16);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(static_cast<void*>(fixed), GlobalLock(fixed)) << "a fixed block's handle is its address";
    EXPECT_EQ(16u, GlobalSize(fixed));
    const char zeros[16] = {};
    EXPECT_EQ(0, std::memcmp(zeros, fixed, 16)) << "GMEM_ZEROINIT";
    EXPECT_EQ(nullptr, GlobalFree(fixed));

    HGLOBAL moveable = GlobalAlloc(GHND, 8);
    ASSERT_TRUE(moveable);
    void* p = GlobalLock(moveable);
    ASSERT_TRUE(p);
    EXPECT_NE(static_cast<void*>(moveable), p);
    EXPECT_EQ(p, GlobalLock(moveable));
    // Two locks make a count of 2, so the first unlock leaves 1 and returns TRUE. The next reaches
    // 0 and returns FALSE, as does one too many; only the last error tells these two apart.
    EXPECT_TRUE(GlobalUnlock(moveable)) << "still locked once";
    SetLastError(0xdead);
    EXPECT_FALSE(GlobalUnlock(moveable));
    EXPECT_EQ(static_cast<DWORD>(NO_ERROR), GetLastError()) << "unlocked now";
    SetLastError(0xdead);
    EXPECT_FALSE(GlobalUnlock(moveable));
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_LOCKED), GetLastError());
    EXPECT_EQ(8u, GlobalSize(moveable));
    EXPECT_EQ(nullptr, GlobalFree(moveable));
}

}  // namespace
