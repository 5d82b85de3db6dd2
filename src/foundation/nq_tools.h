#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

namespace millrace {

class Camera;
class Canvas;
class Node;

// Small helpers that the world and the windows share.
class NQTools {
 public:
  // Degrees, each in [0, 360): the range passes through 0 when start > end.
  struct AngleRange {
    float start;
    float end;
  };

  // Touches the object only if that changes its own flag; null is ignored. With `useAnimator` it
  // grows from the ground as it appears.
  static void SetExpandActive(Node* object, bool isActive, bool useAnimator = false);

  // Nothing, and logged, for text that is no finite number.
  static std::optional<double> TryDoubleParse(std::string_view text);

  // Whether a graphic on the layer UI lies under the pointer.
  static bool IsPointerOverUI();
  // The main camera for a null canvas.
  static Handle<Camera> ResolveCameraForCanvas(const Canvas* canvas);
  // Where a pixel lies at the depth of `desiredLocalZ`. A null camera means the main one; without
  // that either, the pixel is taken as x and y.
  static Vec3 ScreenPointToWorldPoint(const Camera* camera, Vec2 screen, float desiredLocalZ);
  // Moves a UI node to a pixel of the screen.
  static void SetScreenPositionToUI(Node* source, Vec2 screen);
  // Moves a UI node to where the centre of another is on screen, whatever canvases they are on.
  static void SetRectTransformPosition(Node* source, const Node* target);
  // Moves a UI node to where the main camera shows a point of the world.
  static void SetWorldPositionToUI(Node* source, Vec3 worldPosition);

  // The arc that reaches `halfArc` either way from a point `offset` along a circle of radius `r`
  // from `angle`.
  static AngleRange GetAngleRange(float r, float angle, float halfArc, float offset);

  // The centres of a row of items of these sizes round `centre`. The gap between them stretches
  // from `minGap` toward `maxGap` to fill `range`.
  static std::vector<float> GetPosXList(std::span<const float> sizes, float range, float centre,
                                        float minGap, float maxGap);
  // The same for `count` items without a size.
  static std::vector<float> GetPosXList(int count, float range, float centre, float minGap,
                                        float maxGap);

  // Every template (Node) or AudioClip in a folder and below it, by name.
  template <class T>
  static std::vector<const T*> LoadFromResources(std::string_view folder);

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
      std::swap(list[Rng().Range(0, n)], list[n - 1]);
    }
  }
};

}  // namespace millrace
