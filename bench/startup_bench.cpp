// Start-up of the demonstration program up to its first painted form: the
// form and its bitmap button built and windowed, captioned, centred, given
// a glyph and a red italic font, shown with a dialog frame and painted
// (the form and the button each through their own WM_PAINT), then torn
// down again. The process start itself (and, under Wine, Wine's own
// start) is measured by scripts/startup-time.
#include "harness.h"
#include "orvalis.h"

using namespace orvalis;

namespace {

HBITMAP MakePicture() {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = 16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* bytes = static_cast<unsigned char*>(bits);
    for (int i = 0; i < 16 * 16 * 3; ++i) bytes[i] = static_cast<unsigned char>(i * 7);
    return picture;
}

void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

TBitBtn* building = nullptr;
HBITMAP picture = nullptr;

void BuildContents(TForm* form) {
    form->SetWidth(form->GetWidth() + 70);
    form->SetCaption("Wellcome to orvalis windows gui qz wrapper libary");
    form->SetPosition(1);
    building->SetParent(form->AsControl());
    building->SetCaption("Button");
    building->Glyph.LoadFromHandle(picture);
    building->Font.SetColor(255);
    building->Font.SetItalic(1);
    building->SetHeight(45);
    building->SetLayout(0);
    building->SetFocus();
}

void FirstPaintedForm(benchmark::State& state) {
    picture = MakePicture();
    for ([[maybe_unused]] auto _ : state) {
        auto* form = new TForm;
        building = new TBitBtn;
        form->OnCreate = BuildContents;
        form->SetParent(nullptr);
        form->SetVisible(1);
        form->SetBorderStyle(bsDialog);
        UpdateWindow(form->GetHandle());
        UpdateWindow(building->GetHandle());
        HDC dc = GetDC(building->GetHandle());
        benchmark::DoNotOptimize(GetPixel(dc, 8, 16));
        ReleaseDC(building->GetHandle(), dc);
        state.PauseTiming();
        delete building;
        delete form;
        Pump();
        state.ResumeTiming();
    }
    DeleteObject(picture);
}
BENCHMARK(FirstPaintedForm);

}  // namespace

BENCHMARK_MAIN();
