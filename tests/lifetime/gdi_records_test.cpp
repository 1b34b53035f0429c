// Every library record that owns GDI objects, made, put through the setters
// that make objects and destroyed, a hundred times over: the live-object
// count ends where it started, and the objects the record held at its end
// are gone with it. Wine's GetGuiResources always answers 0, so there the
// second check does the work: after the destruction nothing new is made,
// so a handle that still names an object is one the record left behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "orvalis.h"
#include "orvx.h"
#include "tests/platform/gdi/image_files.h"

using namespace orvalis;

namespace {

// Runs a function for each record type that builds the record, works it through its setters and
// lists the handles it holds just before it is destroyed. The test at the end calls each function
// once to warm up, notes the live-object count, repeats the cycle and then compares the count and
// probes the listed handles. The two checks complement each other: the count also covers objects
// replaced along the way, while the list names the kind of object that stayed behind. The image
// files are shared by all cycles and removed after the last one.
constexpr int kCycles = 100;

// Selects the query that can tell whether a handle is alive, since GetObjectType knows neither
// icons nor menus. Cursors are listed as Icon, because GetIconInfo accepts both.
enum class Kind { Gdi, Icon, Menu };

struct Held {
    Kind kind;
    HANDLE handle;
};
using HeldList = std::vector<Held>;

// Asks the system whether the handle still names an object. A stock object would always answer
// yes, so only objects that the record owns belong in the list.
bool StillAlive(const Held& object) {
    switch (object.kind) {
    case Kind::Gdi:
        return GetObjectType(object.handle) != 0;
    case Kind::Icon: {
        ICONINFO info = {};
        if (!GetIconInfo(static_cast<HICON>(object.handle), &info)) return false;
        // GetIconInfo hands out new copies of the bitmaps, which the caller must delete, or the
        // probe itself would leak. The colour bitmap is null for a monochrome icon.
        if (info.hbmMask) DeleteObject(info.hbmMask);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        return true;
    }
    case Kind::Menu:
        return IsMenu(static_cast<HMENU>(object.handle)) != 0;
    }
    return false;
}

// Skips null handles, so a record that made nothing leaves the list empty, which the test reports
// as a failure.
void Hold(HeldList& list, Kind type, HANDLE handle) {
    if (handle) list.push_back({type, handle});
}

void HoldCanvas(HeldList& list, TCanvas& canvas) {
    Hold(list, Kind::Gdi, canvas.Font.Handle);
    Hold(list, Kind::Gdi, canvas.Pen.Handle);
    Hold(list, Kind::Gdi, canvas.Brush.Handle);
}

struct Files {
    std::string bitmap, icon, cursor;
};

const Files& TestFiles() {
    // Written on the first call only; later calls return the same names even after the test has
    // removed the files.
    static const Files files = {
        gditest::WriteTemp(gditest::MakeBmp({16, 12, 24, 0, -1, false}, 3), "records_glyph.bmp"),
        gditest::WriteTemp(gditest::MakeIconFile({{32, 4}}, false), "records_icon.ico"),
        gditest::WriteTemp(gditest::MakeIconFile({{32, 1, 3, 5}}, true), "records_cursor.cur"),
    };
    return files;
}

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// One cycle of a record: made, used, its held objects listed, destroyed at
// the end of the function.
using Cycle = void (*)(int i, HeldList& held);

void FormCycle(int i, HeldList& held) {
    // Declared before the form, so they are destroyed after it: the form and its menu go while the
    // items still exist.
    TMenuItem file, open;
    TForm form;
    form.SetParent(nullptr);
    // The cycle number varies the values so that the setters see changes. The warm-up passes -1,
    // which the mask turns into 255; in the font size below, -1 % 3 is -1 and gives 8.
    form.SetColor(RGB(i & 0xFF, 1, 2));
    form.Font.SetBold(1);
    form.Font.SetSize(9 + i % 3);
    form.Icon.LoadFromFile(TestFiles().icon);
    form.Canvas.Pen.SetWidth(2);
    form.Canvas.Brush.SetColor(RGB(0, 0, i & 0xFF));
    form.Canvas.Font.SetItalic(1);
    form.Canvas.Rectangle(1, 1, 20, 20);
    file.SetCaption("&File");
    open.SetCaption("&Open");
    form.Menu.Add(&file);
    file.Add(&open);
    Hold(held, Kind::Gdi, form.GetBrush());
    Hold(held, Kind::Gdi, form.Font.Handle);
    Hold(held, Kind::Icon, form.Icon.Handle);
    HoldCanvas(held, form.Canvas);
    Hold(held, Kind::Menu, form.Menu.Handle);
}

void BitBtnCycle(int i, HeldList& held) {
    TBitBtn button;
    button.SetColor(RGB(1, i & 0xFF, 2));  // replaces the constructor's brush
    button.Font.SetUnderline(1);
    button.Glyph.SetLoadTransparent(1);
    button.Glyph.LoadFromFile(TestFiles().bitmap);
    button.SetCaption("OK");
    Hold(held, Kind::Gdi, button.GetBrush());
    Hold(held, Kind::Gdi, button.Font.Handle);
    Hold(held, Kind::Gdi, button.Glyph.Handle);
    Hold(held, Kind::Gdi, button.Glyph.MaskHandle);
}

// The button's own brush, as it is made: no Color setter after construction.
void BitBtnOnAFormCycle(int, HeldList& held) {
    // The form comes first so that the button is destroyed before its parent window.
    TForm form;
    form.SetParent(nullptr);
    TBitBtn button;
    button.SetParent(&form);
    button.Glyph.LoadFromFile(TestFiles().bitmap);
    // Sends any pending WM_PAINT at once, so that objects made while painting fall inside the
    // cycle.
    UpdateWindow(button.Handle);
    Pump();
    Hold(held, Kind::Gdi, button.GetBrush());
    Hold(held, Kind::Gdi, button.Glyph.Handle);
}

void FontCycle(int i, HeldList& held) {
    TFont font;
    font.SetName("Arial");
    font.SetSize(8 + i % 4);
    font.SetBold(1);
    font.SetStrikeOut(1);
    font.SetCharSet(ANSI_CHARSET);
    Hold(held, Kind::Gdi, font.Handle);
}

void PenCycle(int i, HeldList& held) {
    TPen pen(PS_SOLID, RGB(1, 2, 3), 1);
    pen.SetColor(RGB(i & 0xFF, 0, 0));
    pen.SetStyle(PS_DOT);
    pen.SetWidth(3);
    // Read after the last setter, so only the final pen is listed; one that a setter failed to
    // free would show in the count alone.
    Hold(held, Kind::Gdi, pen.Handle);
}

void BrushCycle(int i, HeldList& held) {
    TBrush brush(BS_SOLID, RGB(1, 2, 3), 0);
    brush.SetColor(RGB(0, i & 0xFF, 0));
    brush.SetStyle(BS_HATCHED);
    brush.SetHatch(HS_DIAGCROSS);
    Hold(held, Kind::Gdi, brush.Handle);
}

void BitmapCycle(int i, HeldList& held) {
    TBitmap bitmap;
    bitmap.SetLoadTransparent(1);
    bitmap.LoadFromFile(TestFiles().bitmap);
    // The width runs through 20, 21 and 22, and is 19 in the warm-up.
    bitmap.SetWidth(20 + i % 3);
    bitmap.SetHeight(10);
    bitmap.SetBitsPerPixel(8);
    bitmap.GetMaskHandle();
    Hold(held, Kind::Gdi, bitmap.Handle);
    Hold(held, Kind::Gdi, bitmap.MaskHandle);
}

void IconCycle(int, HeldList& held) {
    TIcon icon;
    icon.LoadFromFile(TestFiles().icon);
    icon.LoadFromFile(TestFiles().icon);  // the first one goes
    Hold(held, Kind::Icon, icon.Handle);
}

void CursorCycle(int, HeldList& held) {
    TCursor cursor;
    cursor.LoadFromFile(TestFiles().cursor);
    // Loads over the cursor already held. Only the second handle is listed below, so the count has
    // to show whether the first was freed.
    cursor.LoadFromFile(TestFiles().cursor);
    Hold(held, Kind::Icon, cursor.Handle);
}

void PictureCycle(int, HeldList& held) {
    TPicture picture;
    picture.Icon.LoadFromFile(TestFiles().icon);
    picture.Cursor.LoadFromFile(TestFiles().cursor);
    picture.Bitmap.SetLoadTransparent(1);
    picture.Bitmap.LoadFromFile(TestFiles().bitmap);
    Hold(held, Kind::Icon, picture.Icon.Handle);
    Hold(held, Kind::Icon, picture.Cursor.Handle);
    Hold(held, Kind::Gdi, picture.Bitmap.Handle);
    Hold(held, Kind::Gdi, picture.Bitmap.MaskHandle);
}

void CanvasCycle(int i, HeldList& held) {
    // The canvas draws on this form, so the form is declared first and outlives it.
    TForm owner;
    owner.SetParent(nullptr);
    TCanvas canvas(&owner);
    canvas.Font.SetSize(12);
    canvas.Pen.SetColor(RGB(i & 0xFF, 0, 0));
    canvas.Brush.SetStyle(BS_HATCHED);
    canvas.BeginDraw();
    canvas.Ellipse(0, 0, 30, 20);
    canvas.Pen.SetWidth(4);  // re-made while selected
    canvas.LineTo(40, 40);
    canvas.TextOut(2, 2, "canvas", CLR_INVALID);
    canvas.EndDraw();
    HoldCanvas(held, canvas);
}

void ImageListCycle(int, HeldList& held) {
    TImageList list;
    list.SetWidth(16);
    list.SetHeight(12);
    list.SetBkColor(RGB(1, 2, 3));
    TBitmap image, mask;
    image.SetLoadTransparent(1);
    image.LoadFromFile(TestFiles().bitmap);
    mask.Handle = image.MaskHandle;  // lent, as Add's comment says
    list.Add(image, mask);
    // Takes the borrowed handle out again, so that image and mask do not both hold it when they
    // are destroyed.
    mask.Handle = nullptr;
    TIcon icon;
    icon.LoadFromFile(TestFiles().icon);
    list.AddIcon(icon);
    list.AddMasked(image, RGB(0, 0, 0));
    TBitmap copy;
    list.GetBitmap(copy, 0);
    TIcon extracted;
    list.GetIcon(extracted, 1);
    Hold(held, Kind::Gdi, copy.Handle);
    Hold(held, Kind::Icon, extracted.Handle);
    // The list's own bitmaps are not reachable as handles; the count covers them.
}

void MenusCycle(int, HeldList& held) {
    // As in FormCycle, the items are declared before the menus and therefore outlive them.
    TMenuItem top, entry, popupEntry;
    TMainMenu bar;
    TPopupMenu popup;
    top.SetCaption("&Edit");
    entry.SetCaption("&Copy");
    entry.SetChecked(1);
    popupEntry.SetCaption("&Paste");
    popupEntry.SetRadioCheck(1);
    bar.Add(&top);
    top.Add(&entry);
    popup.Add(&popupEntry);
    Hold(held, Kind::Menu, bar.Handle);
    Hold(held, Kind::Menu, popup.Handle);
}

struct RecordCase {
    const char* record;
    Cycle cycle;
};

const RecordCase kRecords[] = {
    {"TForm", FormCycle},
    {"TBitBtn", BitBtnCycle},
    {"TBitBtn on a form", BitBtnOnAFormCycle},
    {"TFont", FontCycle},
    {"TPen", PenCycle},
    {"TBrush", BrushCycle},
    {"TBitmap", BitmapCycle},
    {"TIcon", IconCycle},
    {"TCursor", CursorCycle},
    {"TPicture", PictureCycle},
    {"TCanvas", CanvasCycle},
    {"TImageList", ImageListCycle},
    {"TMainMenu and TPopupMenu", MenusCycle},
};

}  // namespace

