// Orvalis: everything a program needs, in one header.
#pragma once

#include "containers/list.h"
#include "containers/string_list.h"
#include "controls/control.h"
#include "buttons/bitbtn.h"
#include "forms/form.h"
#include "graphics/bitmap.h"
#include "graphics/brush.h"
#include "graphics/canvas.h"
#include "graphics/colors.h"
#include "graphics/cursor.h"
#include "graphics/font.h"
#include "graphics/icon.h"
#include "graphics/image_list.h"
#include "graphics/pen.h"
#include "graphics/picture.h"
