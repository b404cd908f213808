/*
 * Tests the reading and writing of a level's two files, an INI header and a JSON object list. The
 * fixture stores raw text in the stage's in-memory files and reads it back through
 * readLevelRecord, while writeLevelRecord covers the way out. Damage is graded: a bad header value
 * gives way to its default or the nearest limit, a bad record is skipped, and an unreadable or
 * oversized file refuses the whole read. A write that fails must leave both files as they were.
 */
#include "core/level_record.h"

#include "platform/files/json.h"
#include "platform/files/memory_files.h"
#include "support/stage.h"

namespace zephlin {
namespace {

using testing::ElementsAre;
using testing::Field;

const RecordPlace kPlace{"LevelEditor Files/Tower/"};

class LevelRecordTest : public testing::Test {
 protected:
  std::optional<LevelRecord> read() { return readLevelRecord(*run.files, run.game.kinds(), kPlace); }
  void storeHeader(std::string_view text) { run.files->write(kPlace.header(), text); }
  void storeObjects(std::string_view text) { run.files->write(kPlace.objects(), text); }
  // A refused read or a missing list comes back as one o_player record, so a failure cannot pass
  // for an empty list.
  std::vector<StoredObject> objectsOf(std::string_view list) {
    storeObjects(list);
    const auto record = read();
    return record && record->objects ? *record->objects : std::vector<StoredObject>{{.kind = o_player}};
  }

  Stage run;
};

TEST_F(LevelRecordTest, HeaderKeepsItsKeysInOrderAndReadsBackAsWritten) {
  const LevelHeader header{.text = "Mind the [wave]gap[/wave]",
                           .music = 12,
                           .version = 2,
                           .name = "Tower",
                           .startColor = ColorCode::blue,
                           .scenery = Scenery::tower,
                           .starRotation = 44.5,
                           .diamondTime = 12.345,
                           .widthBlocks = 50,
                           .heightBlocks = 30};
  ASSERT_TRUE(writeLevelRecord(*run.files, "LevelEditor Files/Tower", header, {}));
  const Ini ini = Ini::parse(run.files->read(kPlace.header()).value());
  EXPECT_THAT(ini.sections(), ElementsAre("Other LE"));
  EXPECT_THAT(ini.keys("Other LE"),
              ElementsAre("Text", "Music", "Version", "Name", "Default Starting Color", "Background", "Star Rotation",
                          "Diamond Medal Time", "Level Width Blocks", "Level Height Blocks"));
  EXPECT_EQ(ini.text("Other LE", "Music"), "12");
  EXPECT_EQ(ini.text("Other LE", "Version"), "2");

  const LevelHeader back = read().value().header.value();
  // Comparing headerText covers the fields that are written out; diamondTime and startColor are
  // also compared as values, so 12.345 must keep its three decimals.
  EXPECT_EQ(headerText(back), headerText(header));
  EXPECT_EQ(back.diamondTime, 12.345);
  EXPECT_EQ(back.startColor, ColorCode::blue);
}

TEST_F(LevelRecordTest, ObjectListIsJsonAndOneNulWithTheKeysOfItsVersion) {
  const std::vector<StoredObject> objects{{o_redblock, {32, 96}, 0, 1, 1, 7}, {o_water, {40.5, 300}, 0, 0.75, -2.5, 9}};
  for (const int version : {1, 2}) {
    const std::string text = objectListText(objects, version);
    // The list ends in a NUL that is not part of the JSON, so it is cut off before parsing.
    ASSERT_EQ(text.back(), '\0');
    const Json json = parseJson(text.substr(0, text.size() - 1)).value();
    ASSERT_EQ(json.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.at("ROOT").at(1).items()) keys.push_back(key);
    if (version == 1)
      EXPECT_THAT(keys, testing::UnorderedElementsAre("obj", "x", "y"));
    else
      EXPECT_THAT(keys, testing::UnorderedElementsAre("obj", "x", "y", "imageindex", "xscale", "yscale", "id"));
  }

  storeObjects(objectListText(objects, 2) + "{ whatever follows the NUL is not read");
  const auto back = read().value().objects.value();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].kind, o_water);
  EXPECT_EQ(back[1].at, (Vec2{40.5, 300}));
  EXPECT_EQ(back[1].yscale, -2.5);
}

