// TImageList: the new list, Recreate, the size and colour properties, which
// operations repaint the owner window, adding bitmaps, icons and cursors,
// taking images out as bitmaps, icons and cursors, removing, and drawing
// with DrawStyle | DrawOptions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/image_list.h"
#include "tests/graphics/graphics_support.h"
#include "tests/graphics/test_window.h"

namespace {

using orvalis::TBitmap;
using orvalis::TCursor;
using orvalis::TIcon;
using orvalis::TImageList;

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kNavy = RGB(0, 0, 128);
const COLORREF kLeaf = RGB(10, 200, 30);

// A bitmap lent to a record through its field, so that no mask is built and
// the pixels stay as painted; the test deletes it.
struct Lent {
    HBITMAP handle;
    TBitmap record;
    explicit Lent(HBITMAP bitmap) : handle(bitmap) { record.Handle = bitmap; }
    ~Lent() {
        record.Handle = nullptr;
        DeleteObject(handle);
    }
};

HBITMAP Solid(int w, int h, COLORREF c) {
    return graphics_test::MakePicture(w, h, [c](int, int) { return c; });
}

// 16 x 16, the left half transparent.
HBITMAP HalfMask() {
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, 16, 16, BLACKNESS);
    PatBlt(dc, 0, 0, 8, 16, WHITENESS);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return mask;
}

// Adds one leaf-green 16 x 16 image whose left half is transparent.
int AddHalfMasked(TImageList& list) {
    Lent image(Solid(16, 16, kLeaf)), mask(HalfMask());
    return list.Add(image.record, mask.record);
}

BITMAP ListBitmap(TImageList& list, bool mask) {
    IMAGEINFO info = {};
    BITMAP bm = {};
    if (ImageList_GetImageInfo(list.Handle, 0, &info)) GetObjectA(mask ? info.hbmMask : info.hbmImage, sizeof bm, &bm);
    return bm;
}

TEST(ImageList, NewListIsSixteenSquareDeviceDependentAndMasked) {
    TImageList list;
    EXPECT_EQ(list.Window, nullptr);
    EXPECT_EQ(list.GetWidth(), 16);
    EXPECT_EQ(list.GetHeight(), 16);
    EXPECT_EQ(list.BkColor, 0u);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GrowBy, 4);
    EXPECT_EQ(list.DrawStyle, static_cast<UINT>(ILD_NORMAL));
    EXPECT_EQ(list.DrawOptions, 0u);
    ASSERT_NE(list.Handle, nullptr);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(list.Handle, &cx, &cy));
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    // The background colour is read from the list, which starts without one.
    EXPECT_EQ(list.GetBkColor(), CLR_NONE);
    EXPECT_EQ(list.BkColor, CLR_NONE);
    ASSERT_EQ(AddHalfMasked(list), 0);
    BITMAP image = ListBitmap(list, false), mask = ListBitmap(list, true);
    EXPECT_EQ(image.bmBits, nullptr);  // device-dependent
    EXPECT_EQ(mask.bmBitsPixel, 1);
    EXPECT_EQ(list.Count, 0);  // the field waits for the getter
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.Count, 1);
}

TEST(ImageList, RecreateMakesAnEmptyThirtyTwoBitListOfTheCurrentSize) {
    TImageList list;
    AddHalfMasked(list);
    list.Width = 24;  // fields, so the old list keeps its size
    list.Height = 8;
    list.GrowBy = 0;
    // (The old list is gone; Windows may give the new one the same handle.)
    list.Recreate();
    ASSERT_NE(list.Handle, nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list.Handle, &cx, &cy);
    EXPECT_EQ(cx, 24);
    EXPECT_EQ(cy, 8);
    Lent image(Solid(24, 8, kLeaf)), mask(Solid(24, 8, kBlack));
    EXPECT_EQ(list.Add(image.record, mask.record), 0);
    EXPECT_EQ(list.Add(image.record, mask.record), 1);
    BITMAP bm = ListBitmap(list, false);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(ListBitmap(list, true).bmBitsPixel, 1);
}

