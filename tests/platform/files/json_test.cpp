/*
 * Checks that reading JSON never throws on a wrong type, deep nesting or damaged text, but gives a
 * fallback or no value.
 */
#include "platform/files/json.h"

#include <gtest/gtest.h>

#include "support/mangler.h"

namespace zephlin {
namespace {

TEST(Json, MembersOfTheWrongTypeGiveTheFallback) {
  const Json json = *parseJson(R"({"id":5000000001,"name":7,"tags":["a",1,"b"]})");
  // Too large for 32 bits, so a narrower integer on the way would show.
  EXPECT_EQ(jsonInteger(json, "id"), 5'000'000'001);
  EXPECT_EQ(jsonString(json, "name", "none"), "none");
  EXPECT_EQ(jsonStrings(json, "tags"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(jsonList(json, "id").empty());
  // Looks up a name in an array, which has no members.
  EXPECT_EQ(jsonReal(json["tags"], "id", 3), 3);
}

TEST(Json, RefusesAbsurdNestingButNotBracketsInTexts) {
  const std::string open(100'000, '[');
  EXPECT_FALSE(parseJson(open + std::string(open.size(), ']')));
  // The escaped quote must not end the text early, or the brackets after it would count as
  // nesting.
  EXPECT_TRUE(parseJson("[\"\\\"" + open + "\"]"));
}

TEST(Json, MangledTextsNeverThrow) {
  Mangler mangle;
  for (int i = 0; i < 2000; ++i) {
    const std::string text = mangle(R"({"ROOT":[{"obj":"o_dö\u00f6r","x":-1.5e2,"y":32,"on":true}]})");
    if (const auto json = parseJson(text)) {
      ASSERT_EQ(parseJson(jsonText(*json)), json);
    }
    ASSERT_TRUE(parseJson(jsonText(text))) << "any bytes can be stored as a text";
  }
}

}  // namespace
}  // namespace zephlin
