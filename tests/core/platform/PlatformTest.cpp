/*
 * Puts platform devices on a slab in a simulated game, moves the player onto, into or away from
 * them, and checks the outcome once a known time has passed. Place builds the slab at kTop, lets
 * the test set up its device and runs two frames before handing it back. StepOn, Enter and Leave
 * all go through MoveTo, which teleports the player and runs three frames; these count towards the
 * times a test then measures with Run, so many checks leave a small margin for them. Delays are
 * often pinned from both sides, by one check shortly before the change and one shortly after.
 */
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Platform/ConveyorBeltLoop.h"
#include "Scripts/Logic/Platform/JumpRope.h"
#include "Scripts/Logic/Platform/PlatformAction.h"
#include "Scripts/Logic/Platform/PlatformBoom.h"
#include "Scripts/Logic/Platform/PlatformBreakable.h"
#include "Scripts/Logic/Platform/PlatformConveyor.h"
#include "Scripts/Logic/Platform/PlatformDoor.h"
#include "Scripts/Logic/Platform/PlatformFade.h"
#include "Scripts/Logic/Platform/PlatformGlass.h"
#include "Scripts/Logic/Platform/PlatformKill.h"
#include "Scripts/Logic/Platform/PlatformMove.h"
#include "Scripts/Logic/Platform/PlatformTrap.h"
#include "Scripts/Logic/Platform/PlatformTrigger.h"
#include "Scripts/Logic/Platform/PlatformWall.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "support/Playground.h"

namespace Game {
namespace {

using support::Near;

/// The device under test is a slab 4 m square, well above the floor and away from where the player starts.
class PlatformTest : public testing::Test, public support::Playground {
protected:
    static constexpr Vec3 kTop{20, 2, 0};
    using Playground::Run;

    PlatformTest() { Open(Mode::None); }

    static SceneObject& Slab(const std::function<void(SceneObject&)>& fill, bool isTrigger = false) {
        const auto make = [&](SceneObject& slab) {
            // The box is 0.5 m high and centred 0.25 m below the origin, so its top face lies
            // exactly at the slab's position: with kTop at y = 2 it spans y 1.5 to 2, and StepOn
            // can use kTop as the height of the feet.
            slab.Add<BoxCollider>(Vec3(4, 0.5f, 4), kDown * 0.25f).isTrigger = isTrigger;
            fill(slab);
        };
        return Template("Slab", make).Instantiate(kTop);
    }
    // The adjust callback runs while the slab is being built, so fields set there are in place
    // before the device sees its first frame. An empty callback is skipped. The device is then
    // looked up on the finished slab instead of keeping the reference from the building step.
    template <class Device>
    Device& Place(const std::function<void(Device&)>& adjust = {}, bool isTrigger = false) {
        const auto fill = [&](SceneObject& slab) {
            Device& device = slab.Add<Device>();
            if (adjust) adjust(device);
        };
        SceneObject& slab = Slab(fill, isTrigger);
        Frames(2);
        return *slab.Get<Device>();
    }

