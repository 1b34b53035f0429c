// Costs of the menu records, from one source on every platform (our layer
// on Linux, Windows or Wine with MinGW):
//
//   PopupAdd/10000     TPopupMenu::Add of 10 000 captioned items to a new
//   PopupAdd/100000    popup menu, and of 100 000 (one iteration is the
//                      whole build; the items exist beforehand, making and
//                      destroying the menu is not timed). Linear overall
//                      means the second costs about ten times the first.
//                      Under Wine, whose menus grow by one entry at a time,
//                      the 100 000-item build takes many minutes (one run
//                      was stopped after 7): there it is skipped.
//   FindItemLast       TPopupMenu::FindItem in a tree of 10 000 items (10
//                      top-level items, 9 children each, 110 grandchildren
//                      each) for the identifier of the last item searched
//   FindItemMissing    the same search for an identifier no item carries
#include <memory>
#include <string>

#include "harness.h"
#include "winapi.h"
#include "menus/menu_item.h"
#include "menus/popup_menu.h"

namespace {

using orvalis::TMenuItem;
using orvalis::TPopupMenu;

std::unique_ptr<TMenuItem[]> CaptionedItems(int count) {
    std::unique_ptr<TMenuItem[]> items(new TMenuItem[static_cast<size_t>(count)]);
    for (int i = 0; i < count; ++i) {
        items[static_cast<size_t>(i)].Caption = "Item " + std::to_string(i);
        items[static_cast<size_t>(i)].Command = i + 1;
    }
    return items;
}

bool RunningOnWine() {
#if defined(_WIN32)
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

void PopupAdd(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    if (count > 10000 && RunningOnWine()) {
        state.SkipWithError("skipped under Wine: quadratic there, minutes per build");
        return;
    }
    std::unique_ptr<TMenuItem[]> items = CaptionedItems(count);
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        auto popup = std::make_unique<TPopupMenu>();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) popup->Add(&items[static_cast<size_t>(i)]);
        state.PauseTiming();
        if (popup->Count != count) state.SkipWithError("an item was not added");
        popup.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(PopupAdd)->Arg(10000)->Arg(100000)->MinTime(0.5);

// The tree of 10 000 items in a popup menu; the identifiers follow the
// search order, so the last one is found after every other item.
struct Tree {
    static constexpr int kTop = 10, kMiddle = 9, kLeaves = 110;
    static constexpr int kTotal = kTop + kTop * kMiddle + kTop * kMiddle * kLeaves;
    std::unique_ptr<TMenuItem[]> items{new TMenuItem[kTotal]};
    TPopupMenu popup;

    Tree() {
        int next = 0;
        auto take = [&]() {
            TMenuItem* item = &items[static_cast<size_t>(next)];
            item->Command = ++next;
            return item;
        };
        for (int t = 0; t < kTop; ++t) {
            TMenuItem* top = take();
            popup.Add(top);
            for (int m = 0; m < kMiddle; ++m) {
                TMenuItem* middle = take();
                top->Add(middle);
                for (int l = 0; l < kLeaves; ++l) middle->Add(take());
            }
        }
    }
};

void FindItemLast(benchmark::State& state) {
    Tree tree;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(tree.popup.FindItem(Tree::kTotal));
    if (!tree.popup.FindItem(Tree::kTotal)) state.SkipWithError("the last item was not found");
}
BENCHMARK(FindItemLast);

void FindItemMissing(benchmark::State& state) {
    Tree tree;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(tree.popup.FindItem(-1));
}
BENCHMARK(FindItemMissing);

}  // namespace

BENCHMARK_MAIN();
