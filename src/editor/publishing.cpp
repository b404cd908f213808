/*
 * Takes an editor level from the toolbar button to a Workshop item. The button opens a dialog that
 * judges the level anew in each step and holds the rules and upload buttons just as long as
 * nothing stands in the way. The upload button saves the level, closes the dialog and hands over
 * to the upload screen. That screen works in two rounds: it asks Steam for a new item, and the
 * reply to that request triggers the update carrying title, tags, picture and folder. A reply is
 * matched to its round by the request id kept on the screen.
 */
#include "editor/publishing.h"

#include <fmt/format.h>

#include "core/music.h"
#include "core/saves.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "editor/names.h"
#include "editor/record.h"
#include "editor/record_names.h"
#include "editor/toolbar.h"
#include "platform/build_settings.h"
#include "platform/files/files.h"
#include "platform/online/steam.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_LEPublish);

// Index into the skins of the cosmetics, unlocked by the first successful upload.
constexpr int kPublishedSkin = 42;
// The limit itself is not yet big: a side of 41 blocks earns the tag, one of 40 does not.
constexpr int kBigLevelBlocks = 40;
constexpr char kChangeNote[] = "Version 1.0";
constexpr char kPlayerAndDoor[] =
    "The level must have a player and a door placed in order to be able to publish\nit on Steam Workshop!";
constexpr char kReady[] = "You can publish your level on Steam Workshop!";

/// The tags of the kinds of element a level holds, and the kinds that earn each.
struct ElementTag {
  const char* tag;
  std::initializer_list<Kind> kinds;
};

// The order of the rows is the order of the tags in the result of workshopTags, and a row gives
// its tag at most once.
const ElementTag kElementTags[] = {
    {"Spikes", {o_spike, o_spikeleft, o_spikeright, o_spiketop}},
    {"Invisible Spikes", {o_invspike, o_invspikeleft, o_invspikeright, o_invspiketop}},
    {"Cannons", {o_shooter, o_shooterright}},
    {"Gravity",
     {o_gravity01LE, o_gravity05LE, o_gravity15LE, o_gravity25LE, o_gravitylimit01, o_gravitylimit05, o_gravitylimit15,
      o_gravitylimit25}},
    {"Speed",
     {o_speed5LE, o_speed7LE, o_speed10LE, o_speed15LE, o_speedlimit5, o_speedlimit7, o_speedlimit10, o_speedlimit15}},
    {"Portals", {o_portalpurpleopen, o_portalpurpleclosed}},
    {"Fog", {o_fog}},
    {"Troops", {o_enemyplayerLE}},
    {"One Way Blocks", {o_onewaydownblock, o_onewayupblock, o_onewayleftblock, o_onewayrightblock}},
    {"Rocket Cannons", {o_rocketlauncher, o_rocketlauncherright}},
    {"Liquids", {o_water, o_lava}},
    {"Vertical Spikes",
     {o_spikemovingdownupLE, o_spikemovingrightleftLE, o_spikemovingleftrightLE, o_spikemovingupdownLE}},
    {"Horizontal Spikes", {o_HspikemovingupLE, o_HspikemovingdownLE, o_HspikemovingleftLE, o_HspikemovingrightLE}},
};

// Asks the room as it stands now, not the saved files, so removing the door in the editor changes
// the answer at once.
bool hasPlayerAndDoor(const Game& game) { return game.exists(o_playerspawner) && game.exists(o_door); }

/// The first reason the level may not be published, or the go-ahead.
std::string verdict(Game& game) {
  const auto& editor = game.editor;
  // The order of the tests decides which message shows. An unverified level without a door is told
  // about the door, since asking to complete it first would be of no use.
  if (!editor.LEVerified && !hasPlayerAndDoor(game)) return kPlayerAndDoor;
  if (!editor.LEVerified) return "Complete the Level in order to be able to publish it on Steam Workshop!";
  if (game.cheat.cheats) return "Cheats must be disabled. Disable them by restarting the game.";
  // Comes before the login test, so that Steam is asked about the login just when its API is
  // there.
  if (!game.online.steam_api) return "Steam API must be enabled!";
  if (!game.steam().BLoggedOn()) return "You must be logged on Steam to publish a level!";
  if (editor.levelname.empty())
    return "The level must have a name in order to be able to publish it on Steam Workshop!";
  // With a completion time of 50, a medal time of 45 is refused and one of 50 passes.
  if (editor.LEDiamondMedalTime < editor.LESavedWinTime)
    return "Diamond Medal Time must be the same or higher than your level completion time.";
  // Unverified levels were already tested for this above, so this catches a verified level whose
  // spawner or door has since gone.
  if (!hasPlayerAndDoor(game)) return kPlayerAndDoor;
  return kReady;
}

