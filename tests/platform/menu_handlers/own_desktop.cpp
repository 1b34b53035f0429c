// This program works windows by SendInput: under Wine it moves to a desktop
// of its own first (support/own_desktop.h says why).
#include "tests/support/own_desktop.h"

static testsupport::OwnDesktop ownDesktop("menu_handlers");