TEST(ImageList, AddingReturnsTheNewIndexes) {
    TImageList list;
    TIcon icon;
    TCursor cursor;
    EXPECT_EQ(list.AddIcon(icon), 0);
    EXPECT_EQ(list.AddIcon(icon), 1);
    EXPECT_EQ(list.AddIcon(icon), 2);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.AddCursor(cursor), 3);
    EXPECT_EQ(AddHalfMasked(list), 4);
    Lent wide(Solid(48, 16, kLeaf)), none(nullptr);
    EXPECT_EQ(list.Add(wide.record, none.record), 5);  // three images at once
    EXPECT_EQ(list.GetCount(), 8);
    TBitmap empty;
    EXPECT_EQ(list.Add(empty, empty), -1);
    TIcon lost;
    lost.Handle = nullptr;
    EXPECT_EQ(list.AddIcon(lost), -1);
    // The records keep their own handles.
    EXPECT_TRUE(graphics_test::IsIconAlive(icon.Handle));
    EXPECT_EQ(wide.record.Handle, wide.handle);
}

TEST(ImageList, AddMaskedMasksTheColour) {
    TImageList list;
    Lent keyed(graphics_test::MakePicture(16, 16, [](int x, int) { return x < 4 ? kBlue : kLeaf; }));
    list.AddMasked(keyed.record, kBlue);
    ASSERT_EQ(list.GetCount(), 1);
    graphics_test::Surface canvas(16, 16, kWhite);
    list.Draw(0, canvas.dc, 0, 0);
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    EXPECT_EQ(canvas.At(3, 15), kWhite);
    EXPECT_EQ(canvas.At(4, 0), kLeaf);
    EXPECT_EQ(canvas.At(15, 15), kLeaf);
}

TEST(ImageList, ClearAndDeleteRemoveImages) {
    TImageList list;
    for (int i = 0; i < 5; ++i) AddHalfMasked(list);
    list.Delete(1);
    EXPECT_EQ(list.GetCount(), 4);
    list.Delete(4);  // past the end: nothing
    list.Delete(-2);
    EXPECT_EQ(list.GetCount(), 4);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    for (int i = 0; i < 5; ++i) AddHalfMasked(list);
    list.Delete(-1);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ImageList, ChangingTheSizeEmptiesTheList) {
    TImageList list;
    TIcon icon;
    list.AddIcon(icon);
    list.AddIcon(icon);
    list.SetWidth(32);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetWidth(), 32);
    ASSERT_EQ(list.AddIcon(icon), 0);
    IMAGEINFO info = {};
    ASSERT_TRUE(ImageList_GetImageInfo(list.Handle, 0, &info));
    EXPECT_EQ(info.rcImage.right - info.rcImage.left, 32);
    EXPECT_EQ(info.rcImage.bottom - info.rcImage.top, 16);
    list.SetHeight(32);
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(list.AddIcon(icon), 0);
    ASSERT_TRUE(ImageList_GetImageInfo(list.Handle, 0, &info));
    EXPECT_EQ(info.rcImage.bottom - info.rcImage.top, 32);
}

TEST(ImageList, BkColorIsSetOnTheListAndReadBack) {
    TImageList list;
    list.SetBkColor(kNavy);
    EXPECT_EQ(ImageList_GetBkColor(list.Handle), kNavy);
    ImageList_SetBkColor(list.Handle, kBlue);  // behind the record's back
    EXPECT_EQ(list.BkColor, kNavy);
    EXPECT_EQ(list.GetBkColor(), kBlue);
    EXPECT_EQ(list.BkColor, kBlue);
}

