// TCanvas: draws lines, shapes, text and bitmaps on the client area of one
// control's window with a font, a pen and a brush of its own. It keeps no
// device context between operations: each one gets the window's DC,
// selects the three objects, draws, puts the previous objects back and
// releases the DC.
//
// BeginDraw and EndDraw nest: an operation between an explicit BeginDraw
// and EndDraw draws into that same DC (so MoveTo then LineTo continue from
// the position set), and only the outermost EndDraw releases it.
#pragma once

#include <string>

#include "winapi.h"

#include "graphics/brush.h"
#include "graphics/font.h"
#include "graphics/pen.h"

namespace orvalis {

using String = std::string;

struct TControl;
struct TBitmap;

struct TCanvas {
    TControl* Owner;     // borrowed; null (or a control without a window): draws nothing
    HDC DC;              // from the last BeginDraw or TextHeight/TextWidth; kept after EndDraw
    HGDIOBJ SavedFont;   // selected in DC before Font
    HGDIOBJ SavedBrush;  // selected in DC before Brush
    HGDIOBJ SavedPen;    // selected in DC before Pen
    TFont Font;          // for TextOut; its Color is the text colour
    TPen Pen;            // lines and outlines: solid, black, 1 wide
    TBrush Brush;        // fills: solid, the system's COLOR_WINDOW at construction

    // A canvas on Owner's window, with a default font, a black pen and a
    // brush of the window colour.
    explicit TCanvas(TControl* Owner);
    // Clears Owner, then destroys Brush, Pen and Font, in this order.
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Holds the window's DC with the canvas objects selected until the
    // matching EndDraw, so the operations between them share one DC.
    void BeginDraw();
    // Ends a BeginDraw; the outermost one releases the DC.
    void EndDraw();

    // Sets the current position (MoveToEx).
    void MoveTo(int X, int Y);
    // A line with the pen from the current position, end point excluded.
    void LineTo(int X, int Y);
    // A line with the pen from (X1, Y1) to (X2, Y2), end point excluded.
    void Line(int X1, int Y1, int X2, int Y2);
    // A rectangle outlined with the pen and filled with the brush.
    void Rectangle(int Left, int Top, int Right, int Bottom);
    // The same for a RECT; a null one draws nothing.
    void Rectangle(const RECT* Rect);
    // A rectangle with rounded corners of the given ellipse size.
    void RoundRect(int Left, int Top, int Right, int Bottom, int CornerWidth, int CornerHeight);
    // The same for a RECT; a null one draws nothing.
    void RoundRect(const RECT* Rect, int CornerWidth, int CornerHeight);
    // The ellipse inside the box, outlined with the pen and filled with the brush.
    void Ellipse(int Left, int Top, int Right, int Bottom);
    // The same for a RECT; a null one draws nothing.
    void Ellipse(const RECT* Rect);
    // Background CLR_INVALID (-1) leaves the background untouched; any other
    // colour fills the text cell. The text is in Font.Color.
    void TextOut(int X, int Y, String Text, COLORREF Background);
    // tmHeight and tmMaxCharWidth of the font a fresh DC of the window has
    // (the canvas font is not selected); the text is not looked at.
    int TextHeight(String Text);
    // See TextHeight.
    int TextWidth(String Text);

    // Draws the bitmap's picture at (X, Y) as it is.
    void Draw(int X, int Y, TBitmap& Bitmap);
    // Draws the bitmap's picture at (X, Y), its transparent colour left out.
    void DrawTransparent(int X, int Y, TBitmap& Bitmap);

    // Copies font, pen and brush from another canvas; the owner stays.
    void Assign(const TCanvas& Source);

  private:
    int drawDepth_;    // BeginDraw calls not yet matched by EndDraw
    HWND drawWindow_;  // the window whose DC is held while DrawDepth > 0
    // The font, brush and pen handles this canvas last selected into DC. One
    // that its record re-created while it was selected could not be deleted
    // then; the canvas deletes it once it has taken it out of the DC.
    HGDIOBJ selectedFont_ = nullptr, selectedBrush_ = nullptr, selectedPen_ = nullptr;
    void SelectMembers();
    void Deselect(HGDIOBJ Previous, HGDIOBJ Current, HGDIOBJ& Selected);
    HWND Window() const;
    HDC Begin();
    TEXTMETRICA WindowTextMetrics();
};

}  // namespace orvalis
