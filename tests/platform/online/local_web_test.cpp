/*
 * Sends requests to a LocalWeb and compares the body and status of each reply that the next poll
 * returns.
 */
#include "platform/online/local_web.h"

#include <gtest/gtest.h>

#include "platform/build_settings.h"

namespace zephlin {
namespace {

class LocalWebTest : public testing::Test {
 protected:
  // One poll must deliver the reply at once: at(0) throws on an empty list, so a lost reply fails
  // the test.
  WebReply get(const std::string& url) {
    const WebRequest id = web.web_get(url);
    const WebReply reply = web.poll().at(0);
    EXPECT_EQ(reply.id, id);
    return reply;
  }

  // The fixed leap day keeps the expected date body constant.
  LocalWeb web{[] { return WebDate{2024, 2, 29}; }};
};

TEST_F(LocalWebTest, AnswersInEachServicesOwnForm) {
  EXPECT_EQ(get(playerCountUrl(build_settings::kSteamAppId)).body, R"({"response":{"player_count":1,"result":1}})");
  EXPECT_EQ(get(playerCountUrl(build_settings::kSteamDemoAppId)).body, R"({"response":{"player_count":0,"result":1}})");
  EXPECT_EQ(get(currentDateUrl()).body, R"({"year":2024,"month":2,"day":29})");
  EXPECT_EQ(get(currentDateUrl()).status, 0);
  EXPECT_NE(get("/elsewhere").status, 0);
}

TEST_F(LocalWebTest, TheLatestScriptAnswersUntilTheConnectionIsCut) {
  web.script("appid", "first");
  web.script("appid", "busy", 503);
  EXPECT_EQ(get(playerCountUrl(1)).status, 503);
  // The cut connection outranks the 503 script set above.
  web.setConnected(false);
  EXPECT_EQ(get(playerCountUrl(1)).status, WebReply::kFailed);
}

}  // namespace
}  // namespace zephlin