// Which operations invalidate the owner window.
TEST(ImageList, OnlyChangesThatShowRepaintTheWindow) {
    graphics_test::TestWindow window;
    TIcon icon;
    TCursor cursor;
    struct Case {
        const char* name;
        std::function<void(TImageList&)> change;
        bool repaints;
    } cases[] = {
        {"SetWindow", [&](TImageList& l) { l.SetWindow(window.handle); }, true},
        {"SetWidth", [](TImageList& l) { l.SetWidth(20); }, true},
        {"SetHeight", [](TImageList& l) { l.SetHeight(20); }, true},
        {"SetBkColor", [](TImageList& l) { l.SetBkColor(kNavy); }, true},
        {"AddMasked",
         [](TImageList& l) {
             Lent keyed(Solid(16, 16, kBlue));
             l.AddMasked(keyed.record, kBlue);
         },
         true},
        {"Add", [](TImageList& l) { AddHalfMasked(l); }, false},
        {"AddIcon", [&](TImageList& l) { l.AddIcon(icon); }, false},
        {"AddCursor", [&](TImageList& l) { l.AddCursor(cursor); }, false},
        {"Delete", [](TImageList& l) { l.Delete(0); }, false},
        {"Clear", [](TImageList& l) { l.Clear(); }, false},
        {"Recreate", [](TImageList& l) { l.Recreate(); }, false},
        {"Draw",
         [](TImageList& l) {
             graphics_test::Surface canvas(16, 16, kWhite);
             l.Draw(0, canvas.dc, 0, 0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TImageList list;
        list.Window = window.handle;
        AddHalfMasked(list);
        ValidateRect(window.handle, nullptr);
        c.change(list);
        EXPECT_EQ(GetUpdateRect(window.handle, nullptr, FALSE) != FALSE, c.repaints);
    }
    // Without a window nothing is repainted, and nothing fails.
    TImageList list;
    list.SetWidth(8);
    EXPECT_EQ(list.GetWidth(), 8);
}

TEST(ImageList, DrawingUsesDrawStyleOrDrawOptions) {
    struct Case {
        const char* name;
        UINT style, options;
        bool transparent;
    } cases[] = {
        {"normal over the background colour", ILD_NORMAL, 0, false},
        {"DrawStyle transparent", ILD_TRANSPARENT, 0, true},
        {"DrawOptions transparent", ILD_NORMAL, ILD_TRANSPARENT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TImageList list;
        AddHalfMasked(list);
        list.SetBkColor(kNavy);
        list.DrawStyle = c.style;
        list.DrawOptions = c.options;
        COLORREF left = c.transparent ? kWhite : kNavy;
        graphics_test::Surface canvas(20, 20, kWhite);
        list.Draw(0, canvas.dc, 2, 2);
        EXPECT_EQ(canvas.At(2, 2), left);
        EXPECT_EQ(canvas.At(10, 17), kLeaf);
        EXPECT_EQ(canvas.At(18, 2), kWhite);
        graphics_test::Surface part(20, 20, kWhite);
        list.DrawEx(0, part.dc, 0, 0, 10, 4, CLR_DEFAULT, CLR_DEFAULT);
        EXPECT_EQ(part.At(0, 0), left);
        EXPECT_EQ(part.At(9, 3), kLeaf);
        EXPECT_EQ(part.At(10, 3), kWhite);  // only 10 x 4 drawn
        EXPECT_EQ(part.At(9, 4), kWhite);
        // Drawing an index that is not an image's does nothing.
        graphics_test::Surface none(20, 20, kWhite);
        list.Draw(1, none.dc, 0, 0);
        list.DrawEx(-1, none.dc, 0, 0, 0, 0, CLR_NONE, CLR_NONE);
        EXPECT_EQ(none.At(0, 0), kWhite);
        EXPECT_EQ(none.At(10, 10), kWhite);
    }
}

int changes = 0;
void CountChange(TBitmap*) { ++changes; }
void CountIconChange(TIcon*) { ++changes; }
void CountCursorChange(TCursor*) { ++changes; }

// The target receives a copy of the whole bitmap of the list, in which the
// image is one cell; the list's own pixels stay as they were.
TEST(ImageList, GetBitmapAndGetMaskCopyTheListsBitmaps) {
    TImageList list;
    AddHalfMasked(list);
    Lent second(Solid(16, 16, kBlue)), noMask(nullptr);
    list.Add(second.record, noMask.record);
    TBitmap image, mask;
    image.OnChange = CountChange;
    changes = 0;
    EXPECT_EQ(&list.GetBitmap(image, 1), &image);
    EXPECT_EQ(changes, 1);
    ASSERT_NE(image.Handle, nullptr);
    BITMAP listImage = ListBitmap(list, false);
    EXPECT_EQ(image.GetWidth(), listImage.bmWidth);
    EXPECT_EQ(image.GetHeight(), listImage.bmHeight);
    IMAGEINFO info = {};
    ASSERT_TRUE(ImageList_GetImageInfo(list.Handle, 1, &info));
    EXPECT_NE(image.Handle, info.hbmImage);
    EXPECT_EQ(graphics_test::PixelOf(image.Handle, info.rcImage.left + 8, info.rcImage.top + 8), kBlue);
    EXPECT_EQ(graphics_test::PixelOf(image.Handle, 12, 8), kLeaf);
    EXPECT_EQ(&list.GetMask(mask, 0), &mask);
    ASSERT_NE(mask.Handle, nullptr);
    EXPECT_EQ(mask.GetBitsPerPixel(), 1);
    EXPECT_EQ(mask.GetWidth(), listImage.bmWidth);
    // The list still draws as before.
    graphics_test::Surface canvas(16, 16, kBlue);
    list.Draw(0, canvas.dc, 0, 0);
    EXPECT_EQ(canvas.At(0, 0), kBlue);
    EXPECT_EQ(canvas.At(8, 0), kLeaf);
    // An index that is not an image's leaves the target as it was.
    HBITMAP kept = image.Handle;
    changes = 0;
    list.GetBitmap(image, 5);
    list.GetMask(image, -1);
    EXPECT_EQ(image.Handle, kept);
    EXPECT_EQ(changes, 0);
}

TEST(ImageList, GetIconAndGetCursorHandOverNewIcons) {
    TImageList list;
    AddHalfMasked(list);
    TIcon icon;
    TCursor cursor;
    icon.OnChange = CountIconChange;
    cursor.OnChange = CountCursorChange;
    changes = 0;
    EXPECT_EQ(&list.GetIcon(icon, 0), &icon);
    EXPECT_EQ(&list.GetCursor(cursor, 0), &cursor);
    EXPECT_EQ(changes, 2);
    for (HICON made : {icon.Handle, static_cast<HICON>(cursor.Handle)}) {
        ASSERT_NE(made, nullptr);
        graphics_test::Surface canvas(16, 16, kBlue);
        EXPECT_TRUE(DrawIconEx(canvas.dc, 0, 0, made, 0, 0, 0, nullptr, DI_NORMAL));
        EXPECT_EQ(canvas.At(0, 0), kBlue);
        EXPECT_EQ(canvas.At(15, 15), kLeaf);
    }
    EXPECT_NE(icon.Handle, cursor.Handle);
    // No image: the records get no icon, and still hear of it.
    list.GetIcon(icon, 3);
    list.GetCursor(cursor, -1);
    EXPECT_EQ(icon.Handle, nullptr);
    EXPECT_EQ(cursor.Handle, nullptr);
    EXPECT_EQ(changes, 4);
}

TEST(ImageList, DestructionDestroysTheList) {
    HIMAGELIST handle;
    {
        TImageList list;
        AddHalfMasked(list);
        handle = list.Handle;
    }
    EXPECT_FALSE(ImageList_Destroy(handle));
    EXPECT_EQ(ImageList_GetImageCount(handle), 0);
}

TEST(ImageList, LeavesNoGdiObjectsBehind) {
    long before = graphics_test::LiveGdiObjects();
    if (before < 0) GTEST_SKIP() << "this platform does not count GDI objects (Wine's GetGuiResources reports 0)";
    {
        TImageList list;
        AddHalfMasked(list);
        TIcon icon;
        TCursor cursor;
        TBitmap image, mask;
        list.GetIcon(icon, 0);
        list.GetCursor(cursor, 0);
        list.GetBitmap(image, 0);
        list.GetMask(mask, 0);
        list.Recreate();
    }
    EXPECT_EQ(graphics_test::LiveGdiObjects(), before);
}

}  // namespace
