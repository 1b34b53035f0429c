// TPen.
#include "graphics/pen.h"

namespace orvalis {

TPen::TPen(int Style, COLORREF Color, int Width)
    : Mode(R2_COPYPEN), Color(Color), Style(Style), Width(Width), Handle(nullptr) {
    Recreate();
}

TPen::~TPen() {
    if (Handle) DeleteObject(Handle);
}

HPEN TPen::Recreate() {
    if (Handle) DeleteObject(Handle);
    LOGPEN Attributes = {};
    Attributes.lopnStyle = static_cast<UINT>(Style);
    Attributes.lopnWidth.x = Width;
    Attributes.lopnWidth.y = 0;
    Attributes.lopnColor = Color;
    Handle = CreatePenIndirect(&Attributes);
    return Handle;
}

int TPen::GetMode() { return Mode; }
void TPen::SetMode(int Value) { Mode = Value; }

COLORREF TPen::GetColor() { return Color; }
void TPen::SetColor(COLORREF Value) {
    Color = Value;
    Recreate();
}

int TPen::GetStyle() { return Style; }
void TPen::SetStyle(int Value) {
    Style = Value;
    Recreate();
}

int TPen::GetWidth() { return Width; }
void TPen::SetWidth(int Value) {
    Width = Value;
    Recreate();
}

void TPen::LoadFromHandle(HPEN Source) {
    if (!Source) return;
    LOGPEN Attributes = {};
    GetObjectA(Source, sizeof(Attributes), &Attributes);
    Color = Attributes.lopnColor;
    Style = static_cast<int>(Attributes.lopnStyle);
    Width = Attributes.lopnWidth.x;
    Recreate();
}

void TPen::Assign(const TPen& Source) {
    if (!Source.Handle) return;
    LoadFromHandle(Source.Handle);
}

}  // namespace orvalis
