// The edit control: one keystroke (a character typed at the caret and
// taken back with Backspace) until the control has repainted, in a
// single-line control and in a wrapping multiline one holding range(0)
// characters, and WM_SETTEXT of range(0) characters.
#include "harness.h"
#include "winapi.h"

#include <string>

namespace {

HWND MakeParent() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrvxEditBenchParent";
    RegisterClassExA(&wc);
    return CreateWindowExA(0, "OrvxEditBenchParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 500, 400, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

std::string Words(size_t n) {
    std::string text;
    while (text.size() < n) text += "lorem ipsum dolor sit amet ";
    text.resize(n);
    return text;
}

void Keystroke(benchmark::State& state, DWORD style) {
    HWND parent = MakeParent();
    if (!parent) return state.SkipWithError("CreateWindowExA failed");
    std::string text = Words(static_cast<size_t>(state.range(0)));
    HWND e = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", text.c_str(), WS_CHILD | WS_VISIBLE | style, 10, 10, 460, 340,
                             parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!e) return state.SkipWithError("no Edit class");
    SendMessageA(e, EM_SETLIMITTEXT, 0, 0);
    SetFocus(e);
    SendMessageA(e, EM_SETSEL, text.size() / 2, text.size() / 2);
    UpdateWindow(parent);
    for ([[maybe_unused]] auto _ : state) {
        SendMessageA(e, WM_CHAR, 'x', 0);
        UpdateWindow(e);
        SendMessageA(e, WM_CHAR, 0x08, 0);
        UpdateWindow(e);
    }
    DestroyWindow(parent);
}

void SingleLineKeystroke(benchmark::State& state) { Keystroke(state, ES_AUTOHSCROLL); }
void MultilineKeystroke(benchmark::State& state) { Keystroke(state, ES_MULTILINE | WS_VSCROLL); }

void SetText(benchmark::State& state) {
    HWND parent = MakeParent();
    if (!parent) return state.SkipWithError("CreateWindowExA failed");
    HWND e = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, 10, 10,
                             460, 340, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!e) return state.SkipWithError("no Edit class");
    std::string text = Words(static_cast<size_t>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        SendMessageA(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        UpdateWindow(e);
    }
    DestroyWindow(parent);
}

}  // namespace

BENCHMARK(SingleLineKeystroke)->Arg(100)->Arg(10000);
BENCHMARK(MultilineKeystroke)->Arg(100)->Arg(10000);
BENCHMARK(SetText)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
