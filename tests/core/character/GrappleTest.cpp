/*
 * Taps points in a scene with a ledge and checks that movement state, rope, web and sound start
 * and stop together. The fixture opens the scene in Zadera mode and places a component there that
 * implements ISpiderMode, which supplies the rope and web that the tests inspect. Tests shoot
 * through TapOn, let time pass, and use ExpectIdle to show that nothing of a grapple is left
 * behind.
 */
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Player/GrappleClimb.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "content/sounds/Sounds.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using support::Near;
using support::Playground;

struct SpiderMode : Component, ISpiderMode {
    SpiderMode() {
        sfxZaderaSilk = content::Sound("Sounds/WebSilk");
        rope->object.SetActive(false);
        web->SetActive(false);
    }
    [[nodiscard]] bool IsPointerUi() const override { return false; }
    void AddPointerCheck(SceneObject&) override {}
    void AddBotBrain(SceneObject&) override {}
    Ref<LineRenderer> GetRope() override { return rope; }
    Ref<SceneObject> GetWeb() override { return web; }

    // Member initialisers run before the constructor body, so the rope and the web exist by the
    // time it hides them.
    Ref<LineRenderer> rope = object.AddChild("Rope").Add<LineRenderer>();
    Ref<SceneObject> web = object.AddChild("Web");
};

/// A ledge 3.5 m high, too high to jump onto, begins at z = 6.
class Grapple : public testing::Test, public Playground {
protected:
    using Playground::Run;
    // On the ledge's front face, 0.15 m under its top edge.
    static constexpr Vec3 kBelowTheEdge{0, 3.35f, 6};

    Grapple() {
        options.body.shootsWebs = true;
        options.position = {0, 0, 2};
        Open(Mode::Zadera, [this] {
            Floor();
            Box({-3, 0, 6}, {3, 3.5f, 30});
            spider = SceneObject::Create("Spider").Add<SpiderMode>();
        });
        grapple = Hero().object.Get<GrappleClimb>();
    }

    void TapOn(Vec3 point) {
        // The point is projected through the camera as it stands now, so the same world point may
        // need another tap position once the body has moved.
        hands.Tap(Vec2(Camera::Main()->WorldToScreenPoint(point)));
        Frames(3);
    }
    void ExpectIdle() {
        EXPECT_FALSE(grapple->isGrappling);
        EXPECT_EQ(Movement(), CharacterKC::State::Default);
        EXPECT_FALSE(spider->rope->object.ActiveSelf());
        EXPECT_FALSE(spider->web->ActiveSelf());
        EXPECT_FALSE(AudioManager::Find(spider->sfxZaderaSilk));
    }

    Ref<SpiderMode> spider;
    Ref<GrappleClimb> grapple;
};

TEST_F(Grapple, PullsTheBodyOntoALedge) {
    TapOn(kBelowTheEdge);
    ASSERT_EQ(Movement(), CharacterKC::State::Grapple);
    EXPECT_THAT(spider->web->transform.Position(), Near(kBelowTheEdge, 0.02f));
    // at() also fails the test if the rope has fewer than 21 points.
    EXPECT_THAT(spider->rope->points.at(20), Near(kBelowTheEdge, 0.02f));
    EXPECT_TRUE(AudioManager::Find(spider->sfxZaderaSilk));

    EXPECT_TRUE(RunUntil([&] { return !grapple->isGrappling; }, 5));
    Run(1.5);
    ExpectIdle();
    EXPECT_NEAR(Position().y, 3.5f, 0.05f);
    EXPECT_THAT(Hero().transform.Up(), Near(kUp, 0.01f));
}

TEST_F(Grapple, EndsOnASecondTapOrADeathAndForgetsItsWeb) {
    TapOn({0, 1, 6});
    ASSERT_TRUE(grapple->isGrappling);
    TapOn({0, 1, 6});
    ExpectIdle();

    spider->web->SetActive(true);  // someone else's by now
    // The second tap has already ended the grapple, so a further stop must leave alone a web that
    // has been shown since.
    grapple->StopGrapple();
    EXPECT_TRUE(spider->web->ActiveSelf());

    TapOn({0, 1, 6});
    ASSERT_TRUE(grapple->isGrappling);
    Hero().Kill();
    ExpectIdle();
    TapOn({0, 1, 6});
    ExpectIdle();  // the dead shoot no webs
}

TEST_F(Grapple, AMissShowsItsNoticeUntilASecondAfterTheLastAndADragIsNoShot) {
    const Image& notice = *player->gui->notify;
    for (int i = 0; i < 3; ++i) {
        hands.Drag("objLook", {4, 0});
        Frames();
    }
    hands.Release("objLook");
    Frames(2);
    EXPECT_FALSE(notice.object.ActiveSelf());
    ExpectIdle();

    for (int miss = 0; miss < 2; ++miss) {
        TapOn({12, 3, 25});
        // The second miss restarts the notice's time: a second counted from the first would run
        // out about 0.2 s into the second wait.
        Run(0.8);
        ExpectIdle();
        EXPECT_TRUE(notice.object.ActiveSelf());
        EXPECT_EQ(notice.color.a, 1);
    }
    // This ends about 1.35 s after the last miss.
    Run(0.55);
    EXPECT_FALSE(notice.object.ActiveSelf());
}

TEST_F(Grapple, EndsWhenTheBodyIsMovedOrGetsUpFromASlap) {
    TapOn(kBelowTheEdge);
    Run(0.3);
    ASSERT_TRUE(grapple->isGrappling);
    Hero().Revive({0, 1, 2}, kNoRotation);
    // A grapple still pulling would drag the body away from z = 2 while it drops the metre to the
    // floor.
    Run(1);
    ExpectIdle();
    EXPECT_THAT(Position(), Near({0, 0, 2}, 0.05f));

    TapOn(kBelowTheEdge);
    ASSERT_TRUE(grapple->isGrappling);
    AddBot({9, 0, 0}).character->object.Get<CharacterAttack>()->AttackPlayer();
    Run(2.6);
    ExpectIdle();
}

}  // namespace
