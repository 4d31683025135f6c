// Ropes to swing on, and ropes to brush through.
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Ladder/Rope.h"
#include "Scripts/Logic/Ladder/RopeLoopAnimation.h"
#include "Scripts/Logic/Monkey/RopeSpawn.h"
#include "Scripts/Logic/Player/Player.h"
#include "content/course/pieces/Devices.h"
#include "content/modes/monkey/Halls.h"
#include "content/modes/monkey/Ornaments.h"
#include "content/modes/monkey/Temple.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using namespace palette;
using namespace temple;

/// From the anchor to the feet of a swinger, and to the knot that it holds.
constexpr float kSwingRadius = 5.5f, kStemLength = 4.4f;
constexpr float kLedgeWidth = 4.4f;

/// Draws a rope: down to the swinger's hands and on through them to its leg, or else back to where it rests. Whoever
/// catches it too high or too low slides to the usual place, instead of being snatched there.
class Vine final : public Component {
public:
    /// After the swinger has pinned the rope's points.
    [[nodiscard]] int ExecutionOrder() const override { return 1; }

    Ref<Game::Rope> rope;
    /// Both are on the anchor, with the rope along their -y.
    Ref<Transform> stem;
    Ref<Transform> rest;
    Ref<LineRenderer> tail;

private:
    void OnLateUpdate() override {
        constexpr float kSlideSpeed = 4, kReturnSharpness = 3.5f, kTailLength = 0.9f;
        const Game::Character& player = *Game::Player::Instance()->character;
        const Vec3 anchor = stem->Position();
        if (player.controller->rop == rope) {
            rope->RadiusSwing = MoveTowards(rope->RadiusSwing, kSwingRadius, kSlideSpeed * Time::Delta());
            const Vec3 right = rope->HandRTF->Position(), leg = rope->LegTF->Position();
            _reach = right - anchor;
            tail->points = {right, rope->HandLTF->Position(), leg, leg + kDown * kTailLength / 2.0f};
        } else {
            rope->RadiusSwing = Distance(player.motor->TransientPosition(), anchor);
            const Vec3 resting = -rest->Up() * kStemLength;
            _reach = Lerp(_reach.value_or(resting), resting, SmoothingFactor(kReturnSharpness, Time::Delta()));
            tail->points = {anchor + *_reach, anchor + *_reach + kDown * kTailLength};
        }
        stem->SetRotation(FromToRotation(kDown, Normalized(*_reach)) * transform.Rotation());
        stem->SetLocalScale({1, Length(*_reach) / kStemLength, 1});
        const float opacity = Opacity();
        stem->object.Get<MeshRenderer>()->Fade(this, opacity);
        tail->color.a = opacity;
    }

    /// The camera follows the player right through the rope, which fades before it would fill the picture.
    [[nodiscard]] float Opacity() const {
        constexpr float kGoneWithin = 2.5f, kSolidBeyond = 4.5f;
        const Vec3 toCamera = Camera::Main()->transform.Position() - stem->Position();
        const Vec3 nearest = *_reach * Clamp01(Dot(toCamera, *_reach) / SqrLength(*_reach));
        return InverseLerp(kGoneWithin, kSolidBeyond, Distance(toCamera, nearest));
    }

    /// From the anchor to the knot.
    std::optional<Vec3> _reach;
};

void DrawStem(ModelBuilder& model) {
    model.Cylinder(kDown * kStemLength, 0.07f, kStemLength, kLiana).Sides(6).Glow(0.65f);
    float roll = 55;
    for (float drop = 0.5f; drop < kStemLength - 0.3f; drop += 0.45f, roll = -roll) {
        Leaf(model, kDown * drop, 0.5f, roll, kLiana.Shaded(0.8f)).Glow(0.55f);
    }
    model.Ball(kDown * kStemLength, 0.16f, kYellow).Sides(8).Glow();
}

