// The lift that the skill button starts.
#include "Scripts/Logic/BGM/PlaySound.h"
#include "Scripts/Logic/Monkey/Elevator.h"
#include "Scripts/Logic/Monkey/OutlineObject.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Timing.h"
#include "content/modes/monkey/Ornaments.h"
#include "content/modes/monkey/Temple.h"
#include "content/sounds/Sounds.h"

namespace content {
namespace {

using namespace palette;
using namespace temple;

// The gap keeps the moving deck from touching the dock and the exit block.
constexpr float kDeckSide = 3.6f, kGap = 0.03f;

/// The sound of the winch, which follows its object.
class Winch final : public Component {
public:
    void Run(bool running) { running ? _hum.Start(Sound("Sounds/Elevator")) : _hum.Stop(); }

private:
    void OnLateUpdate() override {
        // The loop may not be playing, hence the test before the sound is moved along with the
        // deck.
        if (const auto player = _hum.Playing()) player->SetPosition(transform.Position());
    }
    void OnDisable() override { _hum.Stop(); }

    Game::SoundLoop _hum;
};

void DrawShaft(ModelBuilder& model, float height) {
    constexpr float kPost = kDeckSide / 2 + 0.55f, kBelow = 6, kAbove = 5;
    // The posts run from 6 below the dock to 5 above the exit: for height 8 the box is 19 long and
    // centred at 3.5.
    model.Box({kPost, (height + kAbove - kBelow) / 2, 0}, {0.4f, height + kAbove + kBelow, 0.6f}, kSteel)
        .Sides(4)
        .Glow(0.25f)
        .Mirror();
    model.Box(kUp * (height + kAbove), {2 * kPost + 1, 0.6f, 0.8f}, kSteel).Sides(4).Glow(0.25f);
    for (float y = 1; y < height + 2; y += 1.5f) {
        DrawChevron(model, {kPost, y, -0.32f}, 0, 0.32f, kYellow).Turn(-90, 0, 0).Glow().Mirror();
    }
}

/// Up, a wait, and down again. The trigger is off meanwhile: another start would fetch the deck back at once.
Ostrel::AnimationSequence& AddTrip(SceneObject& deck, BoxCollider& trigger, float height) {
    // For height 8 the deck takes about 3.1 seconds up, waits 4, and comes down in half the time
    // of the climb.
    constexpr float kSpeed = 2.6f, kLandingTime = 4, kReturnHaste = 2;
    Winch& winch = deck.Add<Winch>();
    Ostrel::AnimationSequence& trip = AddMotion(deck);
    trip.OnEnableAction = Ostrel::AnimationSequence::ActionOnEnable::Complete;
    // The callbacks run long after this function has returned. They may capture by reference
    // because trigger and winch are themselves references to components on the deck; a local value
    // such as height must not be captured this way.
    trip.Call(deck, [&] {
        trigger.SetEnabled(false);
        winch.Run(true);
    });
    trip.Move(kUp * height, height / kSpeed).SetEase(Ease::InOutSine);
    trip.Call(deck, [&] { winch.Run(false); });
    trip.Interval(kLandingTime);
    trip.Move(kDown * height, height / kSpeed / kReturnHaste).SetEase(Ease::InOutSine);
    // Last in the sequence, so the lift can be started again only once the deck is back at the
    // dock.
    trip.Call(deck, [&] { trigger.SetEnabled(true); });
    return trip;
}

void SkillElevator(Piece& piece) {
    constexpr Vec2 kDock(4.4f, 3);
    const float height = piece.Size("height", 8);
    Landing(piece, kZero, kDock);
    // The deck's centre lies 3 + 0.03 + 1.8 = 4.83 ahead of the piece's origin.
    const Vec3 start(0, 0, kDock.y + kGap + kDeckSide / 2);
    DrawShaft(piece.decor.At(start), height);
    piece.decor.At();
    if (piece.json.Get("hint", false))
        AddHint(piece.root, start + Vec3(0, 2.6f, 1.6f), "Step on and press\nthe blue button!");

    SceneObject& deck = piece.Device("Elevator", start);
    MakeSolid(deck, {.size = Vec2(kDeckSide), .thickness = kDeckThickness});
    ModelBuilder model;
    model.Box(kZero, {kDeckSide, kDeckThickness, kDeckSide}, kGold, 0.14f).Glow(0.3f);
    model.Box(kUp * kDeckThickness / 2.0f, {kDeckSide - 0.5f, 0.04f, kDeckSide - 0.5f}, kSteel, 0).Sides(4).Glow(0.5f);
    model.Star(kUp * (kDeckThickness / 2 + 0.03f), 0.9f, kYellow, 8).Scale({1, 1, 0.05f}).Turn(90, 0, 0).Glow(0.7f);
    // Lowered by half its thickness, so that the top of the drawn deck lies at the deck object's
    // own height.
    Show(deck.AddChild("Deck", kDown * kDeckThickness / 2.0f), model);

    auto& elevator = deck.Add<Game::Elevator>();
    elevator._outlineObject = deck.Add<Game::OutlineObject>();
    elevator._outlineObject->outlineScale = 1.08f;
    // The trigger ends 0.6 inside the deck's edges, so a rider has to be well on board. It must
    // exist before AddTrip, which switches it off and on.
    elevator._animationSequence =
        AddTrip(deck, AddTrigger(deck, kZero, {kDeckSide - 1.2f, 3.5f, kDeckSide - 1.2f}), height);

    const Vec3 exit = start + Vec3(0, height, kDeckSide / 2 + kGap);
    // The block starts 6 below the dock and ends level with the raised deck, whatever the height.
    piece.Block(exit + Vec3(0, -height - 6, kDock.y / 2), {kDock.x, height + 6, kDock.y});
    // The step counts as clear while the deck is less than a centimetre above its starting height,
    // and not while it travels or waits at the top.
    piece.Step(start, Vec2(1)).isClear = [&deck] { return deck.transform.LocalPosition().y < 0.01f; };
    RouteStep& top = piece.Step(exit + kForward * kDock.y / 2.0f, Vec2(1));
    top.move = RouteStep::Move::Skill;
    piece.End(exit + kForward * kDock.y);
}

}  // namespace

void RegisterElevators() {
    PieceKind::Register("elevator", SkillElevator);
}

}  // namespace content
