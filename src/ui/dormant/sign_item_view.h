#pragma once

#include "engine/scene/node.h"

namespace millrace {

struct SignInfo;

// One day of the sign-in calendar: its reward, and whether that is due, taken or still locked.
class SignItemView : public Tracked {
 public:
  explicit SignItemView(Node& go);
  SignItemView(const SignItemView&) = delete;

  void SetData(const SignInfo& info);

  const Handle<Node> ItemGO;

 private:
  void OnClaimClick();

  int day_ = 0;
};

}  // namespace millrace
