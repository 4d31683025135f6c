// Pieces that a runner sets off: bridges and doors.
#include "Scripts/Logic/Platform/PlatformAction.h"
#include "Scripts/Logic/Platform/PlatformDoor.h"
#include "Scripts/Logic/Platform/PlatformTrigger.h"
#include "Scripts/Logic/Platform/PlatformWall.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "content/course/pieces/Timing.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"

namespace content {
namespace {

using namespace palette;
using Ostrel::AnimationSequence;

constexpr Vec2 kBank(4, 3.6f);
constexpr Vec3 kButtonSpot(0, 0, kBank.y - 1.4f);

/// Counts a pressed button down, and lets whoever is still standing on it afterwards press it again.
class ButtonClock final : public Component {
public:
    ButtonClock(Game::PlatformAction& button, Collider& trigger, Label& label)
        : _button(button), _trigger(trigger), _label(label) {}

    /// 0 while the button is up.
    [[nodiscard]] float SecondsLeft() const { return _resetsAt ? static_cast<float>(*_resetsAt - Time::RealNow()) : 0; }

private:
    // Compares the button with `_resetsAt` to find the frames in which it goes down and comes up.
    // The first starts the countdown, the second clears it and switches the trigger off and on, so
    // that a runner who never left enters it anew.
    void OnUpdate() override {
        constexpr float kRearmTime = 0.15f;
        if (_button->IsPressed() && !_resetsAt) _resetsAt = Time::RealNow() + _button->timeDelay;
        if (!_button->IsPressed() && _resetsAt) {
            _resetsAt.reset();
            _trigger->SetEnabled(false);
            After(this, kRearmTime, [this] { _trigger->SetEnabled(true); });
        }
        // Rounded up, so 2.1 seconds show as 3 and the last second as 1. The text is empty while
        // the button is up.
        _label->text = _resetsAt ? std::to_string(static_cast<int>(std::ceil(SecondsLeft()))) : "";
    }

    Ref<Game::PlatformAction> _button;
    Ref<Collider> _trigger;
    Ref<Label> _label;
    // Empty while the button is up, so it also remembers which state the last update saw.
    std::optional<double> _resetsAt;
};

/// The gap between two banks, which a bridge of planks spans.
struct Span {
    // Lays the near bank as well as reading the size, so build one Span for each piece, before
    // what stands on the bank. `size.x` is the width and `size.y` the length along the course.
    explicit Span(Piece& piece) : size(piece.Size("width", 2.2f), piece.Size("length", 8)) {
        piece.Floor({0, 0, kBank.y / 2}, {.size = kBank});
    }

    [[nodiscard]] Vec3 Middle() const { return kForward * (kBank.y + size.y / 2); }
    // Counts a bank's depth on top of the gap, for the run from the button to the edge and on to
    // the far side.
    [[nodiscard]] float CrossingTime() const { return (size.y + kBank.y) / kRunSpeed; }
    RouteStep& LayFarBank(Piece& piece) const { return LastLanding(piece, kForward * (kBank.y + size.y), kBank); }

    SceneObject& AddPlanks(Piece& piece, Color color) const {
        constexpr float kThickness = 0.3f;
        SceneObject& bridge = piece.Device("Bridge", Middle());
        // Rounding up and then dividing makes the planks fill the span exactly, none longer than
        // 1: a length of 7.5 gets 8 planks of 0.94.
        const int count = static_cast<int>(std::ceil(size.y));
        const float plank = size.y / static_cast<float>(count);
        ModelBuilder model;
        for (int i = 0; i < count; ++i) {
            const Vec3 centre(0, -kThickness / 2, plank * (static_cast<float>(i) + 0.5f) - size.y / 2);
            model.Box(centre, {size.x, kThickness, plank - 0.05f}, Lerp(color, kWhite, i % 2 == 0 ? 0 : 0.4f), 0.07f)
                .Sides(4)
                .Glow(0.2f);
        }
        Show(bridge, model);
        // One solid under all the planks, so the gaps of 0.05 drawn between them are not holes.
        MakeSolid(bridge, {.size = size, .thickness = kThickness});
        return bridge;
    }

