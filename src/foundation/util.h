#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace millrace {

class Graphic;
class Image;
class Text;

// Everyday operations on nodes, labels and pictures. Each ignores a null target.
class Util {
 public:
  // Empty when the child or its component is missing; Node::Require also logs that.
  template <class T>
  static Handle<T> GetChildControl(const Node* object, std::string_view path) {
    return object ? object->Find<T>(path) : nullptr;
  }
  template <class T>
  static Handle<T> AddMissingComponent(Node* object) {
    return object ? object->GetOrAdd<T>() : nullptr;
  }

  // Shows the translation of `key`, and follows later changes of language.
  static void SetText(Text* label, std::string_view key);
  // The same with its placeholders filled; the label keeps the arguments.
  static void SetTextFormat(Text* label, std::string_view key, FormatArgs args);
  template <std::convertible_to<FormatArg>... Args>
  static void SetTextFormat(Text* label, std::string_view key, const Args&... args) {
    SetTextFormat(label, key, FormatArgs{FormatArg(args)...});
  }
  // "2024-3-5".
  static void SetText(Text* label, DateTime date);

  // Shows "Atlas/<atlasName>/<spriteName>"; a missing sprite is logged and clears the picture.
  static void SetSprite(Image* image, std::string_view spriteName,
                        std::string_view atlasName = "UI", bool setNative = false);

  static void SetAlpha(Graphic* graphic, float alpha);
  // Keeps the alpha.
  static void SetRGB(Graphic* graphic, Color color);

  // One axis of the local position or the local Euler angles.
  static void SetPosX(Node* node, float x) { SetPos(node, 0, x); }
  static void SetPosY(Node* node, float y) { SetPos(node, 1, y); }
  static void SetPosZ(Node* node, float z) { SetPos(node, 2, z); }
  static void SetRotX(Node* node, float angle) { SetRot(node, 0, angle); }
  static void SetRotY(Node* node, float angle) { SetRot(node, 1, angle); }
  static void SetRotZ(Node* node, float angle) { SetRot(node, 2, angle); }
  static void SetScale(Node* node, float scale);

 private:
  static void SetPos(Node* node, int axis, float value);
  static void SetRot(Node* node, int axis, float angle);
};

}  // namespace millrace
