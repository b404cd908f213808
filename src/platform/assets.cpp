/*
 * Fills an `Assets` from the sprite and audio manifests of a folder. `readAll` goes through a
 * manifest line by line, has `readSprite` or `readSound` turn the line into a record, and enters
 * the record's name in an index. The readers take their words and numbers in a fixed order, which
 * the manifests must match.
 */
#include "platform/assets.h"

#include <algorithm>

#include "platform/graphics/fonts.h"
#include "platform/manifest.h"

namespace zephlin {
namespace {

// Braces evaluate from left to right, so x is read before y; function arguments would not promise
// that order.
Vec2 readPoint(Manifest& manifest) { return {manifest.number(), manifest.number()}; }

Mask::Shape readShape(Manifest& manifest) {
  const std::string_view shape = manifest.word();
  if (shape == "box") return Mask::Shape::box;
  if (shape == "ellipse") return Mask::Shape::ellipse;
  if (shape == "polygon") return Mask::Shape::polygon;
  if (shape != "none") manifest.reject("unknown mask");
  return Mask::Shape::none;
}

Mask readMask(Manifest& manifest, Vec2 origin) {
  Mask mask;
  mask.shape = readShape(manifest);
  if (mask.shape == Mask::Shape::none) return mask;
  // Starts inside out, so the first point sets all four sides. With origin (16, 16), the points
  // (0, 0) and (32, 32) give a box from -16 to 16 both ways.
  Rect& box = mask.bounds = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  do {
    const Vec2 p = readPoint(manifest) - origin;
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    if (mask.shape == Mask::Shape::polygon) mask.corners.push_back(p);
  } while (manifest.moreOnLine());
  return mask;
}

SpriteInfo readSprite(Manifest& manifest) {
  SpriteInfo sprite;
  sprite.name = manifest.word();
  sprite.width = manifest.number();
  sprite.height = manifest.number();
  sprite.frames = static_cast<int>(manifest.number());
  if (sprite.frames < 1) manifest.reject("a sprite needs a frame");
  sprite.origin = readPoint(manifest);
  sprite.speed = manifest.number();
  sprite.density = manifest.number();
  sprite.mask = readMask(manifest, sprite.origin);
  return sprite;
}

SoundInfo readSound(Manifest& manifest) {
  SoundInfo sound;
  sound.name = manifest.word();
  sound.music = manifest.word() == "music";
  sound.file = manifest.word();
  sound.seconds = manifest.number();
  return sound;
}

template <class Info>
std::vector<Info> readAll(Manifest&& manifest, Info (*read)(Manifest&), NameIndex& index) {
  std::vector<Info> all;
  while (manifest.nextLine()) {
    const Info& info = all.emplace_back(read(manifest));
    // The index holds the record's position in the list: the first record gets 1 - 1 = 0.
    index.add(Name<Info>(info.name).hash(), info.name, static_cast<int>(all.size()) - 1);
  }
  return all;
}

}  // namespace

Assets Assets::load(const std::string& folder) {
  Assets assets;
  assets.folder_ = folder;
  assets.sprites_ = readAll(Manifest(folder, "sprites"), readSprite, assets.spriteIndex_);
  assets.sounds_ = readAll(Manifest(folder, "audio"), readSound, assets.soundIndex_);
  assets.fonts_ = std::make_shared<Fonts>(folder);
  return assets;
}

}  // namespace zephlin
