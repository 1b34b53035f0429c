// A form holding many bitmap buttons, the costs that must not grow with the
// number of siblings: a repaint of the whole form with every button (per
// button), the making, the destruction, and the hiding and showing of one
// button among the others. Buttons of 24 x 24 fill a 984 x 696 client area row by row and
// start again at the top when it is full, so that 3000 buttons lie in about
// three layers.
#include "harness.h"
#include "orvalis.h"

#include <vector>

using namespace orvalis;

namespace {

constexpr int kSide = 24;
constexpr int kColumns = 41;
constexpr int kRows = 29;

HBITMAP Picture() {
    static HBITMAP picture = [] {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = 16;
        info.bmiHeader.biHeight = 16;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        HBITMAP made = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        auto* bytes = static_cast<unsigned char*>(bits);
        for (int i = 0; bytes && i < 16 * 16 * 3; ++i) bytes[i] = static_cast<unsigned char>(i * 7);
        return made;
    }();
    return picture;
}

void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

TBitBtn* AddButton(TForm* form, int index) {
    auto* b = new TBitBtn;
    b->SetParent(form->AsControl());
    b->SetLeft((index % kColumns) * kSide);
    b->SetTop(((index / kColumns) % kRows) * kSide);
    b->SetWidth(kSide);
    b->SetHeight(kSide);
    b->SetCaption("B");
    b->Glyph.LoadFromHandle(Picture());
    return b;
}

struct Board {
    TForm* form = nullptr;
    std::vector<TBitBtn*> buttons;

    explicit Board(int count) {
        form = new TForm;
        form->SetParent(nullptr);
        form->SetWidth(1000);
        form->SetHeight(730);
        for (int i = 0; i < count; ++i) buttons.push_back(AddButton(form, i));
        form->SetVisible(1);
        UpdateWindow(form->GetHandle());
        Pump();
    }
    ~Board() {
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) delete *it;
        delete form;
        Pump();
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
};

// The whole form repainted: its frame, background and every button.
void Repaint(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    HWND window = board.form->GetHandle();
    for ([[maybe_unused]] auto _ : state)
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Repaint)->Arg(10)->Arg(100)->Arg(200)->Arg(1000)->Arg(3000);

// One more button made, windowed and shown with all the others present
// (it is destroyed again, not timed).
void CreateOne(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    int index = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        TBitBtn* extra = AddButton(board.form, index);
        UpdateWindow(board.form->GetHandle());
        state.PauseTiming();
        delete extra;
        Pump();
        UpdateWindow(board.form->GetHandle());
        state.ResumeTiming();
    }
}
BENCHMARK(CreateOne)->Arg(10)->Arg(100)->Arg(200)->Arg(1000)->Arg(3000);

// One button, the lowest in the z-order, destroyed with all the others
// present (a new one is made in its place, not timed).
void DestroyOne(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    int index = static_cast<int>(state.range(0)) - 1;
    for ([[maybe_unused]] auto _ : state) {
        delete board.buttons.back();
        state.PauseTiming();
        Pump();
        board.buttons.back() = AddButton(board.form, index);
        UpdateWindow(board.form->GetHandle());
        Pump();
        state.ResumeTiming();
    }
}
BENCHMARK(DestroyOne)->Arg(10)->Arg(100)->Arg(200)->Arg(1000)->Arg(3000);

// One button hidden and shown again.
void HideShowOne(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    HWND button = board.buttons.back()->GetHandle();
    for ([[maybe_unused]] auto _ : state) {
        ShowWindow(button, SW_HIDE);
        ShowWindow(button, SW_SHOWNA);
        UpdateWindow(board.form->GetHandle());
    }
}
BENCHMARK(HideShowOne)->Arg(10)->Arg(100)->Arg(200)->Arg(1000)->Arg(3000);

}  // namespace

BENCHMARK_MAIN();
