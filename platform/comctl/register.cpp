// Class registration and InitCommonControlsEx. The classes are registered
// through RegisterClassExA with CS_GLOBALCLASS, as a DLL registers classes
// every module may use: the two common controls under comctl32's instance,
// the MDI client under user32's.
#include "comctl/register.h"

#include "comctl/controls.h"

namespace orvx::comctl {
namespace {

void RegisterControlClass(const char* name, HINSTANCE module, UINT style, WNDPROC proc, HBRUSH background) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = kStateBytes;
    wc.hInstance = module;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClassExA(&wc);
}

}  // namespace

void RegisterClasses() {
    // Set first: registering looks the class table up, which calls us again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    HINSTANCE comctl = GetModuleHandleA("comctl32.dll");
    HINSTANCE user = GetModuleHandleA("user32.dll");
    RegisterControlClass(TOOLTIPS_CLASSA, comctl, CS_DBLCLKS | CS_SAVEBITS, TooltipProc, nullptr);
    RegisterControlClass(WC_TABCONTROLA, comctl, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, TabControlProc, nullptr);
    RegisterControlClass("MDICLIENT", user, 0, MdiClientProc,
                         reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_APPWORKSPACE + 1)));
}

}  // namespace orvx::comctl

// ---- InitCommonControlsEx, InitCommonControls ----------------------------------------
// The classes exist from the start; the call checks its structure and makes
// sure of them. Unknown ICC_ bits are accepted, as comctl32 accepts them.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
    if (!picce || picce->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
    orvx::comctl::RegisterClasses();
    return TRUE;
}

void InitCommonControls(void) { orvx::comctl::RegisterClasses(); }
