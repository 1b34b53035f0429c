// Window classes: the registered records, looked up by name and module
// (window/classes.cpp), and the system classes the layer registers itself.
#pragma once

#include "user/window/window.h"

namespace orvx::user {

WindowClass* FindClass(LPCSTR name, HINSTANCE instance);          // module's, global, then system
WindowClass* FindClassOfModule(LPCSTR name, HINSTANCE instance);  // the module's own only
ATOM RegisterClassRecord(const WNDCLASSEXA& wc);
LPCSTR ClassMenuName(const WindowClass& c);
void EnsureSystemClasses();
HINSTANCE User32Instance();  // the module the system classes belong to

}  // namespace orvx::user
