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
      DrawDepth(0),
      DrawWindow(nullptr) {
    this->Owner = Owner;
}

TCanvas::~TCanvas() {
    // A BeginDraw left open still gives its DC back.
    if (DrawDepth > 0) {
        DrawDepth = 1;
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
    Deselect(SelectObject(DC, Font.Handle), Font.Handle, SelectedFont);
    Deselect(SelectObject(DC, Brush.Handle), Brush.Handle, SelectedBrush);
    Deselect(SelectObject(DC, Pen.Handle), Pen.Handle, SelectedPen);
}

void TCanvas::BeginDraw() {
    if (DrawDepth > 0) {
        // Already drawing: the DC stays.
        ++DrawDepth;
        SelectMembers();
        return;
    }
    HWND Target = Window();
    if (!Target) return;
    DC = GetDC(Target);
    if (!DC) return;
    SavedFont = SelectObject(DC, Font.Handle);
    SavedBrush = SelectObject(DC, Brush.Handle);
    SavedPen = SelectObject(DC, Pen.Handle);
    SelectedFont = Font.Handle;
    SelectedBrush = Brush.Handle;
    SelectedPen = Pen.Handle;
    DrawWindow = Target;
    DrawDepth = 1;
}

void TCanvas::EndDraw() {
    if (DrawDepth <= 0 || !DC) return;
    if (--DrawDepth > 0) return;
    Deselect(SelectObject(DC, SavedFont), Font.Handle, SelectedFont);
    Deselect(SelectObject(DC, SavedBrush), Brush.Handle, SelectedBrush);
    Deselect(SelectObject(DC, SavedPen), Pen.Handle, SelectedPen);
    SelectedFont = SelectedBrush = SelectedPen = nullptr;
    ReleaseDC(DrawWindow, DC);
    DrawWindow = nullptr;
}

// BeginDraw, and the DC to draw into, or 0 when there is nothing to draw on.
HDC TCanvas::Begin() {
    BeginDraw();
    return DrawDepth > 0 ? DC : nullptr;
}

void TCanvas::MoveTo(int X, int Y) {
    if (HDC Target = Begin()) {
        MoveToEx(Target, X, Y, nullptr);
        EndDraw();
    }
}

void TCanvas::LineTo(int X, int Y) {
    if (HDC Target = Begin()) {
        ::LineTo(Target, X, Y);
        EndDraw();
    }
}

void TCanvas::Line(int X1, int Y1, int X2, int Y2) {
    if (HDC Target = Begin()) {
        MoveToEx(Target, X1, Y1, nullptr);
        ::LineTo(Target, X2, Y2);
        EndDraw();
    }
}

void TCanvas::Rectangle(int Left, int Top, int Right, int Bottom) {
    if (HDC Target = Begin()) {
        ::Rectangle(Target, Left, Top, Right, Bottom);
        EndDraw();
    }
}

void TCanvas::Rectangle(const RECT* Rect) {
    if (Rect) Rectangle(Rect->left, Rect->top, Rect->right, Rect->bottom);
}

void TCanvas::RoundRect(int Left, int Top, int Right, int Bottom, int CornerWidth, int CornerHeight) {
    if (HDC Target = Begin()) {
        ::RoundRect(Target, Left, Top, Right, Bottom, CornerWidth, CornerHeight);
        EndDraw();
    }
}

void TCanvas::RoundRect(const RECT* Rect, int CornerWidth, int CornerHeight) {
    if (Rect) RoundRect(Rect->left, Rect->top, Rect->right, Rect->bottom, CornerWidth, CornerHeight);
}

void TCanvas::Ellipse(int Left, int Top, int Right, int Bottom) {
    if (HDC Target = Begin()) {
        ::Ellipse(Target, Left, Top, Right, Bottom);
        EndDraw();
    }
}

void TCanvas::Ellipse(const RECT* Rect) {
    if (Rect) Ellipse(Rect->left, Rect->top, Rect->right, Rect->bottom);
}

void TCanvas::TextOut(int X, int Y, String Text, COLORREF Background) {
    HDC Target = Begin();
    if (!Target) return;
    int Length = static_cast<int>(Text.size());
    if (Background == CLR_INVALID) {
        SetBkMode(Target, TRANSPARENT);
        SetTextColor(Target, Font.Color);
        ::TextOutA(Target, X, Y, Text.c_str(), Length);
        SetBkMode(Target, OPAQUE);
    } else {
        SetBkColor(Target, Background);
        SetTextColor(Target, Font.Color);
        ::TextOutA(Target, X, Y, Text.c_str(), Length);
    }
    EndDraw();
}

// The metrics of the font the window's DC starts with (the canvas font is
// not selected for measuring); zero without a window.
TEXTMETRICA TCanvas::WindowTextMetrics() {
    TEXTMETRICA Metrics;
    std::memset(&Metrics, 0, sizeof(Metrics));
    HWND Target = Window();
    if (!Target) return Metrics;
    HDC Fresh = GetDC(Target);
    if (DrawDepth == 0) DC = Fresh;
    GetTextMetricsA(Fresh, &Metrics);
    ReleaseDC(Target, Fresh);
    return Metrics;
}

int TCanvas::TextHeight(String) { return WindowTextMetrics().tmHeight; }

int TCanvas::TextWidth(String) { return WindowTextMetrics().tmMaxCharWidth; }

void TCanvas::Draw(int X, int Y, TBitmap& Bitmap) {
    if (HDC Target = Begin()) {
        Bitmap.Draw(Target, X, Y);
        EndDraw();
    }
}

void TCanvas::DrawTransparent(int X, int Y, TBitmap& Bitmap) {
    if (HDC Target = Begin()) {
        Bitmap.DrawTransparent(Target, X, Y);
        EndDraw();
    }
}

void TCanvas::Assign(const TCanvas& Source) {
    Font.Assign(Source.Font);
    Pen.Assign(Source.Pen);
    Brush.Assign(Source.Brush);
}

}  // namespace orvalis