    /// Sets the player down on the slab, and gives the contact time to be reported.
    void StepOn(Vec3 offset = kZero) { MoveTo(kTop + offset); }
    /// Puts the player into a slab that is a trigger, with something to stand on.
    void Enter() {
        // The support ends 0.3 m below kTop, at y = 1.7, which is inside the trigger's span of 1.5
        // to 2. The player can thus rest within the volume instead of falling through it. A call
        // adds a new box in the same place, and the boxes stay after Leave.
        Box(kTop + Vec3(-2, -1, -2), kTop + Vec3(2, -0.3f, 2));
        MoveTo(kTop + kDown * 0.3f);
    }
    void Leave() { MoveTo(kZero); }
    void MoveTo(Vec3 point) {
        // The player is set down 1 cm above the point, and the old velocity is cleared so that a
        // fall or a throw from an earlier step does not carry on. The three frames let the physics
        // report the new contact.
        Hero().motor->SetPosition(point + kUp * 0.01f);
        Hero().motor->baseVelocity = kZero;
        Frames(3);
    }
    [[nodiscard]] bool IsDead() const { return Hero().WasKilled(); }
};

TEST_F(PlatformTest, DeadlySurfacesAndVolumesKill) {
    Place<PlatformKill>();
    StepOn();
    EXPECT_TRUE(IsDead());

    // The first slab has to go before the second is placed, because both stand at kTop. The check
    // before Enter shows that the water's mere presence does not kill a revived player.
    Scenes::FindFirst<PlatformKill>()->object.Destroy();
    Hero().Revive(kZero, kNoRotation);
    Place<PlatformWater>({}, true);
    EXPECT_FALSE(IsDead());
    Enter();
    EXPECT_TRUE(IsDead());
}

TEST_F(PlatformTest, ASolidTrapKillsOnlyAfterItIsLeft) {
    Place<PlatformTrap>();
    StepOn();
    Run(1);
    Leave();
    // Standing on the trap for a second does no harm; the countdown starts on leaving. The player
    // is alive after 0.2 s and dead after 0.35 s, each plus the three frames that Leave takes.
    Run(0.2);
    EXPECT_FALSE(IsDead());
    Run(0.15);
    EXPECT_TRUE(IsDead());
}

TEST_F(PlatformTest, BeingRevivedElsewhereIsNotSteppingOffATrap) {
    Place<PlatformTrap>();
    // Covers a player who died on the trap and one who was alive on it. In both cases Revive takes
    // the player off the slab, and the second that follows is far longer than the trap's delay, so
    // a countdown started by the move would show up as a death.
    for (const bool diesOnIt : {true, false}) {
        StepOn();
        if (diesOnIt) Hero().Kill();
        Run(1);
        Hero().Revive(kUp, kNoRotation);
        Run(1);
        EXPECT_FALSE(IsDead()) << diesOnIt;
        Hero().Revive(kUp, kNoRotation);
        Run(1);
    }
}

TEST_F(PlatformTest, ATrapsTriggerKillsInRealTimeEvenWhoeverHasFled) {
    Place<PlatformTrap>({}, true);
    Enter();
    Leave();
    EXPECT_FALSE(IsDead());
    // With the time scale at zero, game time stands still. The death within 0.3 s therefore shows
    // that the trigger's countdown runs on unscaled time, and that leaving the volume did not
    // cancel it.
    Time::SetScale(0);
    Run(0.3);
    EXPECT_TRUE(IsDead());
}

TEST_F(PlatformTest, APadThrowsOutwardsOrAlongItsOwnAxis) {
    PlatformBounce& pad = Place<PlatformBounce>();
    // Standing 1 m to the right of the centre makes outwards +x: 18 along it and 4 upwards. With
    // usePlatformForward the same spot gives 18 along z instead, so the player's place on the pad
    // no longer matters.
    StepOn(kRight);
    EXPECT_THAT(Hero().motor->Velocity(), Near({18, 4, 0}, 0.01f));

    Leave();
    Run(1);
    pad.usePlatformForward = true;
    StepOn(kRight);
    EXPECT_THAT(Hero().motor->Velocity(), Near({0, 4, 18}, 0.01f));
}

TEST_F(PlatformTest, ABombThrowsVanishesAndReusesItsEffect) {
    PlatformBoom& bomb = Place<PlatformBoom>([](auto& made) { made.scaleFxBoom = 2; });
    // Counts effects that hang on no parent, sit at the bomb's place and carry its scale of 2. A
    // count of 1 in the second round as well shows that the first effect is used again and no
    // second one piles up.
    const auto explosions = [] {
        return std::ranges::count_if(Scenes::FindAll<ParticleSystem>(), [](const auto& effect) {
            return !effect->object.Parent() && effect->transform.Position() == kTop && effect->transform.Scale().x == 2;
        });
    };
    for (int round = 0; round < 2; ++round) {
        StepOn(kRight);
        EXPECT_THAT(Hero().motor->Velocity(), Near({18, 4, 0}, 0.01f));
        EXPECT_EQ(explosions(), 1);
        // The bomb is still gone 1.4 s after the throw and back 0.15 s later, ready for the next
        // round.
        Run(1.4);
        EXPECT_FALSE(bomb.object.IsActive());
        Run(0.15);
        EXPECT_TRUE(bomb.object.IsActive());
    }
}

TEST_F(PlatformTest, EveryEntryRestartsATriggeredAnimation) {
    Ref<Transform> part;
    Place<PlatformTrigger>(
        [&](PlatformTrigger& made) {
            part = made.object.AddChild("Part").transform;
            part->object.Add<AnimationSequence>().Move({10, 0, 0}, 10);
        },
        true);
    // The part must not start by itself. After an entry it covers 10 m in 10 s, so it stands near
    // x = 1 after one second. The second entry finds it near 1 again and not near 2, which shows a
    // restart from the beginning.
    Run(1);
    EXPECT_EQ(part->LocalPosition().x, 0);
    for (int entry = 0; entry < 2; ++entry) {
        Enter();
        Run(1);
        EXPECT_NEAR(part->LocalPosition().x, 1, 0.08f);
        Leave();
    }
}

TEST_F(PlatformTest, AMovingPlatformCarriesItsRiderAndWithoutAnAnimationStays) {
    PlatformMove& still = Place<PlatformMove>();
    Run(0.5);
    EXPECT_THAT(still.transform.Position(), Near(kTop));
    still.object.Destroy();

    PlatformMove& platform = Place<PlatformMove>([](PlatformMove& made) {
        auto& motion = made.object.Add<AnimationSequence>();
        // With manual updates the sequence does not advance on its own, so the platform has to
        // drive it. Auto-kill is off so that the sequence outlives its end.
        motion.UpdateType = UpdateType::Manual;
        motion._isAutoKill = false;
        motion.Move({6, 3, 0}, 3);
    });
    // The platform has already moved during the frames of Place, so the rider is set down relative
    // to its present position and not to kTop. The move takes 3 s, and 3.2 s is enough to reach
    // its end.
    MoveTo(platform.transform.Position() + kUp * 0.1f);
    Run(3.2);
    EXPECT_THAT(platform.transform.Position(), Near(kTop + Vec3(6, 3, 0)));
    EXPECT_THAT(Position(), Near(kTop + Vec3(6, 3, 0), 0.25f));
}

TEST_F(PlatformTest, AButtonSwitchesItsObjectOnceUntilItResets) {
    SceneObject& bridge = SceneObject::Create("Bridge");
    PlatformAction& button = Place<PlatformAction>(
        [&](PlatformAction& made) {
            made._buttonModel = made.object.AddChild("Cap", kUp).transform;
            made._hideObj = bridge;
        },
        true);
    EXPECT_FALSE(bridge.IsActive());
    Enter();
    Run(5);
    // The cap rests at 1 and is pressed down by 0.07. It is still down after 5 s, so the reset
    // takes longer than that. The bridge then vanishes within 4 s of the second entry, which shows
    // that entering again did not start the time anew.
    EXPECT_NEAR(button._buttonModel->LocalPosition().y, 0.93f, 1e-4f);
    Leave();
    Enter();
    Run(3.7);
    EXPECT_TRUE(bridge.IsActive());
    Run(0.3);
    EXPECT_FALSE(bridge.IsActive());
    EXPECT_EQ(button._buttonModel->LocalPosition().y, 1);
}

TEST_F(PlatformTest, AButtonSetsAPartMovingAndPutsItBack) {
    const Ref<AnimationSequence> part = Template("Part",
                                                 [](SceneObject& root) {
                                                     root.Add<AnimationSequence>().Loop().Move({10, 0, 0}, 10);
                                                 })
                                            .Instantiate()
                                            .Get<AnimationSequence>();
    Place<PlatformAction>(
        [&](PlatformAction& made) {
            made._buttonModel = made.object.AddChild("Cap").transform;
            made._isRotate = true;
            made._sequence = part;
            made.timeDelay = 2;
        },
        true);
    // The part has a looping sequence of its own but must stay at rest until the button is
    // pressed. It then moves 1 m each second: about 1.5 m after 1.5 s. At 2.5 s the delay of 2 s
    // is over and it is back where it began.
    const Vec3 rest = part->transform.Position();
    Run(1);
    EXPECT_THAT(part->transform.Position(), Near(rest));
    Enter();
    Run(1.5);
    EXPECT_NEAR(part->transform.Position().x, 1.5f, 0.1f);
    Run(1);
    EXPECT_THAT(part->transform.Position(), Near(rest));
}

TEST_F(PlatformTest, ADoorSwingsFromItsRestingYawAndCloses) {
    // Slab is used directly because Place would run two frames first. The yaw of 90 is set before
    // the door's first frame, so that it counts as the resting yaw.
    PlatformDoor& door = *Slab([](SceneObject& made) { made.Add<PlatformDoor>(); }, true).Get<PlatformDoor>();
    door.transform.SetLocalEulerAngles({0, 90, 0});
    Enter();
    Leave();
    Run(2.9);
    // Open means 70 degrees from the resting yaw, 90 - 70 = 20, with the collider off to let the
    // player through. Half a second later both are restored, although the player left at once.
    EXPECT_NEAR(door.transform.LocalEulerAngles().y, 20, 0.01f);
    EXPECT_FALSE(door.object.Get<BoxCollider>()->Enabled());
    Run(0.5);
    EXPECT_NEAR(door.transform.LocalEulerAngles().y, 90, 0.01f);
    EXPECT_TRUE(door.object.Get<BoxCollider>()->Enabled());
}

TEST_F(PlatformTest, ATileFadesByItselfDropsItsRiderAndReturns) {
    const auto shared = Material::Make({.color = palette::kMint});
    PlatformFade& tile =
        Place<PlatformFade>([&](auto& made) { made.object.template Add<MeshRenderer>(nullptr, shared); });
    const MeshRenderer& renderer = *tile.object.Get<MeshRenderer>();
    StepOn();
    Run(0.3);
    // Leaving and coming back must neither stop the fade nor start it over, so the opacity goes on
    // falling from the first contact.
    Leave();
    StepOn();
    EXPECT_LT(renderer.Opacity(), 0.4f);
    // The fade has to stay with this renderer. The material is shared, so changing its colour
    // would fade whatever else uses it.
    EXPECT_EQ(renderer.SharedMaterial(), shared);
    EXPECT_EQ(shared->color, palette::kMint);
    Run(0.4);
    EXPECT_FALSE(tile.object.IsActive());
    // The tile is still away after 1.8 s and back, whole and opaque, 0.2 s later. In the meantime
    // the rider has fallen the 2 m to the floor.
    Run(1.8);
    EXPECT_FALSE(tile.object.IsActive());
    EXPECT_NEAR(Position().y, 0, 0.05f);
    Run(0.2);
    EXPECT_TRUE(tile.object.IsActive() && tile.IsWhole());
    EXPECT_EQ(renderer.Opacity(), 1);
}

TEST_F(PlatformTest, ABeltCarriesOnlyWhoeverStandsOnIt) {
    PlatformConveyor& belt = Place<PlatformConveyor>([](PlatformConveyor& made) {
        made._arrowParent = made.object.AddChild("Arrows").transform;
        made._arrow = Template("Arrow", [](SceneObject&) {});
        made._velocity = 100;
    });
    // A velocity of 100 moves the player 2 m in a second towards -z. Starting at z = 1.5 the ride
    // ends near -0.5, still on the slab, which reaches to -2.
    StepOn(kForward * 1.5f);
    const Vec3 start = Position();
    Run(1);
    EXPECT_THAT(Position() - start, Near({0, 0, -2}, 0.06f));

    // Pressed against its side, from a ledge.
    Box(kTop + Vec3(-2, -1, 2), kTop + Vec3(2, -0.9f, 5));
    MoveTo(kTop + Vec3(0, -0.9f, 3));
    hands.Stick({0, -1});
    Run(0.5);
    // The player walks along -z into the belt's side, where a push along z would be hard to tell
    // from the walking. Turning the belt by 90 degrees makes it run along x, so any carrying
    // through side contact would show as a change in x.
    belt.transform.SetEulerAngles({0, 90, 0});
    const float across = Position().x;
    Run(0.5);
    EXPECT_NEAR(Position().x, across, 0.1f);

    // An arrow every 0.8 s, each of which lives for 3.33 s.
    Run(5);
    // 3.33 / 0.8 is about 4.2, so four or five arrows are alive at a time. The 5 s wait is longer
    // than an arrow's life, so the first ones have already gone.
    EXPECT_THAT(belt._arrowParent->object.ChildCount(), testing::AnyOf(4, 5));
}

TEST_F(PlatformTest, ABeltIsBuiltToItsSizeAndItsTextureScrollsWhileEnabled) {
    const auto shared = Material::Make({});
    ConveyorBeltLoop& loop =
        Place<ConveyorBeltLoop>([&](auto& made) { made.object.template Add<MeshRenderer>(nullptr, shared); });
    // The renderer's material is fetched after the loop has started and is not the shared one: its
    // offset scrolls by -1 in a second while the shared offset stays 0.
    const auto own = loop.object.Get<MeshRenderer>()->SharedMaterial();
    Run(1);
    EXPECT_NEAR(own->mainTextureOffset.y, -1, 0.05f);
    EXPECT_EQ(shared->mainTextureOffset.y, 0);
    loop.SetEnabled(false);
    EXPECT_EQ(own->mainTextureOffset.y, 0);

    // The object is switched off so that the belt is not running while its fields are set and
    // Build is called by hand.
    loop.object.SetActive(false);
    auto& belt = loop.object.Add<PlatformConveyor>();
    belt._model = loop.transform;
    belt._cubePrefab = Template("Cube", [](SceneObject&) {});
    // Building a second time must clear away the first result, or 11 cubes would remain. Four
    // cubes 1 m long, centred on the origin, start at z = -1.5.
    for (const int size : {7, 4}) {
        belt.size = size;
        belt.Build();
    }
    ASSERT_EQ(belt.object.ChildCount(), 4U);
    EXPECT_EQ(belt.object.Child(0).transform.LocalPosition().z, -1.5f);
    EXPECT_EQ(belt.object.Get<BoxCollider>()->size.z, 4);
}

TEST_F(PlatformTest, TheRopeTurnsByTheFrameAndItsSpeedStaysInRange) {
    Ref<JumpRope> rope;
    PlatformButtonJumpRope& button = Place<PlatformButtonJumpRope>(
        [&](PlatformButtonJumpRope& made) {
            made._btn = made.object.AddChild("Cap", kUp).transform;
            made._isIncrease = true;
            rope = made.object.Add<JumpRope>();
            rope->_rope = made.object.AddChild("Rope").transform;
            rope->_speedTxt = ui::AddWorldText(made.object, "Speed", kUp, "");
            rope->_speedDefault = 9;
        },
        true);
    const Quat before = rope->_rope->LocalRotation();
    Frames(10);
    // Undoing the earlier rotation leaves the turn since then. Ten frames at speed 9 make 90
    // degrees, which takes forward to up.
    EXPECT_THAT(Inverse(before) * rope->_rope->LocalRotation() * kForward, Near(kUp));

    // The first press raises the speed from 9 to 10, and the second leaves it at 10, the upper end
    // of the range.
    for (int press = 0; press < 2; ++press) {
        Enter();
        Run(0.2);
        EXPECT_EQ(rope->_speedTxt->text, "10");
        EXPECT_NEAR(button._btn->LocalPosition().y, 0.01f, 1e-4f);
        Leave();
        Run(0.2);
        EXPECT_NEAR(button._btn->LocalPosition().y, 1, 1e-4f);
    }
    // Even counts post the key going down and odd ones going up, which makes twelve strokes. The
    // speed ends at 1, the lower end.
    for (int press = 0; press < 24; ++press) {
        Input::Post(KeyInput{Key::L, press % 2 == 0});
        Frames();
    }
    EXPECT_EQ(rope->Speed(), 1);
}

TEST_F(PlatformTest, AWallsObjectBearsWeightOnlyWhileShown) {
    SceneObject& bridge = SceneObject::Create("Bridge");
    SceneObject& plank = Slab([](SceneObject& made) { made.Add<MeshRenderer>(); });
    plank.SetParent(bridge);
    SceneObject& post = SceneObject::Create("Wall");
    post.Add<MeshRenderer>(nullptr, Material::Make({.color = palette::kViolet}));
    auto& wall = post.Add<PlatformWall>();
    wall._objectAction = bridge;
    Frames(2);
    EXPECT_EQ(plank.Get<MeshRenderer>()->Opacity(), 0.2f);

    // Once shown, the plank takes the wall's colour, becomes opaque and holds the player at kTop.
    // After HideObject it is faint again and the player drops through it to the floor.
    wall.Action();
    StepOn();
    Run(1);
    EXPECT_NEAR(Position().y, kTop.y, 0.05f);
    EXPECT_EQ(plank.Get<MeshRenderer>()->SharedMaterial()->color, palette::kViolet);
    EXPECT_EQ(plank.Get<MeshRenderer>()->Opacity(), 1);
    wall.HideObject();
    Run(1);
    EXPECT_EQ(plank.Get<MeshRenderer>()->Opacity(), 0.2f);
    EXPECT_NEAR(Position().y, 0, 0.05f);
}

TEST_F(PlatformTest, BreakableGlassDropsItsRiderAndCanBeMended) {
    int breaks = 0;
    const Template pane("Pane", [&](SceneObject& root) {
        root.Add<BoxCollider>(Vec3(1, 1, 0.1f));
        root.Add<MeshRenderer>();
        auto& made = root.Add<PlatformBreakable>();
        made.layer = Layer::Debris;
        made.partsX = 2;
        made.partsY = 3;
        made.onBreak.Add(made, [&] { ++breaks; });
    });
    SceneObject& holder = SceneObject::Create("Glass");
    // The quarter turn about x lays the upright pane flat, and the scale makes it 3 m square, so
    // that the player can step onto it.
    holder.transform.SetPose(kTop, Euler(90, 0, 0)).SetLocalScale(Vec3(3));
    auto& glass = holder.Add<PlatformGlass>();
    glass._prefab = pane;
    glass._isBreakable = true;

    // Longer than the splinters' physics lasts, which must count from the break.
    Run(6);
    const Ref<PlatformBreakable> first = holder.GetInChildren<PlatformBreakable>();
    // The pane is cut into 2 by 3 cells with two splinters each, 12 in all. They exist before the
    // break and must stay at the pane's height until then.
    ASSERT_EQ(first->splinters.size(), 12U);
    for (const auto& splinter : first->splinters) EXPECT_NEAR(splinter->transform.Position().y, kTop.y, 0.01f);
    StepOn();
    Run(0.6);
    EXPECT_NEAR(Position().y, 0, 0.05f);
    // Calling breakWindow on a pane that is already broken still gives its splinters, and the
    // count below shows that onBreak does not fire a second time.
    for (const auto& splinter : first->breakWindow()) EXPECT_LT(splinter->transform.Position().y, kTop.y - 0.1f);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(first->object.Get<MeshRenderer>());
    EXPECT_FALSE(Physics::LayersCollide(Layer::Debris, Layer::Debris));
    Run(4.6);
    EXPECT_FALSE(first->splinters[0]->Get<RigidBody>());

    Leave();
    glass.GenerateBreakable();
    Frames(2);
    // The reference to the old pane is empty because mending destroys that pane and puts a new,
    // unbroken one in its place.
    EXPECT_FALSE(first);
    EXPECT_FALSE(holder.GetInChildren<PlatformBreakable>()->isBroken);
}

TEST_F(PlatformTest, SolidGlassAbsorbsItsHealthAndBreaksAtTheNextTouch) {
    PlatformBreakable& pane = Place<PlatformBreakable>([](PlatformBreakable& made) {
        made.health = 10;
        made.preCalculate = false;
        made.destroySplintersTime = 1;
    });
    // The impulses add up: 4 + 6 uses up the health of 10 exactly without breaking the pane. The
    // next contact, from stepping on it, does.
    for (const float impulse : {4.0f, 6.0f}) pane.OnCollisionEnter({.impulse = kUp * impulse});
    EXPECT_FALSE(pane.isBroken);
    StepOn();
    ASSERT_EQ(pane.splinters.size(), 32U);
    EXPECT_FALSE(pane.splinters[0]->Parent());
    EXPECT_GT(Length(pane.splinters[0]->Get<RigidBody>()->AngularVelocity()), 0);
    Run(1.1);
    EXPECT_FALSE(pane.splinters[0]);
}

}  // namespace
}  // namespace Game