/// A rope from a beam across the hall. It rests along the -y of its child "Rest", which is returned.
SceneObject& AddVine(Piece& piece, Vec3 anchor) {
    // High enough for the camera to pass under.
    constexpr float kBeamRise = 3;
    piece.decor.Limb(anchor + kUp * 0.2f, anchor + Vec3(2.5f, kBeamRise, 0), 0.05f, 0.05f, kEarth).Sides(4).Mirror();
    piece.decor.Box(anchor + kUp * kBeamRise, {kHallWidth, 0.6f, 0.7f}, kEarth.Shaded(0.8f), 0.15f).Sides(4);
    piece.decor.Torus(anchor, 0.2f, 0.08f, kGold).Turn(90, 0, 0).Sides(8).Glow(0.5f);
    SceneObject& object = piece.Device("Vine", anchor);
    auto& rope = object.Add<Game::Rope>();
    rope.anchorPoint = object.transform;
    rope.HandRTF = object.AddChild("HandR").transform;
    rope.HandLTF = object.AddChild("HandL").transform;
    rope.LegTF = object.AddChild("Leg").transform;

    Vine& vine = object.Add<Vine>();
    vine.rope = rope;
    vine.stem = object.AddChild("Stem").transform;
    vine.rest = object.AddChild("Rest").transform;
    vine.tail = object.Add<LineRenderer>();
    vine.tail->color = kLiana.Shaded(0.85f);
    vine.tail->width = 0.11f;
    ModelBuilder model;
    DrawStem(model);
    Show(vine.stem->object, model);
    return vine.rest->object;
}

/// A rope held out to a ledge by a twig, which catches whoever goes over `edge`. Returns its trigger.
Transform& AddHookedVine(Piece& piece, Vec3 edge, Vec3 anchor) {
    constexpr float kLean = 40;
    SceneObject& rest = AddVine(piece, anchor);
    rest.transform.SetLocalEulerAngles({kLean, 0, 0});
    const Vec3 knot = anchor + Euler(kLean, 0, 0) * kDown * kStemLength;
    const Vec3 root = edge + Vec3(kLedgeWidth / 2, -0.4f, 0);
    piece.decor.Tube({root, root + Vec3(0.2f, 1.3f, 0.5f), knot + Vec3(1, 0.25f, -0.1f), knot}, 0.13f, 0.04f, kEarth)
        .Sides(5);
    return AddTrigger(*rest.Parent(), edge - anchor + Vec3(0, -0.5f, 1.7f), {kLedgeWidth, 4, 1.2f}).transform;
}

/// A rope that a motor keeps swaying by about `degrees` to either side. Returns its trigger.
Transform& AddSwayingVine(Piece& piece, Vec3 anchor, float degrees) {
    SceneObject& rest = AddVine(piece, anchor);
    rest.layer = Layer::Debris;
    rest.Add<SphereCollider>(0.2f);
    RigidBody& body = rest.Add<RigidBody>();
    body.useGravity = false;
    body.SetCenterOfMass(kZero);
    HingeJoint& hinge = rest.Add<HingeJoint>();
    hinge.useMotor = true;
    hinge.motor.force = 1000;
    auto& loop = rest.Add<Game::RopeLoopAnimation>();
    loop.swingSpeed = 1.4f;
    loop.maxAngle = degrees;
    loop.maxVelocity = degrees * loop.swingSpeed;
    return AddTrigger(rest, kDown * (kSwingRadius + 0.3f), {3, kSwingRadius + 0.3f, 1.2f}).transform;
}

