// TFont.
#include "graphics/font.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace orvalis {

namespace {

// Nearest integer, exact halves to the even neighbour; values beyond the
// range of int are clamped instead of overflowing.
int RoundHalfEven(double Value) {
    if (!(Value == Value)) return 0;
    if (Value >= 2147483647.0) return 2147483647;
    if (Value <= -2147483648.0) return -2147483647 - 1;
    double floor = std::floor(Value);
    double fraction = Value - floor;
    double result = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) result = floor + 1.0;
    return static_cast<int>(result);
}

int ScreenDpi(HDC ScreenDC) { return GetDeviceCaps(ScreenDC, LOGPIXELSY); }

}  // namespace

TFont::TFont()
    : Color(0),
      Bold(0),
      Italic(0),
      Underline(0),
      StrikeOut(0),
      Size(8),
      CharSet(0),
      Name("Tahoma"),
      Window(nullptr),
      Handle(nullptr),
      Owner(nullptr),
      OnChange(nullptr) {
    Recreate();
}

TFont::~TFont() {
    if (Handle) DeleteObject(Handle);
}

// Steps shared by Recreate and Assign: the old font goes, a new one is made
// from the fields alone.
void TFont::CreateFromFields() {
    if (Handle) DeleteObject(Handle);
    LOGFONTA attributes;
    std::memset(&attributes, 0, sizeof(attributes));
    HDC screenDC = GetDC(nullptr);
    int dpi = ScreenDpi(screenDC);
    attributes.lfHeight = -MulDiv(Size, dpi, 72);
    attributes.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
    attributes.lfItalic = static_cast<BYTE>(Italic & 0xFF);
    attributes.lfUnderline = static_cast<BYTE>(Underline & 0xFF);
    attributes.lfStrikeOut = static_cast<BYTE>(StrikeOut & 0xFF);
    attributes.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(attributes.lfFaceName, Name.c_str(), sizeof(attributes.lfFaceName) - 1);
    attributes.lfFaceName[sizeof(attributes.lfFaceName) - 1] = '\0';
    ReleaseDC(nullptr, screenDC);
    Handle = CreateFontIndirectA(&attributes);
}

// Reads the attributes of Source into the fields and makes Handle a font
// with Source's complete LOGFONTA.
void TFont::ReadBack(HFONT Source) {
    HDC screenDC = GetDC(nullptr);
    LOGFONTA attributes;
    std::memset(&attributes, 0, sizeof(attributes));
    GetObjectA(Source, sizeof(attributes), &attributes);
    int dpi = ScreenDpi(screenDC);
    // The product wraps as a 32-bit integer would; the quotient is taken in
    // floating point.
    auto points =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(attributes.lfHeight) * -72));
    Size = dpi ? RoundHalfEven(static_cast<double>(points) / dpi) : 0;
    Bold = attributes.lfWeight == FW_NORMAL ? 0 : 1;
    Italic = attributes.lfItalic;
    Underline = attributes.lfUnderline;
    StrikeOut = attributes.lfStrikeOut;
    CharSet = attributes.lfCharSet;
    const void* end = std::memchr(attributes.lfFaceName, 0, sizeof(attributes.lfFaceName));
    Name.assign(attributes.lfFaceName,
                end ? static_cast<const char*>(end) - attributes.lfFaceName : sizeof(attributes.lfFaceName));
    if (Handle) DeleteObject(Handle);
    Handle = CreateFontIndirectA(&attributes);
    ReleaseDC(nullptr, screenDC);
}

void TFont::Announce() {
    if (Window) SendMessageA(Window, WM_SETFONT, reinterpret_cast<WPARAM>(Handle), 1);
    if (OnChange) OnChange(this);
}

void TFont::Recreate() {
    CreateFromFields();
    Announce();
}

COLORREF TFont::GetColor() { return Color; }
void TFont::SetColor(COLORREF Value) {
    Color = Value;
    Recreate();
}

int TFont::GetBold() { return Bold; }
void TFont::SetBold(int Value) {
    Bold = Value;
    Recreate();
}

int TFont::GetItalic() { return Italic; }
void TFont::SetItalic(int Value) {
    Italic = Value;
    Recreate();
}

int TFont::GetUnderline() { return Underline; }
void TFont::SetUnderline(int Value) {
    Underline = Value;
    Recreate();
}

int TFont::GetStrikeOut() { return StrikeOut; }
void TFont::SetStrikeOut(int Value) {
    StrikeOut = Value;
    Recreate();
}

int TFont::GetSize() { return Size; }
void TFont::SetSize(int Value) {
    Size = Value;
    Recreate();
}

int TFont::GetCharSet() { return CharSet; }
void TFont::SetCharSet(int Value) {
    CharSet = Value;
    Recreate();
}

String TFont::GetName() { return Name; }
void TFont::SetName(String Value) {
    Name = std::move(Value);
    Recreate();
}

HWND TFont::GetWindow() { return Window; }
void TFont::SetWindow(HWND Value) {
    Window = Value;
    if (Window) SendMessageA(Window, WM_SETFONT, reinterpret_cast<WPARAM>(Handle), 1);
}

void TFont::LoadFromHandle(HFONT Source) {
    if (!Source) return;
    ReadBack(Source);
    Announce();
}

void TFont::Assign(const TFont& Source) {
    if (Source.Handle) {
        ReadBack(Source.Handle);
    } else {
        Size = Source.Size;
        Bold = Source.Bold;
        Italic = Source.Italic;
        Underline = Source.Underline;
        StrikeOut = Source.StrikeOut;
        CharSet = Source.CharSet;
        Name = Source.Name;
        CreateFromFields();
    }
    Color = Source.Color;
    Announce();
}

}  // namespace orvalis
