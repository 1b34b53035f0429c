// DrawFrameControl for buttons, the classic pictures the "Button" class
// draws: the check box (a sunken square, white inside, the check mark
// three pixels thick for the 13-pixel box), the three-state box (the mark
// grey on a dithered face), the radio button (a 12-pixel round picture,
// drawn from a map of its pixels) and the push button's face. Captions,
// menus and scroll arrows are not drawn here.
#include "winapi/gdi.h"
#include "winapi/kernel.h"
#include "winapi/user.h"

#include <algorithm>

namespace orvx::user {
namespace {

void Fill(HDC dc, int left, int top, int right, int bottom, int color) {
    RECT r{left, top, right, bottom};
    if (r.right > r.left && r.bottom > r.top) FillRect(dc, &r, GetSysColorBrush(color));
}

// The halftone of the three-state box and the checked push-like button:
// COLOR_3DHILIGHT where the sum of the coordinates is odd, the face
// elsewhere, so neighbouring controls dither alike.
void Dither(HDC dc, const RECT& r) {
    COLORREF light = GetSysColor(COLOR_3DHILIGHT), face = GetSysColor(COLOR_3DFACE);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) SetPixel(dc, x, y, ((x + y) & 1) ? light : face);
}

// The check mark inside a box of `side` pixels at (left, top): each column
// of the inside is a run of side/3 pixels (for the inside's n = side - 4
// pixels: n/3), falling from the left edge to the valley and rising to the
// top right corner.
void CheckMark(HDC dc, int left, int top, int side, int color) {
    int n = side - 4;
    int thick = std::max(1, n / 3);
    for (int x = 1; x <= n - 2; ++x) {
        int y = std::min(thick + x, n - 1 - x);
        Fill(dc, left + 2 + x, top + 2 + y, left + 3 + x, top + 2 + y + thick, color);
    }
}

BOOL CheckBox(HDC dc, const RECT& r, UINT state) {
    int side = std::min(r.right - r.left, r.bottom - r.top);
    if (side <= 0) return TRUE;
    int left = r.left + (r.right - r.left - side) / 2, top = r.top + (r.bottom - r.top - side) / 2;
    RECT box{left, top, left + side, top + side};
    bool grey = (state & (DFCS_INACTIVE | DFCS_PUSHED)) != 0;
    bool indeterminate = (state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED);
    RECT inside = box;
    if (state & DFCS_MONO) {
        FrameRect(dc, &box, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&inside, -1, -1);
    } else if (state & DFCS_FLAT) {
        FrameRect(dc, &box, GetSysColorBrush(COLOR_3DSHADOW));
        InflateRect(&inside, -1, -1);
        FrameRect(dc, &inside, GetSysColorBrush(COLOR_3DFACE));
        InflateRect(&inside, -1, -1);
    } else {
        DrawEdge(dc, &inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    if (indeterminate && !grey) Dither(dc, inside);
    else Fill(dc, inside.left, inside.top, inside.right, inside.bottom, grey ? COLOR_3DFACE : COLOR_WINDOW);
    if (state & DFCS_CHECKED)
        CheckMark(dc, left, top, side, (indeterminate || (state & DFCS_INACTIVE)) ? COLOR_3DSHADOW : COLOR_WINDOWTEXT);
    return TRUE;
}

// The radio button's picture, 12 by 12 pixels: s COLOR_3DSHADOW, d
// COLOR_3DDKSHADOW, l COLOR_3DLIGHT, h COLOR_3DHILIGHT, w the inside
// (COLOR_WINDOW, or the face when pushed or inactive); '.' is left as it is.
constexpr const char* kRadio[12] = {
    "....ssss....", "..ssddddss..", ".ssdwwwwd.h.", ".sdwwwwwwlh.", "sdwwwwwwwwlh", "sdwwwwwwwwlh",
    "sdwwwwwwwwlh", "sdwwwwwwwwlh", ".sdwwwwwwlh.", ".hhlwwwwlhh.", "..hhllllhh..", "....hhhh....",
};
// The dot of a checked radio button, over the inside of the picture.
constexpr const char* kRadioDot[4] = {".xx.", "xxxx", "xxxx", ".xx."};

BOOL RadioButton(HDC dc, const RECT& r, UINT state) {
    int side = std::min(r.right - r.left, r.bottom - r.top);
    if (side <= 0) return TRUE;
    int left = r.left + (r.right - r.left - side) / 2 + (side > 12 ? 1 : 0);
    int top = r.top + (r.bottom - r.top - side) / 2 + (side > 12 ? 1 : 0);
    bool grey = (state & (DFCS_INACTIVE | DFCS_PUSHED)) != 0;
    if (state & DFCS_BUTTONRADIOMASK) {
        // The mask: black where the picture is, white around it.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) SetPixel(dc, left + x, top + y, kRadio[y][x] == '.' ? 0xFFFFFF : 0);
        return TRUE;
    }
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            int color = -1;
            switch (kRadio[y][x]) {
            case 's':
                color = COLOR_3DSHADOW;
                break;
            case 'd':
                color = COLOR_3DDKSHADOW;
                break;
            case 'l':
                color = COLOR_3DLIGHT;
                break;
            case 'h':
                color = COLOR_3DHILIGHT;
                break;
            case 'w':
                color = grey ? COLOR_3DFACE : COLOR_WINDOW;
                break;
            default:
                break;
            }
            if (color >= 0) SetPixel(dc, left + x, top + y, GetSysColor(color));
        }
    }
    if (state & DFCS_CHECKED) {
        COLORREF dot = GetSysColor((state & DFCS_INACTIVE) ? COLOR_3DSHADOW : COLOR_WINDOWTEXT);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (kRadioDot[y][x] == 'x') SetPixel(dc, left + 4 + x, top + 4 + y, dot);
    }
    return TRUE;
}

BOOL PushFace(HDC dc, LPRECT r, UINT state) {
    RECT face = *r;
    bool down = (state & (DFCS_PUSHED | DFCS_CHECKED)) != 0;
    UINT flags = BF_RECT | BF_SOFT | BF_MIDDLE | ((state & DFCS_ADJUSTRECT) ? BF_ADJUST : 0);
    if (state & DFCS_FLAT) flags |= BF_FLAT;
    if (state & DFCS_MONO) flags |= BF_MONO;
    DrawEdge(dc, &face, down ? EDGE_SUNKEN : EDGE_RAISED, flags);
    if ((state & DFCS_CHECKED) && !(state & DFCS_PUSHED)) {
        RECT inside = *r;
        InflateRect(&inside, -2, -2);
        Dither(dc, inside);
    }
    if (state & DFCS_ADJUSTRECT) *r = face;
    return TRUE;
}

}  // namespace
}  // namespace orvx::user

using namespace orvx::user;

// Difference from Windows: only DFC_BUTTON is drawn; the caption, menu,
// pop-up menu and scroll pictures fail with ERROR_INVALID_PARAMETER. The
// radio button is one 12-pixel picture whatever the rectangle's size.
BOOL DrawFrameControl(HDC hdc, LPRECT lprc, UINT uType, UINT uState) {
    if (!lprc || uType != DFC_BUTTON) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (GetObjectType(hdc) != OBJ_DC && GetObjectType(hdc) != OBJ_MEMDC) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (uState & DFCS_BUTTONPUSH) return PushFace(hdc, lprc, uState);
    if (uState & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK))
        return RadioButton(hdc, *lprc, uState);
    return CheckBox(hdc, *lprc, uState);
}