/// A chasm with ropes over it. The first is hooked to the ledge or, with "sway", swings to and fro by itself.
void Vines(Piece& piece) {
    constexpr float kApron = 3.4f, kAnchorHeight = 4.5f, kPitch = 7, kLanding = 7.5f;
    const int count = piece.Count("count", 1);
    const bool sways = piece.json.Has("sway");
    piece.Floor({0, 0, kApron / 2}, {.size = {kLedgeWidth, kApron}});
    piece.Step({0, 0, kApron - 1}, Vec2(0.6f));

    Vec3 anchor(0, kAnchorHeight, kApron + (sways ? 3.4f : 4.1f));
    Transform& first =
        sways ? AddSwayingVine(piece, anchor, piece.Size("sway", 25)) : AddHookedVine(piece, kForward * kApron, anchor);
    if (piece.json.Get("hint", false)) {
        AddHint(piece.root, {0, 2.9f, kApron + 0.5f}, "Leap onto the vine,\nthen jump again to let go!");
    }
    for (int i = 1; i < count; ++i) AddSwayingVine(piece, anchor += kForward * kPitch, 6);

    // A hooked rope starts high, and throws much further than one that is caught hanging.
    const Vec3 ledge = Flat(anchor) + (count == 1 && !sways ? Vec3(0, -1.2f, 3.4f) : Vec3(0, -1.8f, 2.2f));
    piece.Floor(ledge + kForward * kLanding / 2.0f, {.size = {kLedgeWidth + 1.6f, kLanding}});
    RouteStep& landing = piece.Step(ledge + kForward * (kLanding - 2), {kLedgeWidth, 3});
    landing.move = RouteStep::Move::Swing;
    landing.aim = first;
    if (sways) {
        // A jump meets the rope while it is on its way to the ledge.
        landing.isClear = [hinge = first.object.GetInParent<HingeJoint>()] {
            return hinge->motor.targetVelocity > 0 && hinge->Angle() > 0;
        };
    }
    piece.End(ledge + kForward * kLanding);
}

/// Nudges the loose things that the player passes through.
class Brush final : public Component {
    void OnFixedUpdate() override {
        constexpr float kReach = 0.7f, kDrag = 9;
        const CharacterMotor& player = *Game::Player::Instance()->character->motor;
        if (player.Velocity() == kZero) return;
        for (const auto& loose :
             Physics::OverlapSphere(player.TransientPosition() + kUp * kReach, kReach, Layer::Debris)) {
            if (loose->object.IsWithin(object))
                loose->Body()->AddForce(Flat(player.Velocity()) * kDrag, ForceMode::Acceleration);
        }
    }
};

/// `axis` is the world's axis that it swings about.
Template BeadedLink(float length, Vec3 axis) {
    ModelBuilder model;
    model.Cylinder(kDown * length / 2.0f, 0.035f, length, kEarth).Sides(4).Glow(0.3f);
    model.Ellipsoid(kUp * length * 0.4f, {0.1f, 0.13f, 0.1f}, kGold).Sides(6).Glow(0.4f);
    return {"Link", [length, axis, mesh = model.Build()](SceneObject& link) {
                link.tag = "Rope";
                link.layer = Layer::Debris;
                link.Add<MeshRenderer>(mesh).castShadows = false;
                link.Add<CapsuleCollider>(0.1f, length);
                link.Add<RigidBody>().linearDamping = 0.8f;
                HingeJoint& hinge = link.Add<HingeJoint>();
                hinge.anchor = kUp * length / 2.0f;
                hinge.axis = Euler(180, 0, 0) * axis;
            }};
}

/// An arch hung with strings of beads, which part for the runner.
void Curtain(Piece& piece) {
    constexpr float kWidth = 4.4f, kDepth = 5, kLink = 0.75f, kStringPitch = 0.7f;
    // The camera has to pass under the arch.
    constexpr int kStringLength = 6;
    LastLanding(piece, kZero, {kWidth, kDepth});
    DrawArch(piece.decor, kForward * kDepth / 2.0f, {kWidth, kStringLength}, kStone);
    SceneObject& curtain = piece.Device("Curtain", {0, 0.1f, kDepth / 2}).Add<Brush>().object;
    const Template link = BeadedLink(kLink, piece.root.transform.Right());
    for (const float place : {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}) {
        auto& builder = curtain.AddChild("String", kRight * kStringPitch * place).Add<Game::RopeSpawn>();
        builder.partPrefab = link;
        builder.parentObject = builder.object;
        builder.length = kStringLength;
        builder.partDistance = kLink;
        builder.snapLast = true;
        builder.spawn = true;
    }
}

}  // namespace

void RegisterVines() {
    PieceKind::Register("vines", Vines);
    PieceKind::Register("curtain", Curtain);
}

}  // namespace content
