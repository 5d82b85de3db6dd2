#pragma once

#include "economy/ads/ad_type.h"

namespace millrace {

class Text;

// Writes how many of a placement's ads are left today, and of how many. A null label is ignored.
void ShowFreeAds(Text* label, AdType adType);

}  // namespace millrace
