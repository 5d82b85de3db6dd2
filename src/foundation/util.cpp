/*
 * Sets texts, pictures, colours and transforms on targets that may be null. A plain label follows
 * the language through its own key, while one with arguments gets a LangProxy on its node to do
 * so.
 */
#include "foundation/util.h"

#include "engine/core/log.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/local_asset_mgr.h"
#include "foundation/text/lang_proxy.h"

namespace millrace {

void Util::SetText(Text* label, std::string_view key) {
  if (label) label->SetKey(std::string(key));
}

void Util::SetTextFormat(Text* label, std::string_view key, FormatArgs args) {
  // A later call finds the same proxy and replaces its key and arguments, so a label never gathers
  // several.
  if (label) label->GetNode().GetOrAdd<LangProxy>()->Show(key, std::move(args));
}

void Util::SetText(Text* label, DateTime date) {
  if (label) label->SetText(date.ToString("y-M-d"));
}

void Util::SetSprite(Image* image, std::string_view spriteName, std::string_view atlasName,
                     bool setNative) {
  if (!image) return;
  const Sprite* sprite = LocalAssetMgr::Instance().Load_UISprite(atlasName, spriteName);
  if (!sprite) Log::Error("Sprite is null {}/{}", atlasName, spriteName);
  image->SetSprite(sprite);
  // Without a sprite there is no native size to take, so the image keeps the size it had.
  if (sprite && setNative) image->SetNativeSize();
}

void Util::SetAlpha(Graphic* graphic, float alpha) {
  if (graphic) graphic->color.a = alpha;
}

void Util::SetRGB(Graphic* graphic, Color color) {
  // The alpha of the given color is ignored.
  if (graphic) graphic->color = color.WithAlpha(graphic->color.a);
}

void Util::SetScale(Node* node, float scale) {
  if (node) node->SetLocalScale(Vec3(scale));
}

// The axis is 0, 1 or 2 for x, y or z; the other two are written back as they were read.
void Util::SetPos(Node* node, int axis, float value) {
  if (!node) return;
  Vec3 position = node->LocalPosition();
  position[axis] = value;
  node->SetLocalPosition(position);
}

void Util::SetRot(Node* node, int axis, float angle) {
  if (!node) return;
  Vec3 angles = node->LocalEuler();
  angles[axis] = angle;
  node->SetLocalEuler(angles);
}

}  // namespace millrace
