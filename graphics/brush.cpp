// TBrush.
#include "graphics/brush.h"

namespace orvalis {

TBrush::TBrush(int Style, COLORREF Color, int Hatch) : Color(Color), Style(Style), Hatch(Hatch), Handle(nullptr) {
    Recreate();
}

TBrush::~TBrush() {
    if (Handle) DeleteObject(Handle);
}

HBRUSH TBrush::Recreate() {
    if (Handle) DeleteObject(Handle);
    LOGBRUSH attributes = {};
    attributes.lbStyle = static_cast<UINT>(Style);
    attributes.lbColor = Color;
    attributes.lbHatch = static_cast<ULONG_PTR>(static_cast<LONG_PTR>(Hatch));
    Handle = CreateBrushIndirect(&attributes);
    return Handle;
}

COLORREF TBrush::GetColor() { return Color; }
void TBrush::SetColor(COLORREF Value) {
    Color = Value;
    Recreate();
}

int TBrush::GetStyle() { return Style; }
void TBrush::SetStyle(int Value) {
    Style = Value;
    Recreate();
}

int TBrush::GetHatch() { return Hatch; }
void TBrush::SetHatch(int Value) {
    Hatch = Value;
    Recreate();
}

void TBrush::LoadFromHandle(HBRUSH Source) {
    if (!Source) return;
    LOGBRUSH attributes = {};
    GetObjectA(Source, sizeof(attributes), &attributes);
    Color = attributes.lbColor;
    Style = static_cast<int>(attributes.lbStyle);
    Hatch = static_cast<int>(attributes.lbHatch);
    Recreate();
}

void TBrush::Assign(const TBrush& Source) {
    if (!Source.Handle) return;
    LoadFromHandle(Source.Handle);
}

}  // namespace orvalis
