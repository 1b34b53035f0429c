// Ten thousand cycles of everything a program does with the library: forms
// with children (on the stack and on the heap), pens, brushes and fonts
// changed and re-created, bitmaps loaded and saved, transparent draws and
// canvas text. The layer's live-object count must end where it started.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "orvalis.h"
#include "orvx.h"
#include "tests/platform/gdi/image_files.h"
#include "tests/support/wine.h"
#include "tests/support/pump.h"

using namespace orvalis;

namespace {

constexpr int kCycles = 10000;

#if !defined(_WIN32)
// Every screen DC after a window change composes the whole virtual screen;
// a small one keeps ten thousand cycles quick under the sanitizers. Set
// before anything builds the screen.
const bool kSmallScreen = setenv("ORVX_SCREEN", "320x240", 1) == 0;
#endif

// Returns the number of live objects while everything of the cycle exists.
int OneCycle(int i, const std::string& picture, const std::string& saved) {
    TForm form;
    form.SetCaption("cycle " + std::to_string(i));
    form.SetParent(nullptr);
    TControl child("Button", "Button", "OK", 10, 10, 80, 24, WS_CHILD | WS_VISIBLE, 0, nullptr);
    child.SetParent(&form);
    form.SetColor(RGB(i & 0xFF, 40, 80));
    form.Font.SetBold(i & 1);
    form.Font.SetSize(8 + i % 5);

    TPen pen(PS_SOLID, RGB(1, 2, 3), 1);
    pen.SetWidth(1 + i % 3);
    pen.SetStyle(PS_DASH);
    TBrush brush(BS_SOLID, RGB(4, 5, 6), 0);
    brush.SetStyle(BS_HATCHED);
    brush.SetHatch(HS_CROSS);
    TFont font;
    font.SetName("Arial");
    font.SetItalic(1);

    TBitmap bitmap;
    bitmap.LoadFromFile(picture);
    bitmap.SaveToFile(saved);
    TBitmap reloaded;
    reloaded.SetLoadTransparent(1);
    reloaded.LoadFromFile(saved);

    form.Canvas.Pen.SetColor(RGB(200, 0, 0));
    form.Canvas.Brush.SetColor(RGB(0, 200, 0));
    form.Canvas.Font.SetSize(10);
    form.Canvas.Rectangle(1, 1, 30, 20);
    form.Canvas.TextOut(4, 4, "Leak test", RGB(255, 255, 255));
    form.Canvas.Draw(20, 20, bitmap);
    form.Canvas.DrawTransparent(40, 20, reloaded);
    int busiest = OrvxGdiLiveObjectCount();

    // A heap form given to its window goes with it.
    auto* heap = new TForm;
    heap->SetParent(nullptr);
    TControl heapChild("Static", "Static", "x", 0, 0, 20, 20, WS_CHILD, 0, nullptr);
    heapChild.SetParent(heap);
    SetPropA(heap->Handle, "TForm", heap);
    heapChild.Destroy();
    DestroyWindow(heap->Handle);
    testsupport::DispatchWaiting();
    return busiest;
}

}  // namespace

TEST(Leaks, TenThousandCyclesLeaveTheLiveObjectCountWhereItStarted) {
    SKIP_ON_WINE("GetGuiResources always answers 0 under Wine, so the process's objects cannot be counted");
    std::string picture = gditest::WriteTemp(gditest::MakeBmp({16, 12, 8, 0, -1, false}, 3), "leak_in.bmp");
    std::string saved = "orvalis_leak_out.bmp";
    // Shared system objects are made on first use: one cycle first.
    OneCycle(-1, picture, saved);
    int start = OrvxGdiLiveObjectCount();
    int busiest = 0;
    for (int i = 0; i < kCycles; ++i) {
        busiest = OneCycle(i, picture, saved);
        if (OrvxGdiLiveObjectCount() != start) {
            ADD_FAILURE() << "cycle " << i << " left " << OrvxGdiLiveObjectCount() - start << " objects";
            break;
        }
    }
    int end = OrvxGdiLiveObjectCount();
    EXPECT_EQ(end, start);
    RecordProperty("live_at_start", start);
    RecordProperty("live_at_end", end);
    RecordProperty("live_inside_a_cycle", busiest);
    std::remove(picture.c_str());
    std::remove(saved.c_str());
}
