/*
 * Draws with a Canvas into a DrawList, renders that list off screen and checks single pixels of
 * the picture. The fixture writes its own sprites of known colours into a temporary folder, next
 * to copies of the real fonts and shaders, and loads its assets from there. A frame is begun for
 * each test before its body runs, so the body can draw at once and then take as many shots of the
 * same list as it likes, with differing options.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "catalogue.h"
#include "platform/assets.h"
#include "platform/desktop/offscreen_renderer.h"
#include "platform/graphics/draw_list.h"
#include "support/temp_folder.h"

namespace zephlin {

// The plus turns the 8-bit channels into ints, which would otherwise print as characters. It has
// to stand in Pixel's own namespace, as GoogleTest finds it through its argument and would miss it
// in the unnamed one.
void PrintTo(const Pixel& p, std::ostream* out) { *out << +p.red << " " << +p.green << " " << +p.blue; }

namespace {

namespace fs = std::filesystem;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr int kBigSprites = 20;

ZEPHLIN_NAME(Sprite, s_redthenblue);
ZEPHLIN_NAME(Sprite, s_stripes);
ZEPHLIN_NAME(Sprite, s_halfclear);

Image painted(int width, int height, const std::function<Pixel(int x)>& column) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.at(x, y) = column(x);
  return image;
}

// The red channel tells the sprites apart. Numbers must stay below 26, since 10 * 26 no longer
// fits in 8 bits.
Pixel bigColour(int number) { return {static_cast<std::uint8_t>(10 * number), 99, 0, 255}; }

/// The real fonts and shaders, with sprites of 32 x 32 room pixels whose every texel is known.
Assets makeAssets(const fs::path& folder) {
  for (const char* part : {"fonts", "shaders", "manifest"}) fs::copy(fs::path(assetFolder()) / part, folder / part);
  std::ofstream(folder / "shaders/shd_broken.frag") << "no shader";
  std::ofstream manifest(folder / "manifest/sprites.txt");
  const auto add = [&](const std::string& name, int frames, const Image& strip) {
    savePng(strip, folder / "sprites" / (name + ".png"));
    // The flush matters: the stream is still open when Assets::load reads the file at the end of
    // this function, and an unflushed line would be missing.
    manifest << name << " 32 32 " << frames << " 0 0 1 2 none" << std::endl;
  };
  add("s_redthenblue", 2, painted(128, 64, [](int x) { return x < 64 ? kRed : kBlue; }));
  add("s_stripes", 1, painted(64, 64, [](int x) { return x % 4 == 0 ? kWhite : kBlack; }));
  add("s_halfclear", 1, painted(2, 2, [](int x) { return x == 0 ? kWhite : Pixel{}; }));
  for (int i = 0; i < kBigSprites; ++i) add("s_big" + std::to_string(i), 1, Image(600, 600, bigColour(i)));
  return Assets::load(folder);
}

class RendererTest : public testing::Test {
 protected:
  RendererTest() { canvas.beginFrame(&list, c_black); }
  Image shot(const RenderOptions& options = {}) { return renderer.render(list, options); }

  // The order of the members counts: the folder must exist before makeAssets fills it, and the
  // assets before the renderer and canvas that use them.
  TempFolder folder;
  Assets assets = makeAssets(folder.path());
  OffscreenRenderer renderer{assets};
  Canvas canvas{assets};
  DrawList list;
};

TEST_F(RendererTest, SpritesShapesAndTextLandWhereTheyArePutInOneDrawCall) {
  canvas.lookAt({100, 0, 1124, 768});
  // The view begins at x = 100, so this lands at 10. Frame 2.9 is cut to 2 and wraps round the two
  // frames to 0, the red one; further down, frame -1 wraps to 1, the blue one.
  canvas.sprite(s_redthenblue, 2.9, 110, 10);
  canvas.text(400, 0, "HHHH", {.xscale = 3, .yscale = 3});
  canvas.sprite(s_redthenblue, -1, 200, 100, {.angle = 90});
  canvas.lookAt({0, 0, 1024, 768});
  canvas.alpha = 0.5;
  canvas.rectangle({10, 30, 20, 50});
  const Image image = shot();

  EXPECT_EQ(renderer.drawCalls(), 1);
  EXPECT_EQ(image.at(10, 10), kRed);
  EXPECT_EQ(image.at(41, 41), kRed);
  EXPECT_EQ(image.at(42, 41), kBlack);
  EXPECT_EQ(image.at(131, 68), kBlue) << "turned counter-clockwise about its corner";
  // Half-transparent white over red: red stays 255, and the other channels become about 255 / 2 =
  // 128.
  EXPECT_EQ(image.at(15, 35), (Pixel{255, 128, 128, 255}));

  const double textEnd = 300 + canvas.measure("HHHH", {.xscale = 3}).x;
  int lastInk = 0;
  for (int x = 0; x < image.width; ++x)
    if (image.at(x, 20) == kWhite) lastInk = x;
  EXPECT_NEAR(lastInk, textEnd - 5, 5);
}

TEST_F(RendererTest, ScalingLeavesNoSeamsFringesOrSparkle) {
  for (int i = 0; i < 30; ++i) canvas.sprite(s_redthenblue, 0, i * 32, 0);
  // Quarter-size sprites are 8 wide and set 8 apart. At 1365 / 1024 = 1.33 pixels to the room
  // pixel their edges fall between pixels, where a gap would let the black through. The 100 of
  // them reach pixel 1066, beyond the 1000 that are checked.
  for (int i = 0; i < 100; ++i) canvas.sprite(s_redthenblue, 0, i * 8, 100, {.xscale = 0.25, .yscale = 0.25});
  canvas.sprite(s_stripes, 0, 0, 200, {.xscale = 0.3, .yscale = 0.3});
  canvas.rectangle({0, 300, 100, 400});
  canvas.sprite(s_halfclear, 0, 0, 300);
  canvas.sprite(s_halfclear, 0, 0, 500);

  for (const int antialiasing : {0, 8}) {
    const Image image = shot({1365, 1024, antialiasing, true});
    for (int x = 0; x < 1000; ++x) {
      ASSERT_EQ(image.at(x, 20), kRed) << x;
      ASSERT_EQ(image.at(x, 138), kRed) << x;
    }
    // One texel column in four is white, so the shrunken stripes must average 255 / 4 = 64 instead
    // of showing whichever columns happen to be hit.
    for (int x = 2; x < 10; ++x) EXPECT_NEAR(image.at(x, 272).red, 64, 4);
    // The clear half of the sprite lies over a white rectangle, so a dark fringe where white fades
    // into clear would show here.
    for (int x = 0; x < 44; ++x) EXPECT_EQ(image.at(x, 420), kWhite);
  }
  EXPECT_EQ(shot({.textureFilter = false}).at(14, 510), kWhite);
  // Each of the two texels covers 16 pixels. The middle of pixel 14 lies at 14.5 / 16 = 0.906
  // texels, 0.406 past the middle of the white one, which leaves 0.594 * 255 = 151.
  EXPECT_NEAR(shot({.textureFilter = true}).at(14, 510).red, 151, 4);
}

TEST_F(RendererTest, MoreSpritesThanAPageHoldsAreAllRightAndSoonBatchAgain) {
  for (int i = 0; i < kBigSprites; ++i) canvas.sprite(assets.findSprite("s_big" + std::to_string(i)), 0, i * 32, 0);
  for (int frame = 0; frame < 3; ++frame) {
    const Image image = shot();
    for (int i = 0; i < kBigSprites; ++i) ASSERT_EQ(image.at(i * 32 + 16, 16), bigColour(i)) << frame;
  }
  // The count is that of the last frame: by the third, all the sprites must be back in one batch.
  EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(RendererTest, SurfacesAndShadersApplyAndABrokenShaderIsSkipped) {
  canvas.beginSurface(0, 64, 64);
  canvas.sprite(s_redthenblue, 0, 0, 0);
  canvas.endSurface();
  canvas.surface(0, 100, 100);
  canvas.setShader(Shader("shd_wave"));
  canvas.setUniform("resolution", {32, 32});
  canvas.setUniform("wave_distortion", {4});
  canvas.sprite(s_redthenblue, 0, 200, 0);
  canvas.resetShader();

  canvas.filterFrame(Shader("shd_broken"));
  const Image image = shot();
  EXPECT_EQ(image.at(110, 110), kRed);
  // The surface covers 100 to 164, but its sprite fills just the first 32 pixels. The rest stays
  // clear and shows the black behind it.
  EXPECT_EQ(image.at(110, 150), kBlack);
  EXPECT_EQ(image.at(210, 2), kBlack) << "the surface of the liquid dips";
  EXPECT_EQ(image.at(210, 30), kRed);

  for (const char* filter : {"shd_deuteranopia", "shd_protanopia", "shd_grayscale"}) {
    canvas.filterFrame(Shader(filter));
    const Pixel seen = shot().at(110, 110);
    EXPECT_NEAR(seen.red, seen.green, 25) << filter;
    EXPECT_GT(seen.red, 80) << filter;
    const Pixel smoothed = shot({.antialiasing = 8}).at(110, 110);
    EXPECT_NEAR(smoothed.red, seen.red, 1) << filter << " with anti-aliasing";
    EXPECT_NEAR(smoothed.blue, seen.blue, 1) << filter << " with anti-aliasing";
  }
  canvas.filterFrame(Shader("shd_tritanopia"));
  EXPECT_NE(shot().at(110, 110), kRed);
}

TEST_F(RendererTest, DamagedAssetsNameTheirFile) {
  const auto complaint = [](const std::function<void()>& action) -> std::string {
    try {
      action();
    } catch (const Error& error) {
      return error.what();
    }
    // With no error the text is empty, so the matcher fails and shows that nothing was thrown.
    return "";
  };
  // The assets were loaded before the picture is spoilt, so the complaint has to come from
  // rendering.
  std::ofstream(folder.path() + "/sprites/s_stripes.png") << "no picture";
  canvas.sprite(s_stripes, 0, 0, 0);
  EXPECT_THAT(complaint([&] { shot(); }), testing::HasSubstr("sprites/s_stripes.png"));

  std::ofstream(folder.path() + "/manifest/sprites.txt") << "s_a 1 1 1 0 0 1 1 none\ns_b 1 wide\n";
  EXPECT_THAT(complaint([&] { Assets::load(folder.path()); }), testing::HasSubstr("sprites.txt:2"));
}

}  // namespace
}  // namespace zephlin
