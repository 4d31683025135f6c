/*
 * Checks the in-game screen by pressing its widgets or calling its methods and sampling the result
 * after set waits. The fixture's constructor opens the spider yard, so the player, the screen and
 * the skip counter exist before a test body starts. The waits add up along each animation, so
 * changing one moves all later samples in that test.
 */
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/Player/PlayerGUIScale.h"
#include "Scripts/Logic/UI/Popup/PopupSkipStage.h"
#include "ShellFixture.h"

namespace shell_test {
namespace {

struct HudTest : ShellFixture {
    HudTest() { game.Open(kSpider); }
    static PlayerGUI& Gui() { return *Player::Gui(); }
};

TEST_F(HudTest, APopupOvershootsClosesQuickerAndCanBeShownWhileClosing) {
    PopupSkipStage& popup = *Gui().popupSkipStage;
    const auto scale = [&] { return popup.content->transform.LocalScale().x; };
    popup.object.SetActive(true);
    EXPECT_EQ(scale(), 0);
    // Sampled in mid-overshoot: the fade has finished while the scale is still past 1. At 0.44 s
    // in total it must rest on exactly 1.
    game.Wait(0.28);
    EXPECT_EQ(popup.canvasGroup->alpha, 1);
    EXPECT_GT(scale(), 1.05f);
    game.Wait(0.16);
    EXPECT_EQ(scale(), 1);

    popup.Toggle();
    EXPECT_TRUE(CanPress("objAction")) << "a closing popup is out of the way";
    // Closing takes between 0.28 and 0.36 s, as the end of the test shows, so this second toggle
    // meets a popup that is still active. The long wait after it would expose an old closing that
    // still switched the popup off.
    game.Wait(0.1);
    popup.Toggle();
    game.Wait(1);
    EXPECT_TRUE(CanPress("btnNoThanks"));

    popup.Hide();
    game.Wait(0.28);
    EXPECT_TRUE(popup.object.IsActive());
    game.Wait(0.08);
    EXPECT_FALSE(popup.object.IsActive());
}

TEST_F(HudTest, AStageIsSkippedOnlyForAnAdvertWatchedToItsEnd) {
    // Held by reference, so it follows the counter through both adverts.
    const int& skips = Scenes::FindFirst<SkipCounter>()->skips;
    Click("btnSkipStage");
    Click("btnSkip");
    WatchAdvert(false);
    EXPECT_EQ(skips, 0);
    // The request is logged although no stage was skipped, so the log entry does not depend on the
    // reward.
    EXPECT_THAT(Sent(), HasRequest("minigame_zadera_skip_stage"));

    game.Wait(5);
    // The popup is not opened again here: a refused advert leaves it on screen, and only the
    // rewarded one closes it.
    Click("btnSkip");
    WatchAdvert(true);
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(Gui().popupSkipStage->object.IsActive());
}

TEST_F(HudTest, TheHighlightEndsAfterTheFirstCall) {
    Gui().PlayVfxBtnSkipAndSkin();
    game.Wait(0.5);
    EXPECT_NEAR(Gui().imgMainSkin->transform.LocalScale().x, 1.3f, 0.01f);
    game.Wait(0.6);
    // The second call comes 1.1 s after the first. The decoration is still on 2.4 s after the
    // first call and gone at 2.6 s, so a repeated call must not extend the highlight.
    Gui().PlayVfxBtnSkipAndSkin();
    game.Wait(1.3);
    EXPECT_TRUE(Gui().imgDeco->object.IsActive());
    game.Wait(0.2);
    EXPECT_FALSE(Gui().imgDeco->object.IsActive());
    EXPECT_EQ(Gui().imgMain->transform.LocalScale(), kOne);
}

TEST_F(HudTest, TeleportsWrapForwardsAndStopBackwards) {
    Gui().OnTeleMapBtnClick();
    EXPECT_EQ(Gui().indCheckpoint, 0) << "there is no registry yet";
    Template("Registry", [](SceneObject& root) {
        auto& registry = root.Add<EasyDadi_StageManager>();
        for (const float x : {-20.0f, 0.0f, 20.0f}) {
            auto& checkpoint = root.AddChild("Checkpoint", {x, 0, -10}).Add<Zadera_Checkpoint>();
            checkpoint._objTrigger = checkpoint.object.AddChild("Trigger");
            registry._checkpoints.emplace_back(checkpoint);
        }
    }).Instantiate();
    // The index goes 0, 1, 2, 1, 2, 0: a step back at the first checkpoint stays there, and a step
    // forward from the last returns to the first.
    for (const auto& [forward, x] :
         {std::pair(false, -20), {true, 0}, {true, 20}, {false, 0}, {true, 20}, {true, -20}}) {
        forward ? Gui().OnTeleMapBtnClick() : Gui().OnTeleMapGBtnClick();
        game.Wait(0.1);
        EXPECT_NEAR(Player::Instance()->character->transform.Position().x, x, Zadera_Checkpoint::kHalfSide);
    }
}

TEST_F(HudTest, TheProgressBarRoundsTiesToEvenAndTheScaleKnobGrows) {
    UIProgressBar& bar = *Scenes::FindFirst<UIProgressBar>();
    // Ties go to the even digit: 12.5 becomes 12 and 37.5 becomes 38. Trailing zeros are dropped,
    // so 1 with two decimals gives 100, and a tiny value must not turn into exponent notation.
    for (const auto& [fraction, decimals, percent] : {std::tuple(0.3333f, 1, "33.3"),
                                                      {0.125f, 0, "12"},
                                                      {0.375f, 0, "38"},
                                                      {1, 2, "100"},
                                                      {0, 1, "0"},
                                                      {1e-7f, 5, "0.00001"}}) {
        bar.UpdateProgress(fraction, decimals);
        EXPECT_EQ(bar._text->text, std::string("Progress: ") + percent + "%");
    }
    PlayerGUIScale& scale = *Scenes::FindFirst<PlayerGUIScale>();
    scale.SetValue(0.5f);
    EXPECT_EQ(scale._sliderKnob->LocalScale(), Vec3(0.75f));
}

}  // namespace
}  // namespace shell_test
