/*
 * Declares the functions that add the progression features, such as the statistics, the
 * customisation screen and the web services, to the GameContent they are handed. The forward
 * declaration spares includers that type's full definition.
 */
#pragma once

namespace zephlin {

struct GameContent;

void addProgression(GameContent& content);

// Its pieces, each defined beside its classes.
void addAchievementsScreen(GameContent& content);
void addStatisticsScreen(GameContent& content);
void addLeaderboards(GameContent& content);
void addWebServices(GameContent& content);
void addBalanceBox(GameContent& content);
void addCosmeticButtons(GameContent& content);
void addCustomisationScreen(GameContent& content);
void addPreviews(GameContent& content);
void addHatMerchant(GameContent& content);
void addPrizeWheel(GameContent& content);
void addCoinConverter(GameContent& content);
void addJokeStore(GameContent& content);

}  // namespace zephlin
