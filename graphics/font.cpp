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
    double Floor = std::floor(Value);
    double Fraction = Value - Floor;
    double Result = Floor;
    if (Fraction > 0.5 || (Fraction == 0.5 && std::fmod(Floor, 2.0) != 0.0)) Result = Floor + 1.0;
    return static_cast<int>(Result);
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
    LOGFONTA Attributes;
    std::memset(&Attributes, 0, sizeof(Attributes));
    HDC ScreenDC = GetDC(nullptr);
    int Dpi = ScreenDpi(ScreenDC);
    Attributes.lfHeight = -MulDiv(Size, Dpi, 72);
    Attributes.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
    Attributes.lfItalic = static_cast<BYTE>(Italic & 0xFF);
    Attributes.lfUnderline = static_cast<BYTE>(Underline & 0xFF);
    Attributes.lfStrikeOut = static_cast<BYTE>(StrikeOut & 0xFF);
    Attributes.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(Attributes.lfFaceName, Name.c_str(), sizeof(Attributes.lfFaceName) - 1);
    Attributes.lfFaceName[sizeof(Attributes.lfFaceName) - 1] = '\0';
    ReleaseDC(nullptr, ScreenDC);
    Handle = CreateFontIndirectA(&Attributes);
}

// Reads the attributes of Source into the fields and makes Handle a font
// with Source's complete LOGFONTA.
void TFont::ReadBack(HFONT Source) {
    HDC ScreenDC = GetDC(nullptr);
    LOGFONTA Attributes;
    std::memset(&Attributes, 0, sizeof(Attributes));
    GetObjectA(Source, sizeof(Attributes), &Attributes);
    int Dpi = ScreenDpi(ScreenDC);
    // The product wraps as a 32-bit integer would; the quotient is taken in
    // floating point.
    auto Points =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(Attributes.lfHeight) * -72));
    Size = Dpi ? RoundHalfEven(static_cast<double>(Points) / Dpi) : 0;
    Bold = Attributes.lfWeight == FW_NORMAL ? 0 : 1;
    Italic = Attributes.lfItalic;
    Underline = Attributes.lfUnderline;
    StrikeOut = Attributes.lfStrikeOut;
    CharSet = Attributes.lfCharSet;
    const void* End = std::memchr(Attributes.lfFaceName, 0, sizeof(Attributes.lfFaceName));
    Name.assign(Attributes.lfFaceName,
                End ? static_cast<const char*>(End) - Attributes.lfFaceName : sizeof(Attributes.lfFaceName));
    if (Handle) DeleteObject(Handle);
    Handle = CreateFontIndirectA(&Attributes);
    ReleaseDC(nullptr, ScreenDC);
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
