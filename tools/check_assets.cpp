// Fails the build when a room is malformed, or a sprite is missing whose name the game puts together as it runs.
// The names that stand spelt out in the code are checked by the asset build itself.

#include <fmt/format.h>

#include <set>
#include <sstream>

#include "catalogue.h"
#include "platform/files/source_text.h"
#include "player/colors.h"
#include "player/skins.h"
#include "progression/achievements.h"

namespace zephlin {
namespace {

// Each line counts up to its first '#'; without one, find gives npos and substr keeps the whole
// line. Repeated words fall together in the set.
std::set<std::string, std::less<>> wordsIn(const std::string& path) {
  std::set<std::string, std::less<>> words;
  forEachLine(readSource(path), path, [&](std::string_view line) {
    std::istringstream rest{std::string(line.substr(0, line.find('#')))};
    for (std::string word; rest >> word;) words.insert(word);
  });
  return words;
}

// A kind without a prototype is passed over, and that test has to come first because the next one
// reads through the pointer.
void checkKinds(const Kinds& kinds, const std::string& exemptions) {
  const auto bare = wordsIn(exemptions);
  for (int index = 0; index < kinds.size(); ++index) {
    const KindInfo& kind = kinds[index];
    if (kind.prototype && !kind.prototype->sprite_index && !kind.spriteChosen && !bare.contains(kind.name.text()))
      fail("the kind ", kind.name.text(), " has no sprite: draw one, or list the kind in ", exemptions);
  }
}

// The plain red sprite sets the frame count that the other bodies must match. A skin whose entry
// has a sprite is skipped; the others need one body for each colour in kColors.
void checkBodies(const Assets& assets) {
  const int poses = assets[plainSprite(ColorCode::red)].frames;
  for (int skin = 0; skin < kSkinCount; ++skin) {
    if (skinOf(skin).sprite) continue;
    for (const ColorFamily& color : kColors) {
      const Sprite body = bodySprite(assets, skin, color.code);
      if (!body) fail("there is no sprite ", skinOf(skin).stem, color.word);
      if (assets[body].frames != poses) fail(body.text(), " needs ", std::to_string(poses), " frames");
    }
  }
}

void checkIcons(const GameContent& content) {
  for (const std::string& name : content.texts["achievements"].sectionNames())
    if (!achievementIcon(content.assets, name)) fail("the achievement ", name, " has no icon");
}

void check(const GameContent& content, const std::string& exemptions) {
  checkKinds(content.kinds, exemptions);
  checkBodies(content.assets);
  checkIcons(content);
  // The layouts are fetched only for the errors this may raise, and the results are dropped.
  for (Room room : content.rooms.all()) content.rooms.layout(room);
}

}  // namespace
}  // namespace zephlin

// Returns 2 for wrong use, 1 for a failed check and 0 when it runs off the end. The first
// exception stops the checks, so one run reports one problem.
int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: check_assets BUILT_ASSETS KINDS_WITHOUT_SPRITES\n");
    return 2;
  }
  try {
    zephlin::check(*zephlin::loadContent(argv[1]), argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
