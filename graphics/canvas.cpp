// TCanvas.
#include "graphics/canvas.h"

#include <cstring>

#include "controls/control.h"
#include "graphics/bitmap.h"

namespace orvalis {

TCanvas::TCanvas(TControl* Owner)
    : Owner(nullptr),
      DC(nullptr),
      SavedFont(nullptr),
      SavedBrush(nullptr),
      SavedPen(nullptr),
      Font(),
      Pen(PS_SOLID, RGB(0, 0, 0), 1),
      Brush(BS_SOLID, GetSysColor(COLOR_WINDOW), 0),
      drawDepth_(0),
      drawWindow_(nullptr) {
    this->Owner = Owner;
}

TCanvas::~TCanvas() {
    // A BeginDraw left open still gives its DC back.
    if (drawDepth_ > 0) {
        drawDepth_ = 1;
        EndDraw();
    }
    Owner = nullptr;
    // The members go in reverse order of declaration: Brush, Pen, Font.
}

HWND TCanvas::Window() const { return Owner ? Owner->Handle : nullptr; }

// A handle this canvas selected that is no longer its record's handle was
// re-created while selected, when it could not be deleted: it is deleted now
// that it is out of the DC.
void TCanvas::Deselect(HGDIOBJ Previous, HGDIOBJ Current, HGDIOBJ& Selected) {
    if (Previous && Previous == Selected && Previous != Current) DeleteObject(Previous);
    Selected = Current;
}

// Selects the current font, brush and pen again, in case they were
// re-created since they were selected.
void TCanvas::SelectMembers() {
    Deselect(SelectObject(DC, Font.Handle), Font.Handle, selectedFont_);
    Deselect(SelectObject(DC, Brush.Handle), Brush.Handle, selectedBrush_);
    Deselect(SelectObject(DC, Pen.Handle), Pen.Handle, selectedPen_);
}

void TCanvas::BeginDraw() {
    if (drawDepth_ > 0) {
        // Already drawing: the DC stays.
        ++drawDepth_;
        SelectMembers();
        return;
    }
    HWND target = Window();
    if (!target) return;
    DC = GetDC(target);
    if (!DC) return;
    SavedFont = SelectObject(DC, Font.Handle);
    SavedBrush = SelectObject(DC, Brush.Handle);
    SavedPen = SelectObject(DC, Pen.Handle);
    selectedFont_ = Font.Handle;
    selectedBrush_ = Brush.Handle;
    selectedPen_ = Pen.Handle;
    drawWindow_ = target;
    drawDepth_ = 1;
}

void TCanvas::EndDraw() {
    if (drawDepth_ <= 0 || !DC) return;
    if (--drawDepth_ > 0) return;
    Deselect(SelectObject(DC, SavedFont), Font.Handle, selectedFont_);
    Deselect(SelectObject(DC, SavedBrush), Brush.Handle, selectedBrush_);
    Deselect(SelectObject(DC, SavedPen), Pen.Handle, selectedPen_);
    selectedFont_ = selectedBrush_ = selectedPen_ = nullptr;
    ReleaseDC(drawWindow_, DC);
    drawWindow_ = nullptr;
}

// BeginDraw, and the DC to draw into, or 0 when there is nothing to draw on.
HDC TCanvas::Begin() {
    BeginDraw();
    return drawDepth_ > 0 ? DC : nullptr;
}

void TCanvas::MoveTo(int X, int Y) {
    if (HDC target = Begin()) {
        MoveToEx(target, X, Y, nullptr);
        EndDraw();
    }
}

void TCanvas::LineTo(int X, int Y) {
    if (HDC target = Begin()) {
        ::LineTo(target, X, Y);
        EndDraw();
    }
}

void TCanvas::Line(int X1, int Y1, int X2, int Y2) {
    if (HDC target = Begin()) {
        MoveToEx(target, X1, Y1, nullptr);
        ::LineTo(target, X2, Y2);
        EndDraw();
    }
}

void TCanvas::Rectangle(int Left, int Top, int Right, int Bottom) {
    if (HDC target = Begin()) {
        ::Rectangle(target, Left, Top, Right, Bottom);
        EndDraw();
    }
}

void TCanvas::Rectangle(const RECT* Rect) {
    if (Rect) Rectangle(Rect->left, Rect->top, Rect->right, Rect->bottom);
}

void TCanvas::RoundRect(int Left, int Top, int Right, int Bottom, int CornerWidth, int CornerHeight) {
    if (HDC target = Begin()) {
        ::RoundRect(target, Left, Top, Right, Bottom, CornerWidth, CornerHeight);
        EndDraw();
    }
}

void TCanvas::RoundRect(const RECT* Rect, int CornerWidth, int CornerHeight) {
    if (Rect) RoundRect(Rect->left, Rect->top, Rect->right, Rect->bottom, CornerWidth, CornerHeight);
}

void TCanvas::Ellipse(int Left, int Top, int Right, int Bottom) {
    if (HDC target = Begin()) {
        ::Ellipse(target, Left, Top, Right, Bottom);
        EndDraw();
    }
}

void TCanvas::Ellipse(const RECT* Rect) {
    if (Rect) Ellipse(Rect->left, Rect->top, Rect->right, Rect->bottom);
}

void TCanvas::TextOut(int X, int Y, String Text, COLORREF Background) {
    HDC target = Begin();
    if (!target) return;
    int length = static_cast<int>(Text.size());
    if (Background == CLR_INVALID) {
        SetBkMode(target, TRANSPARENT);
        SetTextColor(target, Font.Color);
        ::TextOutA(target, X, Y, Text.c_str(), length);
        SetBkMode(target, OPAQUE);
    } else {
        SetBkColor(target, Background);
        SetTextColor(target, Font.Color);
        ::TextOutA(target, X, Y, Text.c_str(), length);
    }
    EndDraw();
}

// The metrics of the font the window's DC starts with (the canvas font is
// not selected for measuring); zero without a window.
TEXTMETRICA TCanvas::WindowTextMetrics() {
    TEXTMETRICA metrics;
    std::memset(&metrics, 0, sizeof(metrics));
    HWND target = Window();
    if (!target) return metrics;
    HDC fresh = GetDC(target);
    if (drawDepth_ == 0) DC = fresh;
    GetTextMetricsA(fresh, &metrics);
    ReleaseDC(target, fresh);
    return metrics;
}

int TCanvas::TextHeight(String) { return WindowTextMetrics().tmHeight; }

int TCanvas::TextWidth(String) { return WindowTextMetrics().tmMaxCharWidth; }

void TCanvas::Draw(int X, int Y, TBitmap& Bitmap) {
    if (HDC target = Begin()) {
        Bitmap.Draw(target, X, Y);
        EndDraw();
    }
}

void TCanvas::DrawTransparent(int X, int Y, TBitmap& Bitmap) {
    if (HDC target = Begin()) {
        Bitmap.DrawTransparent(target, X, Y);
        EndDraw();
    }
}

void TCanvas::Assign(const TCanvas& Source) {
    Font.Assign(Source.Font);
    Pen.Assign(Source.Pen);
    Brush.Assign(Source.Brush);
}

}  // namespace orvalis
