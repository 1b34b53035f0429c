// Size and hot spot of icons and cursors.
#include "graphics/icon_info.h"

namespace orvalis {

IconFacts ReadIconFacts(HICON Icon) {
    ICONINFO info = {};
    GetIconInfo(Icon, &info);
    BITMAP attributes = {};
    GetObjectA(info.hbmColor, sizeof(attributes), &attributes);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return {attributes.bmWidth, attributes.bmHeight, static_cast<int>(info.xHotspot), static_cast<int>(info.yHotspot)};
}

}  // namespace orvalis
