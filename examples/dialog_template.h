// A dialog template written in memory as a resource compiler writes one,
// for the examples that make dialog boxes without a resource file.
#pragma once

#include <orvalis/winapi.h>

#include <cstring>
#include <vector>

// The class atoms of the predefined controls a template names.
enum { BUTTON = 0x0080, EDIT = 0x0081, STATIC = 0x0082 };

// A dialog template as a resource compiler writes one: the DLGTEMPLATE,
// its menu, class, title and font, then each item on a DWORD boundary.
class Template {
  public:
    Template(DWORD Style, short Cx, short Cy, const char* Title, WORD Count) {
        Dword(Style | DS_SETFONT);
        Dword(0);
        Word(Count);
        for (short v : {short(0), short(0), Cx, Cy}) Word(static_cast<WORD>(v));
        Word(0);  // no menu
        Word(0);  // the dialog class
        String(Title);
        Word(8);
        String("MS Shell Dlg");
    }
    void Item(WORD Atom, const char* Text, WORD Id, DWORD Style, short X, short Y, short Cx, short Cy) {
        while (bytes_.size() % 4) bytes_.push_back(0);
        Dword(Style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        for (short v : {X, Y, Cx, Cy}) Word(static_cast<WORD>(v));
        Word(Id);
        Word(0xFFFF);
        Word(Atom);
        String(Text);
        Word(0);  // no creation data
    }
    LPCDLGTEMPLATE Get() {
        words_.assign((bytes_.size() + 3) / 4, 0);
        std::memcpy(words_.data(), bytes_.data(), bytes_.size());
        return reinterpret_cast<LPCDLGTEMPLATE>(words_.data());
    }

  private:
    void Word(WORD W) {
        bytes_.push_back(static_cast<unsigned char>(W & 0xFF));
        bytes_.push_back(static_cast<unsigned char>(W >> 8));
    }
    void Dword(DWORD D) {
        Word(static_cast<WORD>(D & 0xFFFF));
        Word(static_cast<WORD>(D >> 16));
    }
    void String(const char* S) {
        for (; *S; ++S) Word(static_cast<unsigned char>(*S));
        Word(0);
    }
    std::vector<unsigned char> bytes_;
    std::vector<DWORD> words_;
};
