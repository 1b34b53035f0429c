// Stock objects: the brushes, pens, fonts and palette every DC starts with,
// created on first use and never deleted.
#include <cstring>

#include "gdi/objects.h"

namespace orvx::gdi {

HGDIOBJ RegisterStock(Object* object) {
    object->stock = true;
    return Register(object);
}

namespace {

HGDIOBJ StockBrush(UINT style, COLORREF color) {
    auto* brush = new Brush;
    brush->log.lbStyle = style;
    brush->log.lbColor = color;
    return RegisterStock(brush);
}

HGDIOBJ StockPen(UINT style, LONG width, COLORREF color) {
    auto* pen = new Pen;
    pen->log.lopnStyle = style;
    pen->log.lopnWidth.x = width;
    pen->log.lopnColor = color;
    return RegisterStock(pen);
}

HGDIOBJ StockFont(LONG height, LONG width, LONG weight, BYTE charset, BYTE pitchAndFamily, const char* face) {
    auto* font = new Font;
    font->log.lfHeight = height;
    font->log.lfWidth = width;
    font->log.lfWeight = weight;
    font->log.lfCharSet = charset;
    font->log.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(font->log.lfFaceName, face, LF_FACESIZE - 1);
    return RegisterStock(font);
}

HGDIOBJ StockPalette() {
    auto* palette = new Palette;
    palette->entries = 20;  // the system's static colours
    return RegisterStock(palette);
}

constexpr int kStockCount = DC_PEN + 1;

struct StockTable {
    HGDIOBJ objects[kStockCount] = {};
    StockTable() {
        objects[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
        objects[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
        objects[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
        objects[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
        objects[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
        objects[NULL_BRUSH] = StockBrush(BS_NULL, 0);
        objects[WHITE_PEN] = StockPen(PS_SOLID, 0, RGB(255, 255, 255));
        objects[BLACK_PEN] = StockPen(PS_SOLID, 0, RGB(0, 0, 0));
        objects[NULL_PEN] = StockPen(PS_NULL, 1, 0);
        constexpr BYTE kFixed = FIXED_PITCH | FF_MODERN;
        constexpr BYTE kVariable = VARIABLE_PITCH | FF_SWISS;
        objects[OEM_FIXED_FONT] = StockFont(12, 0, FW_NORMAL, OEM_CHARSET, kFixed, "");
        objects[ANSI_FIXED_FONT] = StockFont(12, 0, FW_NORMAL, ANSI_CHARSET, kFixed, "Courier");
        objects[ANSI_VAR_FONT] = StockFont(12, 0, FW_NORMAL, ANSI_CHARSET, kVariable, "MS Sans Serif");
        objects[SYSTEM_FONT] = StockFont(16, 7, FW_BOLD, ANSI_CHARSET, kVariable, "System");
        objects[DEVICE_DEFAULT_FONT] = StockFont(16, 0, FW_BOLD, ANSI_CHARSET, kVariable, "System");
        objects[DEFAULT_PALETTE] = StockPalette();
        objects[SYSTEM_FIXED_FONT] = StockFont(16, 0, FW_NORMAL, ANSI_CHARSET, kFixed, "Courier");
        objects[DEFAULT_GUI_FONT] = StockFont(-11, 0, FW_NORMAL, ANSI_CHARSET, kVariable, "MS Shell Dlg");
        // The DC brush and pen start as white and black; a DC's own
        // colours for them are kept in the DC.
        objects[DC_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
        objects[DC_PEN] = StockPen(PS_SOLID, 0, RGB(0, 0, 0));
    }
};

}  // namespace

HGDIOBJ StockObject(int index) {
    static StockTable* table = new StockTable;
    if (index < 0 || index >= kStockCount) return nullptr;
    return table->objects[index];
}

}  // namespace orvx::gdi

HGDIOBJ GetStockObject(int i) { return orvx::gdi::StockObject(i); }
