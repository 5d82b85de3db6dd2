#pragma once

#include <functional>
#include <optional>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace millrace {

// Finds paths for one character, one at a time. A result never arrives inside the request: it comes
// later in the frame, or in the next one.
class PathRequester : public Component {
 public:
  using Callback = std::function<void(const NavPath&)>;

  // Replaces a request that is still open, whose callback is then never called.
  void Request(Vec3 from, Vec3 to, Callback onResult);
  void Cancel() { request_.reset(); }
  bool IsBusy() const { return request_.has_value(); }
  // An error until there has been a result.
  const NavPath& LastPath() const { return lastPath_; }

  // Answers the open requests of all requesters, oldest first.
  static void AnswerAll();

 private:
  struct OpenRequest {
    Vec3 from;
    Vec3 to;
    Callback onResult;
  };

  void Answer();

  std::optional<OpenRequest> request_;
  NavPath lastPath_;
};

}  // namespace millrace
