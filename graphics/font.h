// TFont: a screen font described by face name, size in points and style
// flags; owns the HFONT made from them and keeps a text colour beside them.
// Every setter re-creates the font; a font attached to a window (Window)
// hands each new font to it with WM_SETFONT.
#pragma once

#include <string>

#include "winapi.h"

namespace orvalis {

using String = std::string;

struct TFont {
    COLORREF Color;                   // text colour; not part of the GDI font
    int Bold;                         // non-zero: FW_BOLD, zero: FW_NORMAL
    int Italic;                       // low byte goes to lfItalic
    int Underline;                    // low byte goes to lfUnderline
    int StrikeOut;                    // low byte goes to lfStrikeOut
    int Size;                         // character height in points
    int CharSet;                      // read back from fonts; creation always asks for DEFAULT_CHARSET
    String Name;                      // face name; the font uses its first 31 characters
    HWND Window;                      // receives WM_SETFONT after each creation; 0: none
    HFONT Handle;                     // owned: deleted on re-creation and destruction
    void* Owner;                      // for the OnChange handler; the font never reads it
    void (*OnChange)(TFont* Sender);  // after each creation of Handle

    // 8-point regular "Tahoma" in black, attached to no window.
    TFont();
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    // Deletes the font, makes a new one from the fields (CreateFontIndirectA,
    // the height from the screen's LOGPIXELSY), sends it to Window and calls
    // OnChange.
    void Recreate();

    COLORREF GetColor();
    void SetColor(COLORREF Value);
    int GetBold();
    void SetBold(int Value);
    int GetItalic();
    void SetItalic(int Value);
    int GetUnderline();
    void SetUnderline(int Value);
    int GetStrikeOut();
    void SetStrikeOut(int Value);
    int GetSize();
    void SetSize(int Value);
    int GetCharSet();
    void SetCharSet(int Value);
    String GetName();
    void SetName(String Value);
    HWND GetWindow();
    // Stores the window and, when it is not 0, sends it the current font.
    void SetWindow(HWND Value);

    // Takes every attribute of an existing font (a copy of its LOGFONTA,
    // so also those without a field here); Color stays. 0: nothing at all.
    void LoadFromHandle(HFONT Source);
    // Copies the source's look and colour; its Window, Owner and OnChange
    // stay with it.
    void Assign(const TFont& Source);

  private:
    void CreateFromFields();
    void ReadBack(HFONT Source);
    void Announce();
};

}  // namespace orvalis
