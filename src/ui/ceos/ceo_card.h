#pragma once

#include "engine/scene/node.h"

namespace millrace {

class CEOInfo;
class Image;
class Text;

// The labels that present a CEO, in a row of the list and in the window of one.
struct CEOCard {
  void Show(const CEOInfo& ceo) const;

  Handle<Image> imgIcon;
  Handle<Text> txtTitle;
  Handle<Text> txtLv;
  Handle<Text> txtDesc;
};

// Buys the next level, or tells the player that the diamonds are lacking.
void BuyCEOLevel(CEOInfo& ceo);

}  // namespace millrace
