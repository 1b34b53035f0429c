// dialog: a classic Windows program whose window is a dialog box made from
// a template in memory: a name, a size chosen among three radio buttons,
// a check box, OK and Cancel. The keyboard does everything: Tab moves
// between the controls, the arrows within the sizes, a letter chooses the
// control that underlines it, the space bar clicks, Enter is OK and
// Escape is Cancel. OK shows the order in a message box and asks again;
// Cancel ends the program.
#include <orvalis/winapi.h>

#include <cstring>
#include <string>
#include <vector>

enum { IDC_NAME = 100, IDC_SMALL = 101, IDC_MEDIUM = 102, IDC_LARGE = 103, IDC_CHEESE = 104 };

// A dialog template as a resource compiler writes one: the DLGTEMPLATE,
// its menu, class, title and font, then each item on a DWORD boundary.
class Template {
  public:
    Template(DWORD style, short cx, short cy, const char* title, WORD count) {
        Dword(style | DS_SETFONT);
        Dword(0);
        Word(count);
        for (short v : {short(0), short(0), cx, cy}) Word(static_cast<WORD>(v));
        Word(0);  // no menu
        Word(0);  // the dialog class
        String(title);
        Word(8);
        String("MS Shell Dlg");
    }
    void Item(WORD atom, const char* text, WORD id, DWORD style, short x, short y, short cx, short cy) {
        while (bytes_.size() % 4) bytes_.push_back(0);
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        for (short v : {x, y, cx, cy}) Word(static_cast<WORD>(v));
        Word(id);
        Word(0xFFFF);
        Word(atom);
        String(text);
        Word(0);  // no creation data
    }
    LPCDLGTEMPLATE Get() {
        words_.assign((bytes_.size() + 3) / 4, 0);
        std::memcpy(words_.data(), bytes_.data(), bytes_.size());
        return reinterpret_cast<LPCDLGTEMPLATE>(words_.data());
    }

  private:
    void Word(WORD w) {
        bytes_.push_back(static_cast<unsigned char>(w & 0xFF));
        bytes_.push_back(static_cast<unsigned char>(w >> 8));
    }
    void Dword(DWORD d) {
        Word(static_cast<WORD>(d & 0xFFFF));
        Word(static_cast<WORD>(d >> 16));
    }
    void String(const char* s) {
        for (; *s; ++s) Word(static_cast<unsigned char>(*s));
        Word(0);
    }
    std::vector<unsigned char> bytes_;
    std::vector<DWORD> words_;
};

enum { BUTTON = 0x0080, EDIT = 0x0081, STATIC = 0x0082 };

static std::string order;

static INT_PTR CALLBACK OrderProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CheckRadioButton(dialog, IDC_SMALL, IDC_LARGE, IDC_SMALL);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_SMALL:
        case IDC_MEDIUM:
        case IDC_LARGE:
            CheckRadioButton(dialog, IDC_SMALL, IDC_LARGE, LOWORD(wParam));
            return TRUE;
        case IDC_CHEESE:
            CheckDlgButton(dialog, IDC_CHEESE, IsDlgButtonChecked(dialog, IDC_CHEESE) ? BST_UNCHECKED : BST_CHECKED);
            return TRUE;
        case IDOK: {
            char name[64] = "";
            GetDlgItemText(dialog, IDC_NAME, name, sizeof name);
            const char* size = IsDlgButtonChecked(dialog, IDC_LARGE)    ? "large"
                               : IsDlgButtonChecked(dialog, IDC_MEDIUM) ? "medium"
                                                                        : "small";
            order = std::string(name) + ": " + size + (IsDlgButtonChecked(dialog, IDC_CHEESE) ? ", extra cheese" : "");
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    Template t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 186, 100, "Order", 9);
    t.Item(STATIC, "&Name:", 0xFFFF, SS_LEFT, 7, 9, 30, 8);
    t.Item(EDIT, "", IDC_NAME, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 7, 139, 12);
    t.Item(BUTTON, "&Small", IDC_SMALL, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 40, 26, 60, 10);
    t.Item(BUTTON, "&Medium", IDC_MEDIUM, BS_RADIOBUTTON, 40, 38, 60, 10);
    t.Item(BUTTON, "&Large", IDC_LARGE, BS_RADIOBUTTON, 40, 50, 60, 10);
    t.Item(BUTTON, "&Extra cheese", IDC_CHEESE, BS_CHECKBOX | WS_TABSTOP | WS_GROUP, 110, 26, 70, 10);
    t.Item(STATIC, "Size:", 0xFFFF, SS_LEFT | WS_GROUP, 7, 26, 30, 8);
    t.Item(BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 75, 79, 50, 14);
    t.Item(BUTTON, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 129, 79, 50, 14);
    for (;;) {
        INT_PTR answer = DialogBoxIndirect(instance, t.Get(), nullptr, OrderProc);
        if (answer == IDCANCEL) return 0;
        if (answer != IDOK) return 1;
        MessageBox(nullptr, order.c_str(), "Your order", MB_OK);
    }
}
