// libFuzzer target for the image loader: the input is tried as a .bmp
// file, a bitmap resource and an .ico/.cur file, and every decoded image is
// converted the way LoadImageA converts it, reading every pixel.
// Seeds: hostile images.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/icon.h"
#include "gdi/image/dib_decode.h"
#include "gdi/image/ico_decode.h"

namespace {

using namespace orvx::gdi;

void ReadEveryPixel(image::Dib& dib) {
    orvx::gdi::raster::Pixels view = dib.View();
    std::vector<std::uint32_t> row(static_cast<size_t>(dib.width));
    for (int y = 0; y < dib.height; ++y) orvx::gdi::raster::ReadRow(view, 0, y, dib.width, row.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    image::Dib dib;
    if (image::ParseBmpFile(data, size, &dib) && static_cast<long long>(dib.width) * dib.height <= (1 << 22))
        ReadEveryPixel(dib);
    if (image::ParseDib(data, size, image::kBitsFollowTable, false, &dib) &&
        static_cast<long long>(dib.width) * dib.height <= (1 << 22))
        ReadEveryPixel(dib);
    bool cursor = false;
    std::vector<image::IconEntry> entries;
    if (image::ParseIconFile(data, size, &cursor, &entries)) {
        int best = image::ChooseIcon(entries, 32, 32);
        for (const image::IconEntry& e : entries) {
            image::Dib icon;
            if (!image::ParseIconImage(data + e.offset, e.bytes, &icon)) continue;
            if (static_cast<long long>(icon.width) * icon.height > (1 << 20)) continue;
            Icon* made = IconFromDib(icon, !cursor, POINT{e.hotX, e.hotY},
                                     &e == &entries[static_cast<size_t>(best)] ? 0 : 16, 0);
            delete made;
        }
    }
    return 0;
}
