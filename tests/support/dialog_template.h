// Dialog templates written in memory, as a resource compiler lays them
// out: a DLGTEMPLATE (or a DLGTEMPLATEEX) with its menu, class, title and
// font arrays, then the items, each on a DWORD boundary. A test describes
// the dialog and its controls and hands Get() to CreateDialogIndirectParamA
// or DialogBoxIndirectParamA.
#pragma once

#include "winapi.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The class atoms of the predefined controls.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kListBoxClass = 0x0083;
constexpr WORD kScrollBarClass = 0x0084;
constexpr WORD kComboBoxClass = 0x0085;

struct DialogItem {
    WORD classAtom = 0;       // a predefined class, or 0 for className
    std::string className{};  // a registered class by name
    std::string text{};       // the title array
    int textOrdinal = -1;     // a resource id instead of text (0xFFFF form)
    DWORD id = 0;
    DWORD style = 0;  // WS_CHILD | WS_VISIBLE are added
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;          // DLGTEMPLATEEX only
    std::vector<BYTE> data{};  // creation data
};

class DialogTemplateWriter {
  public:
    DialogTemplateWriter(DWORD style, short x, short y, short cx, short cy, std::string title, bool extended = false)
        : style_(style), x_(x), y_(y), cx_(cx), cy_(cy), title_(std::move(title)), extended_(extended) {}

    // A DS_SETFONT font (the flag is added).
    DialogTemplateWriter& Font(WORD points, std::string face, WORD weight = FW_NORMAL, bool italic = false,
                               BYTE charset = DEFAULT_CHARSET) {
        style_ |= DS_SETFONT;
        points_ = points;
        face_ = std::move(face);
        weight_ = weight;
        italic_ = italic;
        charset_ = charset;
        return *this;
    }
    DialogTemplateWriter& ExStyle(DWORD exStyle) {
        exStyle_ = exStyle;
        return *this;
    }
    DialogTemplateWriter& ClassName(std::string name) {
        className_ = std::move(name);
        return *this;
    }
    DialogTemplateWriter& MenuOrdinal(WORD id) {
        menu_ = id;
        return *this;
    }
    DialogTemplateWriter& Item(DialogItem item) {
        items_.push_back(std::move(item));
        return *this;
    }
    // A control of a predefined class.
    DialogTemplateWriter& Control(WORD atom, std::string text, DWORD id, DWORD style, short x, short y, short cx,
                                  short cy) {
        DialogItem item;
        item.classAtom = atom;
        item.text = std::move(text);
        item.id = id;
        item.style = style;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        return Item(std::move(item));
    }

    // The template; valid until the writer changes or goes.
    LPCDLGTEMPLATEA Get() {
        bytes_.clear();
        if (extended_) {
            Word(1);
            Word(0xFFFF);
            Dword(0);
            Dword(exStyle_);
            Dword(style_);
        } else {
            Dword(style_);
            Dword(exStyle_);
        }
        Word(static_cast<WORD>(items_.size()));
        for (short v : {x_, y_, cx_, cy_}) Word(static_cast<WORD>(v));
        if (menu_) {
            Word(0xFFFF);
            Word(menu_);
        } else {
            Word(0);
        }
        if (className_.empty()) Word(0);
        else String(className_);
        String(title_);
        if (style_ & DS_SETFONT) {
            Word(points_);
            if (extended_) {
                Word(weight_);
                bytes_.push_back(italic_ ? 1 : 0);
                bytes_.push_back(charset_);
            }
            String(face_);
        }
        for (const DialogItem& item : items_) WriteItem(item);
        words_.assign((bytes_.size() + 3) / 4, 0);
        std::memcpy(words_.data(), bytes_.data(), bytes_.size());
        return reinterpret_cast<LPCDLGTEMPLATEA>(words_.data());
    }
    // The offset of the template's bytes a pointer into it stands at.
    size_t OffsetOf(const void* p) const {
        return static_cast<size_t>(static_cast<const BYTE*>(p) - reinterpret_cast<const BYTE*>(words_.data()));
    }
    size_t Size() const { return bytes_.size(); }

  private:
    void Word(WORD w) {
        bytes_.push_back(static_cast<BYTE>(w & 0xFF));
        bytes_.push_back(static_cast<BYTE>(w >> 8));
    }
    void Dword(DWORD d) {
        Word(static_cast<WORD>(d & 0xFFFF));
        Word(static_cast<WORD>(d >> 16));
    }
    void String(const std::string& s) {
        for (unsigned char c : s) Word(c);
        Word(0);
    }
    void Align(size_t to) {
        while (bytes_.size() % to) bytes_.push_back(0);
    }
    void WriteItem(const DialogItem& item) {
        Align(4);
        DWORD style = item.style | WS_CHILD | WS_VISIBLE;
        if (extended_) {
            Dword(item.helpId);
            Dword(item.exStyle);
            Dword(style);
        } else {
            Dword(style);
            Dword(item.exStyle);
        }
        for (short v : {item.x, item.y, item.cx, item.cy}) Word(static_cast<WORD>(v));
        if (extended_) Dword(item.id);
        else Word(static_cast<WORD>(item.id));
        if (item.classAtom) {
            Word(0xFFFF);
            Word(item.classAtom);
        } else {
            String(item.className);
        }
        if (item.textOrdinal >= 0) {
            Word(0xFFFF);
            Word(static_cast<WORD>(item.textOrdinal));
        } else {
            String(item.text);
        }
        // The size word counts itself in a DLGTEMPLATE, only the data in a
        // DLGTEMPLATEEX.
        if (item.data.empty()) {
            Word(0);
            return;
        }
        Word(static_cast<WORD>(item.data.size() + (extended_ ? 0 : 2)));
        bytes_.insert(bytes_.end(), item.data.begin(), item.data.end());
    }

    DWORD style_, exStyle_ = 0;
    short x_, y_, cx_, cy_;
    std::string title_, className_, face_;
    bool extended_;
    WORD menu_ = 0, points_ = 0, weight_ = 0;
    bool italic_ = false;
    BYTE charset_ = 0;
    std::vector<DialogItem> items_;
    std::vector<BYTE> bytes_;
    std::vector<DWORD> words_;
};

}  // namespace testsupport
