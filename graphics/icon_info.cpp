// Size and hot spot of icons and cursors.
#include "graphics/icon_info.h"

namespace orvalis {

IconFacts ReadIconFacts(HICON Icon) {
    ICONINFO Info = {};
    GetIconInfo(Icon, &Info);
    BITMAP Attributes = {};
    GetObjectA(Info.hbmColor, sizeof(Attributes), &Attributes);
    if (Info.hbmColor) DeleteObject(Info.hbmColor);
    if (Info.hbmMask) DeleteObject(Info.hbmMask);
    return {Attributes.bmWidth, Attributes.bmHeight, static_cast<int>(Info.xHotspot), static_cast<int>(Info.yHotspot)};
}

}  // namespace orvalis
