// Icon and cursor objects. They are window-manager objects on Windows, so
// GetObjectType and DeleteObject do not know them.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/handles.h"
#include "gdi/image/dib_decode.h"

namespace orvx::gdi {

struct Icon : Object {
    static constexpr Kind kKind = Kind::Icon;
    Icon() : Object(kKind) {}
    DWORD Type() const override { return 0; }

    bool isIcon = true;
    int width = 0, height = 0;
    POINT hotSpot{0, 0};
    bool shared = false;  // a system image or an LR_SHARED load
    // 1 where the picture leaves the background (the AND mask).
    std::vector<std::uint8_t> mask;
    // Colour icons: 0x00RRGGBB, or 0xAARRGGBB when `alpha`.
    std::vector<std::uint32_t> color;
    bool alpha = false;
    // Monochrome icons (no colour): the XOR bits.
    std::vector<std::uint8_t> xorBits;
};

// The icon behind a handle: our own, or a shared system image (see
// system_images.h), whose pixels are built on first use.
Icon* FindIcon(HICON handle);
// An icon from a decoded image, scaled to cx x cy when those are not 0.
Icon* IconFromDib(image::Dib& dib, bool isIcon, POINT hotSpot, int cx, int cy);
// Registers a new icon; NULL when the table is full.
HICON RegisterIcon(Icon* icon);
// The built-in pixels of a system icon (IDI_*) or cursor (IDC_*).
void BuildSystemImage(bool cursor, WORD id, Icon* out);

}  // namespace orvx::gdi
