// libFuzzer target for dialog templates: the input is read as a DLGTEMPLATE
// or DLGTEMPLATEEX bounded by its size. A template the reader takes lies
// wholly inside the input, so it is then made into a dialog, modeless and
// hidden, and destroyed again: the controls it names, their texts and
// creation data, the font and the placement must all hold.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "user/controls/dialog_internal.h"
#include "winapi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The template is read from a DWORD-aligned copy, as a resource is.
    std::vector<DWORD> copy((size + 3) / 4 + 1, 0);
    std::memcpy(copy.data(), data, size);
    orvx::user::controls::DialogTemplate t;
    if (!orvx::user::controls::ParseDialogTemplate(copy.data(), size, &t)) return 0;
    if (t.items.size() > 64 || (t.style & WS_VISIBLE)) return 0;
    // The GDI keeps every face it made, by the name asked for and the
    // size, glyphs rendered, for the life of the program (about 400 KB
    // each), and renders a glyph thousands of pixels high for seconds: the
    // fonts stay a few faces at the sizes of dialog text, so that a long
    // run measures dialogs rather than the font cache.
    static const char* const kFaces[] = {"", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "System"};
    bool knownFace = false;
    for (const char* face : kFaces) knownFace = knownFace || t.face == face;
    if (t.hasFont && (t.pointSize > 24 || !knownFace)) return 0;
    // A window's pixels are kept for up to nine screens; dialogs the size
    // of a screen or two are enough to place.
    if (t.cx < 0 || t.cy < 0 || t.cx > 2000 || t.cy > 2000) return 0;
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()),
                                             nullptr, nullptr, 0);
    if (dialog) DestroyWindow(dialog);
    return 0;
}
