/*
 * Follows skins from the shop and from the yard's pickup through the advert to the preferences,
 * the character's material and the log. The tests press the real widgets, except where an offer is
 * set up directly to control its timing. Preferences outlive game.Open, so a test can prepare them
 * before the scene is built and check them after a reopening.
 */
#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Item/ItemSkin.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "Scripts/Logic/Skin/PopupSkin.h"
#include "Scripts/Logic/Skin/PopupSkinItem.h"
#include "ShellFixture.h"
#include "engine/render/MeshRenderer.h"

namespace shell_test {
namespace {

struct SkinsTest : ShellFixture {
    static PopupSkin& Popup() { return *Player::Gui()->popupSkin; }
    static const SkinList& SpiderSkins() { return FactoryCharacterSkin::Asset().SkinZaderaConfigs; }
    static bool Wears(const SkinRef& skin) {
        // A skin is worn in the renderer's last material slot, so the other slots do not count.
        return Player::Instance()->character->CharacterSkin->skinRenderer->materials.back() == skin->Material;
    }
    // Goes through the popup's own list, because each item has a select button of its own. An id
    // outside the list or a button that can't be pressed throws.
    void Pick(int id) { game.Tap(ui::PressPoint(Popup().skins.at(id)->btnSelect->object).value()); }
    void WalkIntoPickup() {
        game.Stick({0, 1});
        ASSERT_TRUE(game.WaitUntil([] { return Scenes::FindObject("popupSkinItem")->IsActive(); }, 3));
        // Stops inside the pickup, since walking on would withdraw the offer.
        game.Stick({0, 0});
        game.Wait(0.5);
    }
};

TEST_F(SkinsTest, EachModeUnlocksStoresAndLogsItsOwnSkin) {
    for (const auto& [type, key] : {std::pair("Zadera", "CURRENT_SKIN_ZADERA"),
                                    {"FrogJump", "CURRENT_SKIN_FROGJUMP"},
                                    {"Goosed", "CURRENT_SKIN_GOOSED"},
                                    {"GoosedTower", "CURRENT_SKIN_GOOSED_TOWER"},
                                    {"Deer", "CURRENT_SKIN_DEER"}}) {
        SCOPED_TRACE(type);
        game.Open(std::string("MiniGame_") + type);
        Click("btnSkinShop");
        Pick(2);
        // Taken while the popup is open, because unlocking the skin closes it.
        const SkinRef skin = Popup().skinEleSelected->skinConfig;
        EXPECT_FALSE(CanPress("btnUseSkin"));
        Click("skinBtn");
        WatchAdvert(true);
        EXPECT_EQ(Prefs::GetInt(skin->SkinName), 1);
        EXPECT_EQ(Prefs::GetInt(key), 2);
        EXPECT_TRUE(Wears(skin));
        EXPECT_FALSE(Popup().object.IsActive());
        // All parts must be in one request. For Goosed, the title part alone would also match
        // GoosedTower; the event name tells the two apart.
        EXPECT_THAT(Sent(), HasRequest(std::string("=") + type + "_Skin_Unlock", "skin_index=_i2",
                                       std::string("minigame_title=") + type));
    }
}

TEST_F(SkinsTest, ARefusedAdvertChangesNothingAndTheFreeSkinNeedsNone) {
    // Written before the scene opens, so that the popup meets the bad id when it is first set up.
    Prefs::SetInt("CURRENT_SKIN_ZADERA", 99);
    game.Open(kSpider);
    Click("btnSkinShop");
    EXPECT_EQ(Popup().skinEleSelected, Popup().skins[0]) << "an id outside the list means the default";
    Pick(1);
    Click("skinBtn");
    WatchAdvert(false);
    EXPECT_TRUE(SpiderSkins()[1]->IsLocked());
    EXPECT_FALSE(Wears(SpiderSkins()[1]));

    Pick(0);
    Click("btnUseSkin");
    EXPECT_EQ(Prefs::GetInt("CURRENT_SKIN_ZADERA"), 0);
    // Sent is first called here, so this covers the refused advert as well as the free skin.
    EXPECT_THAT(Sent(), Not(HasRequest("_Skin_Unlock")));
}

TEST_F(SkinsTest, OnlyAPickupOffersTheSpidersLastSkin) {
    const SkinRef last = SpiderSkins().back();
    for (const SkinRef& skin : SpiderSkins()) {
        // With all the others unlocked, the last skin is the only one the pickup can still offer.
        if (skin != last) skin->UnLocked();
    }
    game.Open(kSpider);
    Click("btnSkinShop");
    EXPECT_EQ(Popup().skins.size(), SpiderSkins().size() - 1);
    Click("btnClose");

    WalkIntoPickup();
    EXPECT_FALSE(CanPress("btnClose"));
    game.Wait(1);
    EXPECT_TRUE(CanPress("btnClose"));
    Click("btnFree");
    WatchAdvert(true);
    EXPECT_TRUE(Wears(last));
    EXPECT_THAT(Sent(), HasRequest("minigame_zadera_unlock_skin"));

    Click("btnSkinShop");
    EXPECT_EQ(Popup().txtCurName->text, "");
    // The worn skin is not in the shop's list, so no item is selected and the button must not
    // start an advert.
    Click("skinBtn");
    EXPECT_FALSE(CanPress("btnCloseAd")) << "nothing is previewed";
    Click("btnClose");

    game.Open(kSpider);
    EXPECT_FALSE(Scenes::FindFirst<ItemSkin>()) << "nothing is left to offer";
}

TEST_F(SkinsTest, WalkingOnWithdrawsTheOffer) {
    game.Open(kSpider);
    const Ref<SceneObject> popup = Scenes::FindObject("popupSkinItem");
    game.Stick({0, 1});
    EXPECT_TRUE(game.WaitUntil([&] { return popup->IsActive(); }, 3));
    EXPECT_TRUE(game.WaitUntil([&] { return !popup->IsActive(); }, 3));
}

TEST_F(SkinsTest, AnOfferReopensWhileClosingAndAnAdvertPaysForTheSkinItWasAskedFor) {
    game.Open(kSpider);
    PopupSkinItem& offer = *Player::Gui()->popupSkinItem;
    offer.SetUp(SpiderSkins()[1]);
    game.Wait(0.5);
    offer.Hide();
    game.Wait(0.1);
    offer.SetUp(SpiderSkins()[2]);
    // By now 1.3 s have passed since the first opening but only 0.7 s since the second. A timer
    // left over from the first would already have shown the close button.
    game.Wait(0.7);
    ASSERT_TRUE(CanPress("btnFree"));
    EXPECT_FALSE(CanPress("btnClose")) << "its second counts from the second opening";

    Click("btnFree");
    // Replaces the offer while the advert is pending; the reward must still go to skin 2, which
    // was on offer at the click.
    offer.SetUp(SpiderSkins()[3]);
    WatchAdvert(true);
    EXPECT_TRUE(Wears(SpiderSkins()[2]));
    EXPECT_FALSE(SpiderSkins()[2]->IsLocked());
    EXPECT_TRUE(SpiderSkins()[3]->IsLocked());
}

}  // namespace
}  // namespace shell_test
