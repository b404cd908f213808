#include "platform/desktop/render/atlas.h"

#include "platform/desktop/render/png_file.h"
#include "platform/graphics/fonts.h"

namespace zephlin {
namespace {

/// Enough for a busy level. Upright, since it is shelves of different heights that use a page up.
constexpr int kFirstWidth = 1024;
constexpr int kFirstHeight = 2048;
constexpr int kLargestSide = 4096;
/// A sprite beyond either limit has a page of its own.
constexpr int kLongestSharedSide = 1000;
constexpr long kMostSharedTexels = 400'000;
/// A page that is full again so soon is too small for what is being shown.
constexpr long kCrowdedFrames = 60;
constexpr long kFramesToKeepLarge = 120;

Strip stripOf(const std::string& path, int frames) {
  const auto file = std::make_shared<PngFile>(path);
  if (file->width() % frames != 0) fail(path, ": does not divide into its frames");
  return {frames, file->width() / frames, file->height(), [file](std::span<Pixel> row) {
            file->readRow(row);
            premultiply(row);
          }};
}

Strip stripOf(Image picture) {
  return {1, picture.width, picture.height,
          [picture, y = 0](std::span<Pixel> row) mutable { std::ranges::copy(picture.row(y++), row.begin()); }};
}

/// Many a sprite is only ever seen in one of its frames, so the shared page takes them one at a time.
Strip oneFrameOf(const Strip& strip, int frame) {
  std::vector<Pixel> whole(static_cast<std::size_t>(strip.frames) * strip.frameWidth);
  return {1, strip.frameWidth, strip.height, [strip, frame, whole](std::span<Pixel> row) mutable {
            strip.nextRow(whole);
            std::copy_n(whole.begin() + frame * strip.frameWidth, row.size(), row.begin());
          }};
}

bool isLarge(const Strip& strip) {
  const long width = Page::cellSide(strip.frameWidth);
  const long height = Page::cellSide(strip.height);
  return std::max(width, height) > kLongestSharedSide || width * height * strip.frames > kMostSharedTexels;
}

/// Twice the area, as far as every graphics card allows.
std::pair<int, int> grown(const Page& page) {
  if (page.height() < page.width()) return {page.width(), 2 * page.height()};
  return {std::min(2 * page.width(), kLargestSide), page.height()};
}

std::uint64_t packed(const GlyphKey& key) {
  return std::uint64_t{key.code} << 32 | key.font << 24 | key.emWidth << 12 | key.emHeight;
}

}  // namespace

Atlas::Atlas(const Assets& assets, Batch& batch)
    : assets_(&assets), batch_(&batch), shared_(std::in_place, kFirstWidth, kFirstHeight) {
  for (const SpriteInfo& sprite : assets.sprites()) frames_.emplace_back(sprite.frames);
}

Region Atlas::sprite(int sprite, int frame) {
  if (frames_[sprite][frame].texture == 0) load(sprite, frame);
  const Region region = frames_[sprite][frame];
  for (OwnPage& own : ownPages_)
    if (own.page.holds(region)) own.lastUsed = frame_;
  return region;
}

/// A sprite is one strip or, when that would be huge, a folder with a file for each frame.
void Atlas::load(int sprite, int frame) {
  const SpriteInfo& info = assets_->sprites()[sprite];
  // A new backdrop means a new scene, and is never shown small.
  const bool backdrop = info.width * info.height * info.density >= kScreenWidth * kScreenHeight;
  if (backdrop) beginScene();
  const int levels = backdrop ? 1 : Page::kAllLevels;
  const std::string path = assets_->folder() + "/sprites/" + info.name;
  if (const std::string single = path + "/" + std::to_string(frame) + ".png"; std::filesystem::exists(single))
    frames_[sprite][frame] = giveOwnPage(stripOf(single, 1), levels).front();
  else if (const Strip strip = stripOf(path + ".png", info.frames); isLarge(strip))
    frames_[sprite] = giveOwnPage(strip, levels);
  else
    frames_[sprite][frame] = share(oneFrameOf(strip, frame));
}

std::vector<Region> Atlas::giveOwnPage(const Strip& strip, int levels) {
  const int width = Page::cellSide(strip.frameWidth);
  const int columns = std::clamp(kLargestSide / width, 1, strip.frames);
  const int rows = (strip.frames + columns - 1) / columns;
  ownPages_.push_back({Page(columns * width, rows * Page::cellSide(strip.height), levels), frame_});
  return ownPages_.back().page.add(strip).value();
}

void Atlas::forget(const Page& page) {
  for (std::vector<Region>& frames : frames_)
    std::ranges::replace_if(
        frames, [&page](const Region& region) { return page.holds(region); }, Region{});
}

Region Atlas::share(const Strip& picture) {
  for (;; makeRoom())
    if (const auto regions = shared_->add(picture)) return regions->front();
}

/// What the last scene needed is neither kept in memory beside this one's nor taken for crowding.
void Atlas::beginScene() {
  dropOwnPagesUnusedSince(frame_);
  lastEmptied_.reset();
  if (shared_->width() == kFirstWidth) return;
  emptyShared();
  replaceShared({kFirstWidth, kFirstHeight});
}

/// The old page goes first, so that the two are never in memory together.
void Atlas::replaceShared(std::pair<int, int> size) {
  shared_.reset();
  shared_.emplace(size.first, size.second);
}

void Atlas::emptyShared() {
  batch_->flush();
  forget(*shared_);
  glyphs_.clear();
  white_.reset();
  shared_->clear();
}

void Atlas::makeRoom() {
  emptyShared();
  if (lastEmptied_ && frame_ - *lastEmptied_ < kCrowdedFrames) replaceShared(grown(*shared_));
  lastEmptied_ = frame_;
}

PlacedGlyph Atlas::glyph(const GlyphKey& key) {
  if (const auto found = glyphs_.find(packed(key)); found != glyphs_.end()) return found->second;
  Typeface& own = typeface(assets_->fonts().all()[key.font].file);
  Typeface& face = own.has(key.code) ? own : typeface("fallback.ttf");
  const auto [image, left, top] = face.draw(key.code, key.emWidth, key.emHeight);
  const Rect area = Rect{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)}.moved({left, top});
  const PlacedGlyph placed{share(stripOf(image)), area};
  return glyphs_[packed(key)] = placed;
}

Typeface& Atlas::typeface(const std::string& file) {
  return typefaces_.try_emplace(file, assets_->folder() + "/fonts/" + file).first->second;
}

Region Atlas::white() {
  if (!white_) white_ = share(stripOf(Image(1, 1, {255, 255, 255, 255})));
  return *white_;
}

void Atlas::endFrame() {
  ++frame_;
  dropOwnPagesUnusedSince(frame_ - kFramesToKeepLarge);
}

void Atlas::dropOwnPagesUnusedSince(long frame) {
  std::erase_if(ownPages_, [&](const OwnPage& own) {
    const bool unused = own.lastUsed < frame;
    if (unused) forget(own.page);
    return unused;
  });
}

}  // namespace zephlin
