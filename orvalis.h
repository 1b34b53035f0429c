// Orvalis: everything a program needs, in one header.
#pragma once

#include "controls/control.h"
#include "forms/form.h"