// The upload button calls this from its own click and is itself among the things destroyed, so its
// code afterwards relies on nothing but the game and a local value.
void closeDialog(Game& game) {
  game.destroy(o_publishlevelLE);
  game.destroy(o_readworkshoprulesLE);
  game.destroy(o_publishlevelbuttonLE);
}

/// Opens the publish dialog, after taking the thumbnail when that is automatic.
class PublishButton : public PageButton {
 public:
  PublishButton() : PageButton(2, 5) {}

 private:
  void press(Game& game) override {
    if (!building(game)) return;
    // The picture is taken before the dialog is created, and a level without a name gets none.
    if (game.settings.autothumbnailsettings && !game.editor.levelname.empty()) takeThumbnail(game);
    if (dialogOpen(game) || tutorialShown(game)) return;
    playSound(game, snd_hitboss);
    game.create(o_publishlevelLE);
  }
};

/// Tells the first reason not to publish, or offers the rules and the upload.
class PublishDialog : public Instance {
 public:
  PublishDialog() { depth = kToolbarItemDepth - 20; }

  // Doubles as the way to withdraw the two buttons while the dialog stays open: step calls it
  // directly, which removes the buttons but not the dialog.
  void destroy(Game& game) override {
    game.destroy(o_readworkshoprulesLE);
    game.destroy(o_publishlevelbuttonLE);
  }

  void step(Game& game) override {
    // Judged again in every step, because the login, the cheats or the level's state can change
    // while the dialog is open.
    verdict_ = verdict(game);
    if (verdict_ == kReady) {
      // Without the test for an existing button, each step would stack another one on the same
      // spot.
      if (!game.exists(o_readworkshoprulesLE)) game.create(o_readworkshoprulesLE, onScreen(game, {397, 420}));
      if (!game.exists(o_publishlevelbuttonLE)) game.create(o_publishlevelbuttonLE, onScreen(game, {397, 540}));
    } else {
      // Logging off, say, takes the go-ahead back.
      destroy(game);
    }
    // Esc counts on its release. Its press then falls in a step when the dialog is still open, and
    // the editor's Selector, which asks for the press, ignores it while a dialog is open.
    if (game.input.held(vk_enter) || game.input.released(vk_escape)) closeDialog(game);
  }

  void draw(Game& game) override { darkenView(game); }

  void drawOverlayEnd(Game& game) override {
    Canvas& canvas = game.draw;
    useFont(canvas, fnt_gamemode, HAlign::center);
    canvas.text(512, 60, "Publish your level!");
    useFont(canvas, fnt_death, HAlign::center);
    // The go-ahead text doubles as the signal for success, so verdict must return exactly kReady
    // for the buttons and the green text to appear.
    if (verdict_ == kReady) {
      canvas.color = c_green;
      canvas.text(512, 250, verdict_);
      canvas.color = c_yellow;
      canvas.text(512, 300, "Read Rules before you do so! Otherwise mods will be very angry!");
      canvas.color = c_white;
    } else {
      canvas.text(512, 300, verdict_);
    }
    canvas.text(512, 720, "You can press ENTER to leave!");
  }

 private:
  std::string verdict_;
};

class DialogButton : public MenuButton {
 protected:
  void setUp(Game&) override {
    setTextScale(0.95);
    image_xscale = 45.8;
    image_yscale = 20.2;
    // One less than the dialog's own depth, which puts the buttons in front of its shade.
    depth = kToolbarItemDepth - 21;
  }
};

/// Opens the Workshop's rules at once.
class RulesButton : public DialogButton {
  void setUp(Game& game) override {
    // The override replaces the shared set-up, so it has to call it to get the common scale and
    // depth.
    DialogButton::setUp(game);
    text = "Read\nRules";
  }
  void click(Game& game) override { game.shell().openUrl(build_settings::kWorkshopRulesUrl); }
};

/// Saves the level and starts the upload.
class UploadButton : public DialogButton {
  void setUp(Game& game) override {
    DialogButton::setUp(game);
    text = "Upload &\nPublish";
  }
  void click(Game& game) override {
    // The upload sends the folder on the disk, so the level is written first to make that folder
    // match the room.
    const bool saved = scr_saveleveleditor(game);
    closeDialog(game);
    // Created even when saving failed: its result starts as failed, so the player sees that
    // message instead of nothing.
    auto& screen = game.create<UploadScreen>(o_publishinghappenshere);
    // Content that could not be written is never sent.
    if (saved) screen.start(game);
  }
};

}  // namespace

