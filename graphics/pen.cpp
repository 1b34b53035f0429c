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
    LOGPEN attributes = {};
    attributes.lopnStyle = static_cast<UINT>(Style);
    attributes.lopnWidth.x = Width;
    attributes.lopnWidth.y = 0;
    attributes.lopnColor = Color;
    Handle = CreatePenIndirect(&attributes);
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
    LOGPEN attributes = {};
    GetObjectA(Source, sizeof(attributes), &attributes);
    Color = attributes.lopnColor;
    Style = static_cast<int>(attributes.lopnStyle);
    Width = attributes.lopnWidth.x;
    Recreate();
}

void TPen::Assign(const TPen& Source) {
    if (!Source.Handle) return;
    LoadFromHandle(Source.Handle);
}

}  // namespace orvalis
