// Registration of the common-control window classes ("tooltips_class32",
// "SysTabControl32") and of "MDICLIENT", as global classes of their module.
#pragma once

namespace orvx::comctl {

// Registers the classes once; later calls do nothing. The user layer calls
// it wherever system classes are looked up, so the classes exist before any
// window is created, InitCommonControlsEx or not.
void RegisterClasses();

}  // namespace orvx::comctl