    Vec2 size;
};

/// A button on the near bank and the route over the span, which is open from `openingTime` after the press.
Game::PlatformAction& LayButton(Piece& piece, const Span& span, float openingTime) {
    constexpr float kSpareTime = 0.6f;
    // What must be left on the clock to set out. The opening time is in it because a bridge that
    // needs time to open also needs it to close, before the button comes up.
    const float needed = span.CrossingTime() + openingTime + kSpareTime;
    SceneObject& object = piece.Device("Button", kButtonSpot);
    auto& button = object.Add<Game::PlatformAction>();
    button.timeDelay = piece.Size("seconds", needed + openingTime + 3);
    // Leaves at least kSpareTime between the bridge opening and the last moment to set out. The
    // default leaves 3 seconds.
    if (button.timeDelay < needed + openingTime + kSpareTime) piece.json["seconds"].Fail("too short to get across");
    button._buttonModel = AddButtonCap(
        piece, object, kSwitched, [](ModelBuilder& model) { DrawChevron(model, kForward * 0.1f, 0, 0.6f, kWhite); });
    BoxCollider& trigger = AddTrigger(object, kZero, {2 * kButtonRadius, 0.3f, 2 * kButtonRadius});
    trigger.object.Add<TouchCue>("Sounds/Door");

    const Vec3 sign(kBank.x / 2 - 0.3f, 0, kBank.y - 0.3f);
    piece.decor.Cylinder(sign, 0.07f, 1.3f, kCream).Sides(6);
    piece.decor.Ball(sign + kUp * 1.3f, 0.22f, kSwitched).Sides(8).Glow(0.5f);
    Label& label = ui::AddWorldText(piece.root, "Countdown", sign + kUp * 2.1f, "", 0.9f, kYellow);
    const Ref<ButtonClock> clock = object.Add<ButtonClock>(button, trigger, label);

    piece.Step(kButtonSpot, Vec2(kButtonRadius));
    // Clear from the end of the opening until too little time is left. While the button is up
    // SecondsLeft() is 0, which is less than `needed`, so an unpressed button keeps the step
    // closed.
    span.LayFarBank(piece).isClear = [clock, needed, open = button.timeDelay - openingTime] {
        return clock->SecondsLeft() > needed && clock->SecondsLeft() < open;
    };
    return button;
}

/// A button that makes a bridge appear for a while.
void ButtonBridge(Piece& piece) {
    const Span span(piece);
    LayButton(piece, span, 0)._hideObj = span.AddPlanks(piece, kSwitched);
    // Lights mark where it will be.
    for (float z = 0.5f; z < span.size.y; ++z) {
        // Part of the decor and not of the bridge, so they do not vanish with it.
        piece.decor.Ball({span.size.x / 2 + 0.15f, -0.1f, kBank.y + z}, 0.11f, kSwitched).Sides(5).Glow().Mirror();
    }
}

/// A button that swings a bridge into line for a while.
void SwingBridge(Piece& piece) {
    constexpr float kSwingTime = 1, kSettleTime = 0.1f;
    const Span span(piece);
    SceneObject& bridge = span.AddPlanks(piece, kSwitched);
    // Starts across the course, a quarter turn out of line.
    bridge.transform.SetLocalEulerAngles({0, 90, 0});
    piece.decor.Cone(span.Middle() + kDown * 0.3f, 0.9f, 1.8f, kSteel, 0.2f).Turn(180, 0, 0).Sides(8);
    piece.decor.Cylinder(span.Middle() + kDown * 0.1f, 0.45f, 0.14f, kYellow).Sides(10);

    Game::PlatformAction& button = LayButton(piece, span, kSwingTime);
    AnimationSequence& swing = AddMotion(bridge);
    swing.OnEnableAction = AnimationSequence::ActionOnEnable::Restart;
    swing.OnDisableAction = AnimationSequence::ActionOnDisable::Pause;
    // The turns are relative: 90 - 90 brings the bridge into line, and the later + 90 returns it
    // to where it began, ready for the next press.
    swing.Rotate({0, -90, 0}, kSwingTime).SetEase(Ease::InOutSine);
    // The whole motion ends kSettleTime before the button comes up. With a delay of 10 seconds it
    // is 1 + 7.9 + 1 = 9.9.
    swing.Interval(button.timeDelay - 2 * kSwingTime - kSettleTime);
    swing.Rotate({0, 90, 0}, kSwingTime).SetEase(Ease::InOutSine);
    button._isRotate = true;
    button._sequence = swing;
}

/// A ghost of a bridge, which is solid for a while after anyone has passed through its arch.
void GhostBridge(Piece& piece) {
    constexpr Vec2 kArch(kBank.x - 0.4f, 4.2f);
    const Span span(piece);
    SceneObject& arch = piece.Device("Arch", kButtonSpot);
    ModelBuilder model;
    DrawArch(model, kZero, kArch, kViolet);
    model.Star({0, kArch.y, -0.3f}, 0.55f, kYellow).Glow(0.6f);
    model.Box(kZero, {kArch.x, 0.06f, 0.9f}, kViolet, 0).Glow(0.6f);
    Show(arch, model, Material::Make({}));

    auto& wall = arch.Add<Game::PlatformWall>();
    wall._objectAction = span.AddPlanks(piece, kViolet);
    arch.Add<Game::PlatformTrigger>();
    AddTrigger(arch, kZero, {kBank.x, kArch.y, 0.3f}).object.Add<TouchCue>("Sounds/Door");
    auto& spell = arch.Add<AnimationSequence>();
    // Keeps the sequence after it has run, so that the next runner through the arch can set it off
    // again.
    spell._isAutoKill = false;
    spell.Call(wall, [&wall] { wall.Action(); });
    // The bridge stays for a crossing at running speed and "spare" seconds more, so a longer span
    // stays solid for longer by itself.
    spell.Interval(span.CrossingTime() + piece.Size("spare", 2.5f));
    spell.Call(wall, [&wall] { wall.HideObject(); });

    piece.Step(kForward * 0.8f);
    // Needs no isClear, unlike the button's route: the way to the far bank leads through the arch,
    // which sets off the bridge.
    span.LayFarBank(piece);
}

constexpr Vec3 kDoor(1.9f, 2.9f, 0.2f);

/// A door that hangs on its left edge at `hinge`. A false one is boarded up at the back, where nobody sees it in time.
void AddDoor(Piece& piece, Vec3 hinge, Color color, bool opens) {
    // Offset by half the width, so that the object's origin is the hinge and a turn of the object
    // swings the door about its left edge.
    const Vec3 centre(kDoor.x / 2, kDoor.y / 2, 0);
    SceneObject& door = opens ? piece.Device("Door", hinge) : piece.root.AddChild("FalseDoor", hinge);
    ModelBuilder model;
    model.Box(centre, kDoor - Vec3(0.06f, 0.06f, 0), color, 0.06f).Sides(4);
    model.Box(centre + kDown * 0.65f, {kDoor.x - 0.7f, 0.9f, kDoor.z + 0.06f}, color.Shaded(0.8f), 0);
    model.Star(centre + Vec3(0, 0.6f, -kDoor.z / 2), 0.42f, kCream).Fine();
    model.Ball({kDoor.x - 0.25f, 1.4f, -0.18f}, 0.12f, kYellow).Sides(6).Fine();
    if (!opens) model.Box(centre + kForward * 0.15f, {kDoor.x, 0.3f, 0.1f}, kEarth, 0).Turn(0, 0, 25).Sides(4).Fine();
    Show(door, model);
    if (opens) door.layer = Layer::Trigger;
    // The trigger is the deeper, so that the door is out of the way in time.
    door.Add<BoxCollider>(kDoor + kForward * (opens ? 0.5f : 0), centre).isTrigger = opens;
    // A false door ends here, with a solid collider and nothing to open it.
    if (!opens) return;
    door.Add<Game::PlatformDoor>();
    door.Add<TouchCue>("Sounds/Door");
}

/// Walls of doors, of which one in each opens.
void Doors(Piece& piece) {
    constexpr float kPost = 0.5f, kBay = kDoor.x + kPost, kPitch = 5.5f, kLintel = 0.7f, kDoorstep = 1.5f;
    const int bays = piece.Count("doors", 3);
    // By default there are two walls, with the last door open in the first and the first door in
    // the second, so the runner has to cross the floor between them.
    const auto open = piece.json.Get("open", std::vector<int>{bays, 1});
    if (open.empty() || std::ranges::any_of(open, [&](int door) { return door < 1 || door > bays; })) {
        piece.json["open"].Fail("expected, for each wall, the number of a door, from 1 on the left");
    }
    // Three doors and two walls give 3 * 2.4 + 0.5 = 7.7 by 5.5 * 2.4 = 13.2. The walls then stand
    // at 3.85 and 9.35, with 3.85 of floor before the first and after the last.
    const Vec2 floor(kBay * static_cast<float>(bays) + kPost, kPitch * (static_cast<float>(open.size()) + 0.4f));
    piece.Floor({0, 0, floor.y / 2}, {.size = floor});
    piece.Step({0, 0, 1});

    float z = kPitch * 0.7f;
    for (const int opening : open) {
        piece.Block({0, kDoor.y, z}, {floor.x, kLintel, kPost + 0.1f});
        // One pass more than there are doors: the last sets the post that closes the wall on the
        // right, and breaks off before adding a door.
        for (int bay = 0; bay <= bays; ++bay) {
            const float left = kBay * static_cast<float>(bay) - floor.x / 2;
            piece.root.AddChild("Post", {left + kPost / 2, kDoor.y / 2, z})
                .Add<BoxCollider>(Vec3(kPost, kDoor.y, kPost));
            piece.decor.Box({left + kPost / 2, kDoor.y / 2, z}, {kPost, kDoor.y, kPost}, kCream).Sides(4);
            if (bay == bays) break;
            AddDoor(piece, {left + kPost, 0, z}, Theme::Accent(piece.NextSerial()), bay + 1 == opening);
            if (bay + 1 != opening) continue;
            // The route passes only through the door that opens, with one step before it and one
            // behind. Walls are laid from near to far, so the steps come in running order.
            for (const float along : {-kDoorstep, kDoorstep})
                piece.Step({left + kPost + kDoor.x / 2, 0, z + along}, Vec2(0.5f));
        }
        z += kPitch;
    }
    piece.Step({0, 0, floor.y - 1});
    piece.End({0, 0, floor.y});
}

}  // namespace

void RegisterSwitches() {
    PieceKind::Register("buttonBridge", ButtonBridge);
    PieceKind::Register("swingBridge", SwingBridge);
    PieceKind::Register("ghostBridge", GhostBridge);
    PieceKind::Register("doors", Doors);
}

}  // namespace content