TEST(RecordObjects, EveryRecordTakesItsObjectsWithIt) {
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.record);
        HeldList held;
        // Shared system objects are made on first use: one cycle first.
        c.cycle(-1, held);
        // Handles messages left by the warm-up before the count is taken, so that they cannot
        // shift the starting value.
        Pump();
        int before = OrvxGdiLiveObjectCount();
        // Repetition makes a small leak plain: one object lost per cycle ends 100 above the start.
        for (int i = 0; i < kCycles; ++i) {
            // Keeps only the last cycle's handles. The system may reuse the value of a destroyed
            // handle, so an older entry could name an object of a later cycle and look like a
            // leak.
            held.clear();
            c.cycle(i, held);
        }
        Pump();
        EXPECT_EQ(OrvxGdiLiveObjectCount(), before) << "after " << kCycles << " records";
        // With an empty list the loop below would pass without checking anything.
        EXPECT_FALSE(held.empty()) << "the record made no objects to check";
        for (const Held& object : held)
            EXPECT_FALSE(StillAlive(object))
                << "an object of kind " << static_cast<int>(object.kind) << " outlived its record";
    }
    // Only now, because every record in the table may load these files.
    for (const std::string* name : {&TestFiles().bitmap, &TestFiles().icon, &TestFiles().cursor})
        std::remove(name->c_str());
}
