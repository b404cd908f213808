#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/geometry.h"
#include "platform/name.h"

namespace zephlin {

/// What of a sprite collides, in pixels relative to the sprite's origin.
struct Mask {
  enum class Shape { none, box, ellipse, polygon };

  Shape shape = Shape::none;
  Rect bounds;
  std::vector<Vec2> corners;  ///< Of a polygon only.
};

struct SpriteInfo {
  std::string name;
  double width = 0;  ///< Of one frame, in room pixels.
  double height = 0;
  int frames = 1;
  Vec2 origin;
  double speed = 1;    ///< Frames advanced in a game frame at `image_speed` 1.
  double density = 1;  ///< Texels to a room pixel.
  Mask mask;
};

struct SoundInfo {
  std::string name;
  std::string file;  ///< Within the assets folder.
  double seconds = 0;
  bool music = false;  ///< Music streams and belongs to the music group.
};

/// The measures of everything the asset build made. Pixels and samples are loaded by the devices that need them.
/// It never changes once loaded, so any number of games on any threads may share it.
class Assets {
 public:
  /// Reads the manifest in `folder`; an `Error` names the file and line of anything wrong.
  static Assets load(const std::string& folder);

  const std::string& folder() const { return folder_; }
  const std::vector<SpriteInfo>& sprites() const { return sprites_; }
  const std::vector<SoundInfo>& sounds() const { return sounds_; }

  /// Positions in `sprites()` and `sounds()`. An unknown name is an `Error`.
  int indexOf(Sprite sprite) const { return require(spriteIndex_, sprite, "there is no sprite "); }
  int indexOf(Sound sound) const { return require(soundIndex_, sound, "there is no sound "); }

  const SpriteInfo& operator[](Sprite sprite) const { return sprites_[indexOf(sprite)]; }
  const SoundInfo& operator[](Sound sound) const { return sounds_[indexOf(sound)]; }

  /// The sprite of a name built at run time, or an empty name.
  Sprite findSprite(std::string_view name) const {
    const int index = spriteIndex_.find(Sprite(name).hash());
    return index == NameIndex::kAbsent ? Sprite() : Sprite(sprites_[index].name);
  }

  /// Glyph measures, for the canvas and the renderer.
  const class Fonts& fonts() const { return *fonts_; }

 private:
  template <class Tag>
  static int require(const NameIndex& index, Name<Tag> name, const char* complaint) {
    const int position = index.find(name.hash());
    if (position == NameIndex::kAbsent) fail(complaint, name.text());
    return position;
  }

  std::string folder_;
  std::vector<SpriteInfo> sprites_;
  std::vector<SoundInfo> sounds_;
  NameIndex spriteIndex_;
  NameIndex soundIndex_;
  std::shared_ptr<const Fonts> fonts_;
};

}  // namespace zephlin
