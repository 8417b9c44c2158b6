// The trader and his shop, played by buttons through the real game: the whip opens the shop, the rows are bought
// or refused as the gold allows, and what is bought is saved and loaded with the game.
#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "assets/types.h"
#include "core/files.h"
#include "platform/audio/mixer.h"
#include "ui/play_run.h"
#include "ui/shop.h"
#include "world/castle.h"

namespace {

// Found frozen or not, for he is frozen under his shop.
objSalesman& trader(PlayRun& run) {
  return static_cast<objSalesman&>(*run.world().all_frozen_or_not(types::objSalesman).at(0));
}

// In the test shop, facing the trader close enough to whip him, and the whip swung.
objSalesMenu& open_shop(PlayRun& run) {
  run.line("room tstShop 208 192");
  run.step(5);
  run.press("attack");
  run.step(80);
  objSalesMenu* shop = run.world().first<objSalesMenu>();
  EXPECT_NE(shop, nullptr);
  return *shop;
}

TEST(Shop, TheWhipShakesTheTraderAndOpensTheShopSixtyFramesLater) {
  PlayRun run;
  run.line("room tstShop 208 192");
  run.step(5);
  EXPECT_TRUE(run.world().exists(types::objCardAdvicePopup)) << "a hint rises as he appears";
  run.line("hold attack");
  int frames = 0;
  while (trader(run).hit == 0 && frames++ < 30) run.step();
  run.line("hold");
  ASSERT_EQ(trader(run).hit, 120);
  EXPECT_TRUE(audio::is_playing(sndTimpani));
  run.step(30);
  run.press("attack");  // still shaking: nothing more
  EXPECT_GT(trader(run).hit, 55);
  run.step(40);
  ASSERT_TRUE(run.world().exists(types::objSalesMenu));
  EXPECT_EQ(trader(run).hit, 61) << "frozen under the shop";
  EXPECT_FALSE(run.hero_at_play());
  EXPECT_EQ(run.world().first<objSalesMenu>()->selection, 0);

  audio::stop(sndPickupHeart);
  run.press("cancel");
  EXPECT_FALSE(run.world().exists(types::objSalesMenu));
  EXPECT_TRUE(audio::is_playing(sndPickupHeart));
  EXPECT_TRUE(run.hero_at_play());
  run.step(10);
  EXPECT_LT(trader(run).hit, 61) << "his count goes on once play resumes";
}

TEST(Shop, RowsShowTheirPricesUntilSoldAndTheGoldBeneath) {
  PlayRun run;
  global.gold = 500;
  objSalesMenu& shop = open_shop(run);
  run.step();
  EXPECT_EQ(shop.name_list.substr(0, 24), "Heart Refill\nKnife Card\n");
  EXPECT_EQ(shop.price_list.substr(0, 11), "$25 \n$500 \n");
  EXPECT_TRUE(shop.price_list.ends_with("$250 \n\nGold: $500"));
  EXPECT_EQ(shop.description, "Heart Refill\nRefills hearts to maximum amount.");
  run.shot("shop-open");

  run.press("down");  // the Knife Card: a price equal to the gold buys
  EXPECT_EQ(shop.description, "Knife Card\nTriples the amount of knives thrown using the Knife subweapon.");
  run.press("accept");
  EXPECT_EQ(global.knife_card, card_owned) << "owned, not equipped";
  EXPECT_EQ(global.gold, 0);
  EXPECT_EQ(global.collection, 1);
  EXPECT_EQ(shop.price_list.substr(0, 16), "$25 \n-SOLD OUT-\n");
  audio::stop_all();
  global.gold = 5000;
  run.press("accept");  // never sold twice
  EXPECT_TRUE(audio::is_playing(sndMenuReject));
  EXPECT_EQ(global.gold, 5000);
  EXPECT_EQ(global.collection, 1);

  shop.selection = 18;
  run.step();
  EXPECT_EQ(shop.description,
            "Cursed Card\nAll damage is fatal and subweapons cost twice as many hearts, but enemies "
            "drop 3x as much cash.");
  run.shot("shop-cursed");
}

TEST(Shop, OneGoldShortIsRefusedAndTheRefillOnlyWhenHeartsAreShort) {
  PlayRun run;
  global.gold = 124;
  global.hearts_max = 10;
  global.hearts = 10;
  objSalesMenu& shop = open_shop(run);
  run.press("accept");  // full hearts: refused even with the gold
  EXPECT_EQ(global.gold, 124);
  global.hearts = 3;
  run.press("accept");
  EXPECT_EQ(global.hearts, 10);
  EXPECT_EQ(global.gold, 99);
  EXPECT_TRUE(audio::is_playing(sndPickupHeartSmall));

  shop.selection = 16;  // the Corpse Run Card, 125
  global.gold = 124;
  run.press("accept");
  EXPECT_EQ(global.arsenalswap_card, card_not_owned);
  EXPECT_TRUE(audio::is_playing(sndMenuReject));
  global.gold = 125;
  run.press("accept");
  EXPECT_EQ(global.arsenalswap_card, card_owned);
  EXPECT_EQ(global.gold, 0);
}

TEST(Shop, HoldingMovesOnceThenOnTheThirtyFifthFrameAndEveryFifthWithoutWrapping) {
  PlayRun run;
  objSalesMenu& shop = open_shop(run);
  run.line("hold down");
  run.step();
  EXPECT_EQ(shop.selection, 1);
  run.step(33);
  EXPECT_EQ(shop.selection, 1);
  run.step();  // the 35th frame held
  EXPECT_EQ(shop.selection, 2);
  run.step(5);
  EXPECT_EQ(shop.selection, 3);
  run.step(200);
  EXPECT_EQ(shop.selection, 18);
  run.line("hold");
  run.press("up");
  EXPECT_EQ(shop.selection, 17);
  shop.selection = 0;
  run.press("up");
  EXPECT_EQ(shop.selection, 0);
}

TEST(Shop, HintsFromTheFarShopPointLeftAndOthersBelow) {
  EXPECT_EQ(card_advice(3, 2), "A Save Point is\nbelow this room!");
  EXPECT_EQ(card_advice(3, 10), "A Save Point is\nleft of this room!");
  EXPECT_EQ(card_advice(4, 10), "Whip me to browse\nthe cards I sell!");
  PlayRun run;
  run.line("room tstShop 100 192");
  run.step(2);
  objCardAdvicePopup* hint = run.world().first<objCardAdvicePopup>();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text, card_advice(hint->chance, 2));
  const double start = hint->y;
  run.step(60);
  EXPECT_LT(hint->y, start - 40);
  run.step(300);
  EXPECT_EQ(run.world().count(types::objCardAdvicePopup), 1) << "the first has gone, the next every 200 frames";
}

TEST(Shop, ABoughtCardIsSavedAndComesBackWithTheSlotAfterARestart) {
  const ScratchFolder folder("shop-restart");
  {
    PlayRun run(folder.path);
    global.gold = 2000;
    objSalesMenu& shop = open_shop(run);
    shop.selection = 17;  // the Kinship Card, 2000
    run.press("accept");
    run.press("cancel");
    run.step(2);
    ASSERT_EQ(global.gold, 0);
    // The save point writes the slot as the hero reaches it.
    run.line("room tstSave 200 176");
    run.step(30);
    ASSERT_TRUE(game_store().load(slot_file(0)));
  }
  PlayRun run(folder.path, PlayRun::Start::saved_game);
  ASSERT_TRUE(run.hero_at_play()) << run.room();
  EXPECT_EQ(run.room(), "tstSave");
  EXPECT_EQ(global.kinship_card, card_owned);
  EXPECT_EQ(global.gold, 0);
  EXPECT_EQ(global.collection, 1);
}

}  // namespace
