// The erasing a frame change starts goes over the children of a parent
// that clips them; a child's WM_ERASEBKGND that destroys, makes, raises and
// invalidates siblings on the way changes which of them the erasing still
// reaches: the destroyed one is left out, the new one is erased by its own
// showing, and the ones invalidated again are erased again when their
// turn comes.
#include "winapi.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Heard = std::pair<UINT, int>;  // message, child id (0 for the parent)

std::vector<Heard> heard;
HWND kids[7];
HWND parent;
bool armed = false;

LRESULT CALLBACK EraseWalkProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    int id = static_cast<int>(GetWindowLongPtrA(h, GWLP_ID));
    if (m == WM_PAINT || m == WM_ERASEBKGND || m == WM_NCPAINT) heard.emplace_back(m, id);
    if (m == WM_ERASEBKGND && id == 1 && armed) {
        armed = false;
        DestroyWindow(kids[3]);
        kids[6] = CreateWindowExA(0, "EraseWalkTest", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 300, 0, 20, 20, parent,
                                  reinterpret_cast<HMENU>(6), nullptr, nullptr);
        SetWindowPos(kids[4], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        InvalidateRect(kids[5], nullptr, TRUE);
        RedrawWindow(kids[2], nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
    return DefWindowProcA(h, m, w, l);
}

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace

TEST(EraseWalk, SiblingsChangedByAnErasingChild) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = EraseWalkProc;
    wc.lpszClassName = "EraseWalkTest";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClassA(&wc);
    parent = CreateWindowExA(0, "EraseWalkTest", "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    for (int i = 1; i <= 5; ++i)
        kids[i] = CreateWindowExA(0, "EraseWalkTest", "", WS_CHILD | WS_VISIBLE | WS_BORDER, i * 30, 0, 20, 20, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(i)), nullptr, nullptr);
    ShowWindow(parent, SW_SHOW);
    Pump();
    heard.clear();
    for (int i = 1; i <= 5; ++i) RedrawWindow(kids[i], nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    armed = true;
    SetWindowPos(parent, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    const std::vector<Heard> during{{WM_NCPAINT, 0},
                                    {WM_NCPAINT, 1},
                                    {WM_ERASEBKGND, 1},
                                    // child 1 destroys child 3: the parent's erasing for the hole reaches
                                    // the children still due
                                    {WM_ERASEBKGND, 0},
                                    {WM_NCPAINT, 2},
                                    {WM_ERASEBKGND, 2},
                                    {WM_NCPAINT, 4},
                                    {WM_ERASEBKGND, 4},
                                    {WM_NCPAINT, 5},
                                    {WM_ERASEBKGND, 5},
                                    // child 6 is shown, then children 5 and 2 are invalidated again
                                    {WM_NCPAINT, 6},
                                    {WM_ERASEBKGND, 6},
                                    // the first erasing goes on: 2 and 5 again, the destroyed 3 not
                                    {WM_NCPAINT, 2},
                                    {WM_ERASEBKGND, 2},
                                    {WM_ERASEBKGND, 5}};
    EXPECT_EQ(heard, during);
    heard.clear();
    Pump();
    const std::vector<Heard> later{{WM_PAINT, 0}, {WM_PAINT, 4}, {WM_PAINT, 1},
                                   {WM_PAINT, 2}, {WM_PAINT, 5}, {WM_PAINT, 6}};
    EXPECT_EQ(heard, later);
    DestroyWindow(parent);
}