TEST_F(LevelRecordTest, HeaderValuesAreHeldToTheirRanges) {
  struct Case {
    std::string line;
    LevelHeader expected;
  };
  // Numbers beyond a range move to its nearest limit: colour 9 becomes white, width 3 becomes 32
  // and 1e9 becomes 100. Text that is no number, such as blue, nan or nothing, gives the default.
  // Music is stricter: 99 becomes 31, but -1 and 2.5 both give the default. A name that could lead
  // out of the folder is dropped.
  const Case cases[] = {
      {"", {}},
      {"Default Starting Color=9", {.startColor = ColorCode::white}},
      {"Default Starting Color=-4", {.startColor = ColorCode::red}},
      {"Default Starting Color=blue", {}},
      {"Background=7", {.scenery = Scenery::tower}},
      {"Star Rotation=1e308", {.starRotation = 360}},
      {"Star Rotation=nan", {}},
      {"Diamond Medal Time=-5", {.diamondTime = 0}},
      {"Diamond Medal Time=5000", {.diamondTime = 999}},
      {"Level Width Blocks=3", {.widthBlocks = 32}},
      {"Level Width Blocks=1e9", {.widthBlocks = 100}},
      {"Level Height Blocks=40.4", {.heightBlocks = 40}},
      {"Level Height Blocks=", {}},
      {"Music=5", {.music = 5}},
      {"Music=99", {.music = 31}},
      {"Music=2.5", {}},
      {"Music=-1", {}},
      {"Version=2", {.version = 2}},
      {"Version=7", {.version = 2}},
      {"Version=x", {}},
      {"Name=Fine Name", {.name = "Fine Name"}},
      {"Name=../../Save Files", {}},
      {"Name=..", {}},
      {"Name=a\\b", {}},
      {"Name=" + std::string(41, 'n'), {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.line);
    storeHeader("[Other LE]\n" + test.line + "\n");
    EXPECT_EQ(headerText(read().value().header.value()), headerText(test.expected));
  }
}

TEST_F(LevelRecordTest, LevelNamesNameOneFolderInsideTheLevelsFolder) {
  for (const std::string_view name : std::initializer_list<std::string_view>{
           "My level", "Ünïcödé 🙂", "a.b", "x..", std::string_view("1234567890123456789012345678901234567890")})
    EXPECT_TRUE(validLevelName(name)) << name;
  for (const std::string_view name : {"", ".", "..", ".hidden", "a/b", "a\\b", "tab\there", "new\nline", "\x7F",
                                      "\xFF\xFE", "12345678901234567890123456789012345678901"})
    EXPECT_FALSE(validLevelName(name)) << testing::PrintToString(name);
  // The letter é takes two bytes in UTF-8 and replaces two others, so this name is 40 bytes long,
  // the greatest length accepted above.
  EXPECT_TRUE(validLevelName(std::string(40, 'a').replace(0, 2, "é")));
}

TEST_F(LevelRecordTest, RecordsWithoutAStoredKindOrAPlaceAreSkippedAndTheRestHeldToRange) {
  const auto objects = objectsOf(R"({"ROOT":[
    {"obj":"o_redblock","x":32,"y":96},
    {"obj":"o_player","x":32,"y":96},
    {"obj":"o_nothing","x":32,"y":96},
    {"obj":5,"x":32,"y":96},
    {"x":32,"y":96},
    {"obj":"o_redblock","x":"32","y":96},
    {"obj":"o_redblock","y":96},
    17, "text", [1, 2, {"obj":"o_redblock","x":1,"y":1}],
    {"obj":"o_redblock","x":1e300,"y":-1e300,"imageindex":-3,"xscale":1e9,"yscale":"big","extra":{"deep":[[[]]]}}
  ]})");
  // Two records survive: the plain block and the last one, whose x of 1e300 is held to 4224 and y
  // to -768. A position given as text or left out drops the record, and the block nested in an
  // inner array is not picked up.
  ASSERT_THAT(objects, ElementsAre(Field(&StoredObject::at, Vec2{32, 96}), Field(&StoredObject::at, Vec2{4224, -768})));
  // In the second survivor a frame of -3 becomes 0 and an xscale of 1e9 becomes 16, while the text
  // "big" gives the default scale of 1.
  EXPECT_EQ(objects[1].frame, 0);
  EXPECT_EQ(objects[1].xscale, 16);
  EXPECT_EQ(objects[1].yscale, 1);
}

TEST_F(LevelRecordTest, AListThatCannotBeReadIsRefusedWhole) {
  // Besides broken JSON, these include well-formed texts of the wrong shape: no object at the top,
  // a key in lower case, an object instead of a list, and nesting 40 deep, both at the top and
  // inside ROOT.
  for (const std::string& text : {std::string("{\"ROOT\":[{\"obj\":\"o_redblock\",\"x\":1,\"y\":1}"), std::string("[]"),
                                  std::string("{\"root\":[]}"), std::string("{\"ROOT\":{}}"), std::string("\xFF"),
                                  std::string(40, '[') + std::string(40, ']'),
                                  "{\"ROOT\":[" + std::string(40, '[') + std::string(40, ']') + "]}"}) {
    storeObjects(text);
    EXPECT_FALSE(read()) << text;
  }
  storeObjects("{\"ROOT\":[]}");
  EXPECT_THAT(read().value().objects, testing::Optional(testing::IsEmpty()));
}

TEST_F(LevelRecordTest, FilesLargerThanAnyLevelAreRefused) {
  std::string many = "{\"ROOT\":[";
  for (int i = 0; i <= 100'000; ++i) many += "{\"obj\":\"o_redblock\",\"x\":1,\"y\":1},";
  // The last comma becomes the closing bracket, so the text is valid JSON and its sheer size,
  // 100,001 records, is what gets it refused.
  many.back() = ']';
  many += '}';
  storeObjects(many);
  EXPECT_FALSE(read());
  // A good list goes back first, so the second refusal can come from the header alone.
  storeObjects("{\"ROOT\":[]}");
  storeHeader("[Other LE]\nText=\"" + std::string(100'000, 'a') + "\"\n");
  EXPECT_FALSE(read());
}

TEST_F(LevelRecordTest, AFailedWriteLeavesTheOldRecord) {
  auto& files = static_cast<MemoryFiles&>(*run.files);
  ASSERT_TRUE(writeLevelRecord(files, "LevelEditor Files/Tower", {.name = "Tower"}, {{o_redblock, {0, 64}}}));
  const auto header = files.read(kPlace.header()), objects = files.read(kPlace.objects());
  files.setFull(true);
  EXPECT_FALSE(writeLevelRecord(files, "LevelEditor Files/Tower", {.text = "new", .name = "Tower"}, {}));
  EXPECT_EQ(files.read(kPlace.header()), header);
  EXPECT_EQ(files.read(kPlace.objects()), objects);
}

}  // namespace
}  // namespace zephlin
