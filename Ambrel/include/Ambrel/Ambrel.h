#pragma once
// The helpers every deliverable uses, reached as free functions in namespace am:
// a helper used as `value.am.x` elsewhere is `am::x(value)` here.

#include "Ambrel/Environment.h"
#include "Ambrel/Errors.h"
#include "Ambrel/Localized.h"
#include "Ambrel/Log.h"
