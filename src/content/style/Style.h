#pragma once

// The whole vocabulary that screens are written in. Every piece takes its parent first, comes with a
// sensible size, sits in the parent's middle until placed, and returns its `Node`.

#include "content/style/Arrangement.h"
#include "content/style/Buttons.h"
#include "content/style/Gauges.h"
#include "content/style/Labels.h"
#include "content/style/Stagecraft.h"
#include "content/style/Surfaces.h"
