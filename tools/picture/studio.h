#pragma once

#include "engine/scene/node.h"
#include "options.h"

namespace millrace {

// A scene that shows the subjects of one picture: on a ground plane, in front of a camera.
class Studio {
 public:
  // Throws std::runtime_error when a subject cannot be loaded.
  explicit Studio(const PictureOptions& options);

  // Aims the camera at the subjects as they now stand.
  void Frame();

 private:
  Handle<Node> SpawnSubject(const std::string& path);
  void Prepare(Node& subject) const;
  void LineUp();
  void LayGround(float lowest) const;
  // Of the visible models at and below the nodes, in a space turned by `rotation`.
  static std::optional<Bounds> Measure(std::span<const Handle<Node>> nodes, Quat rotation);

  const PictureOptions& options_;
  Handle<Node> camera_;
  std::vector<Handle<Node>> subjects_;
};

}  // namespace millrace
