#pragma once

#include "engine/core/names.h"

namespace millrace {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                        InSine, OutSine, InOutSine, InBack, OutBack, InOutBack, OutBounce,
                        OutElastic)

// Maps 0..1 to progress: exactly 0 at 0 and 1 at 1, and beyond them in between for some eases.
float ApplyEase(Ease ease, float t);

}  // namespace millrace