std::vector<std::string> workshopTags(const Game& game) {
  std::vector<std::string> tags{"Levels"};
  for (const ElementTag& entry : kElementTags) {
    for (const Kind kind : entry.kinds) {
      if (game.exists(exactly(kind))) {
        tags.emplace_back(entry.tag);
        // One kind is enough for the row: a room with both o_spike and o_spiketop is tagged
        // "Spikes" once.
        break;
      }
    }
  }
  // Either side will do, so a level 41 wide and 20 high counts as big.
  if (game.editor.LELevelWidthBlocks > kBigLevelBlocks || game.editor.LELevelHeightBlocks > kBigLevelBlocks)
    tags.emplace_back("Big Level");
  return tags;
}

UploadScreen::UploadScreen() { depth = kToolbarItemDepth - 30; }

void UploadScreen::start(Game& game) {
  // Folder and picture are fixed here, because they are needed again when Steam's reply arrives in
  // a later step.
  folder_ = levelFolderPath(game.editor.levelname);
  image = folder_ + "/thumb.jpg";
  result = Status::waiting;
  // The id returned here is what steamReply compares with; until it is set, no reply is taken for
  // the creation of an item.
  new_item = game.steam().CreateItem(game.steam().GetAppID(), ItemType::community);
}

void UploadScreen::steamReply(Game& game, const SteamReply& reply) {
  Steam& steam = game.steam();
  // An id of 0 means that no request was sent, so the test against 0 keeps a reply with that id
  // from matching an unstarted screen.
  if (new_item != 0 && reply.id == new_item && reply.event_type == SteamEvent::ugc_create_item) {
    game.editor.Publish_ID = reply.published_file_id;
    if (!reply.ok()) {
      result = Status::failed;
      return;
    }
    // The handle gathers the settings below, and nothing reaches Steam before SubmitItemUpdate, so
    // they all have to be made between these two calls.
    const ItemUpdateHandle update = steam.StartItemUpdate(steam.GetAppID(), game.editor.Publish_ID);
    steam.SetItemTitle(update, game.editor.levelname);
    steam.SetItemDescription(update, game.editor.leveleditorstring);
    steam.SetItemVisibility(update, ItemVisibility::everyone);
    steam.SetItemTags(update, workshopTags(game));
    steam.SetItemPreview(update, image);
    steam.SetItemContent(update, folder_);
    // Keeping this id opens the second branch, which waits for the outcome of the update.
    requestId = steam.SubmitItemUpdate(update, kChangeNote);
  } else if (requestId != 0 && reply.id == requestId) {
    if (!reply.ok()) {
      result = Status::failed;
      return;
    }
    result = Status::published;
    // The skins are written just when this one is new, so later uploads leave the file alone.
    if (!game.cosmetics.skin[kPublishedSkin]) {
      game.cosmetics.skin[kPublishedSkin] = true;
      scr_saveskins(game);
    }
  }
}

void UploadScreen::step(Game& game) {
  // The timer stands still while waiting, however long Steam takes, and starts running once there
  // is a result.
  if (result == Status::waiting) {
    // Just the shown result changes; both request ids stay, so a good reply arriving while the
    // screen is still there turns it to published.
    if (game.input.pressed(vk_escape)) result = Status::failed;
    return;
  }
  // At a factor of 1 the timer goes from 120 to 0 in 120 steps, and the next step, which takes it
  // below 0, removes the screen.
  timer -= game.fpsfactor();
  if (timer < 0) game.destroy(*this);
}

void UploadScreen::drawOverlayEnd(Game& game) {
  Canvas& canvas = game.draw;
  darkenScreen(canvas);
  useFont(canvas, fnt_gamemode, HAlign::center, VAlign::middle);
  switch (result) {
    case Status::waiting: canvas.text(kScreenWidth / 2, kScreenHeight / 2, "Uploading..."); break;
    case Status::published:
      canvas.text(kScreenWidth / 2, kScreenHeight / 2,
                  fmt::format("Level Published!\nPublish ID: {}", game.editor.Publish_ID));
      break;
    case Status::failed: canvas.text(kScreenWidth / 2, kScreenHeight / 2, "Uploading Failed!"); break;
  }
}

void addPublishing(Kinds& kinds) {
  kinds.add<PublishButton>(o_LEPublish).sprite(s_LEPublish);
  // The dialog and the upload screen join the group of editor dialogs, while the two buttons stay
  // outside it.
  kinds.add<PublishDialog>(o_publishlevelLE).sprite({}).in(o_leveleditordialog);
  addButton<RulesButton>(kinds, o_readworkshoprulesLE).sprite({});
  addButton<UploadButton>(kinds, o_publishlevelbuttonLE).sprite({});
  kinds.add<UploadScreen>(o_publishinghappenshere).sprite({}).in(o_leveleditordialog);
}

}  // namespace zephlin
