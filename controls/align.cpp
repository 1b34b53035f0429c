// AlignChildren: the layout of a control's children by their Align values.
// Top and bottom groups span the full client width; left, right and client
// groups share the band between them; a tab control first gives up its tab
// row and border.
#include <vector>

#include "controls/control.h"

namespace orvalis {

namespace {

bool IsTabControl(const String& baseClass) { return SameClassName(baseClass.c_str(), "SysTabControl32"); }

// Moves a child and records exactly what was passed to MoveWindow. A child
// without a window only has its fields updated.
void Place(TControl& child, int x, int y, int width, int height) {
    if (child.Handle) MoveWindow(child.Handle, x, y, width, height, TRUE);
    child.Left = x;
    child.Top = y;
    child.Width = width;
    child.Height = height;
}

}  // namespace

void TControl::AlignChildren() {
    if (ChildCount == 0) return;

    std::vector<TControl*> left, right, top, bottom, client;
    for (int i = 0; i < ChildCount; ++i) {
        TControl* child = Children[i];
        switch (child->Align) {
        case AlignLeft:
            left.push_back(child);
            break;
        case AlignRight:
            right.push_back(child);
            break;
        case AlignTop:
            top.push_back(child);
            break;
        case AlignBottom:
            bottom.push_back(child);
            break;
        case AlignClient:
            client.push_back(child);
            break;
        default:
            break;
        }
    }

    bool tab = IsTabControl(BaseClassName);
    int tabRowBottom = 0;
    if (tab) {
        // Without any tab the request fails and the row counts as empty,
        // whatever the control may have written into the rectangle.
        RECT item = {};
        if (SendMessageA(Handle, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item))) tabRowBottom = item.bottom;
    }

    int t = tab ? tabRowBottom + 2 : 0;
    for (TControl* child : top) {
        if (!child->GetVisible()) continue;
        t += child->Height;
        Place(*child, 0, t - child->Height, GetClientWidth(), child->Height);
    }

    int b = tab ? GetClientHeight() - 4 : GetClientHeight();
    for (TControl* child : bottom) {
        if (!child->GetVisible()) continue;
        b -= child->Height;
        Place(*child, 0, b, GetClientWidth(), child->Height);
    }

    int l = tab ? 4 : 0;
    for (TControl* child : left) {
        if (!child->GetVisible()) continue;
        l += child->Width;
        Place(*child, l - child->Width, t, child->Width, b - t);
    }

    int r = tab ? GetClientWidth() - 6 : GetClientWidth();
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        TControl* child = *it;
        if (!child->GetVisible()) continue;
        r -= child->Width;
        Place(*child, r, t, child->Width, b - t);
    }

    for (TControl* child : client) {
        if (!child->GetVisible()) continue;
        Place(*child, l, t, r - l, b - t);
    }
}

}  // namespace orvalis
