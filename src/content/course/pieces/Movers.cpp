// Floors that carry their riders.
#include "Scripts/Logic/Platform/PlatformTrigger.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "content/course/pieces/Timing.h"

namespace content {
namespace {

using namespace palette;

constexpr Vec2 kDock(3.2f, 2.6f);
constexpr float kDockGap = 0.25f;
/// How far from a dock's edge one waits for a deck, and steps off it.
constexpr float kBerth = 0.7f;
constexpr float kRest = 1.1f;

/// Lays decks between docks, one after the other.
class Line {
public:
    explicit Line(Piece& piece) : _piece(piece), _size(piece.Size("size", 2.8f)) {
        piece.Floor({0, 0, kDock.y / 2}, {.size = kDock});
    }

    /// A deck at the last dock, and a new dock where `travel` takes it.
    SceneObject& AddDeck(Vec3 travel, Color color) {
        constexpr Vec2 kSpot(0.5f);
        constexpr float kSlack = 0.55f;
        const float reach = kBerth + kDockGap + _size / 2 + kSlack;
        const Vec3 start = _edge + kForward * (kDockGap + _size / 2);
        SceneObject& deck = _piece.Device("Deck", start);
        ModelBuilder model;
        DrawDeck(model, Vec2(_size), Yaw(travel), color);
        Show(deck, model);
        MakeSolid(deck, {.size = Vec2(_size), .thickness = kDeckThickness});
        DrawTrack(start, travel);

        _piece.Step(_edge - kForward * kBerth, kSpot);
        _piece.Step(deck, kSpot).waitWithin = reach;
        const Vec3 dock = start + travel + kForward * (_size / 2 + kDockGap);
        const Slab floor{.size = kDock};
        _piece.Floor(dock + kForward * kDock.y / 2.0f, floor);
        if (travel.y > floor.thickness) AddWall(dock + kDown * floor.thickness, travel.y - floor.thickness);
        _piece.Step(dock + kForward * kBerth, kSpot).waitWithin = reach;
        _edge = dock + kForward * kDock.y;
        _piece.End(_edge);
        return deck;
    }

    [[nodiscard]] float DeckSize() const { return _size; }

private:
    /// Fills the space under a dock that a deck climbs to, from `underside`, the near edge of the dock's floor, to
    /// below the deck's lowest place. Whoever is knocked or runs off the front of a low deck meets a wall instead of
    /// passing under the dock.
    void AddWall(Vec3 underside, float height) {
        constexpr float kBelowDeck = 1.2f;
        const float tall = height + kDeckThickness + kBelowDeck;
        _piece.Block(underside + Vec3(0, -tall, kDock.y / 2), {kDock.x, tall, kDock.y});
    }

    /// Rails that show where a deck goes: under its path, or beside it when it climbs.
    void DrawTrack(Vec3 start, Vec3 travel) {
        const bool isUpright = Length(Flat(travel)) < 1;
        const Vec3 across = isUpright ? kRight * (_size / 2 + 0.15f) : Normalized(Cross(kUp, travel)) * _size * 0.4f;
        const Vec3 overrun = Normalized(travel) * (isUpright ? 0.9f : _size * 0.4f);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 from = start + across * side + kDown * (isUpright ? 0 : kDeckThickness + 0.08f);
            _piece.decor.Limb(from - overrun, from + travel + overrun, 0.07f, 0.07f, kCream).Sides(5);
            for (const Vec3 end : {from - overrun, from + travel + overrun})
                _piece.decor.Ball(end, 0.17f, kYellow).Sides(6);
        }
    }

    Piece& _piece;
    float _size;
    /// The far edge of the last dock.
    Vec3 _edge = kForward * kDock.y;
};

void LayShuttles(Piece& piece, const std::function<Vec3(int index)>& travelOf) {
    const int count = piece.Count("count", 1);
    const float speed = piece.Size("speed", 2.2f);
    Line line(piece);
    for (int i = 0; i < count; ++i) {
        const Vec3 travel = travelOf(i);
        Shuttle::AddTo(
            line.AddDeck(travel, kSteel),
            {.move = travel, .seconds = Length(travel) / speed, .rest = kRest, .lag = 0.6f * static_cast<float>(i)});
    }
}

/// Decks that slide along the course, or across it to alternate sides.
void Sliders(Piece& piece) {
    const float travel = piece.Size("travel", 5);
    const bool across = piece.json.Get("across", false);
    const float first = piece.json.Get("left", false) ? -1.0f : 1.0f;
    LayShuttles(piece, [=](int i) { return (across ? kRight * first * Alternate(i) : kForward) * travel; });
}

void Lifts(Piece& piece) {
    const float height = piece.Size("height", 4);
    LayShuttles(piece, [=](int) { return kUp * height; });
}

/// A deck that waits for a passenger, makes one trip and comes back.
void Ferry(Piece& piece) {
    constexpr float kBoardingTime = 0.8f, kLandingTime = 1.6f, kReturnHaste = 2;
    const Vec3 travel(0, piece.json.Get("climb", 0.0f), piece.Size("travel", 8));
    const float seconds = Length(travel) / piece.Size("speed", 3);
    Line line(piece);
    SceneObject& deck = line.AddDeck(travel, kSwitched.Shaded(0.8f));
    deck.Add<Game::PlatformTrigger>();
    BoxCollider& trigger = AddTrigger(deck, kZero, {line.DeckSize() - 0.8f, 0.4f, line.DeckSize() - 1.4f});
    trigger.object.Add<TouchCue>("Sounds/Door");

    // The trigger is off during the trip: a second passenger would restart it, and fetch the deck back at once.
    Ostrel::AnimationSequence& trip = AddMotion(deck);
    trip.OnEnableAction = Ostrel::AnimationSequence::ActionOnEnable::Complete;
    trip.Interval(kBoardingTime);
    trip.Call(trigger, [&trigger] { trigger.SetEnabled(false); });
    trip.Move(travel, seconds).SetEase(Ease::InOutSine);
    trip.Interval(kLandingTime);
    trip.Move(-travel, seconds / kReturnHaste).SetEase(Ease::InOutSine);
    trip.Call(trigger, [&trigger] { trigger.SetEnabled(true); });
}

/// Discs that turn in alternate directions.
void Turntables(Piece& piece) {
    const int count = piece.Count("count", 2);
    const float size = piece.Size("size", 4.6f), radius = size / 2;
    const float speed = piece.Size("speed", 40);
    const float spacing = piece.json.Get("spacing", 0.8f);
    Vec3 centre(0, 0, radius);
    for (int i = 0; i < count; ++i) {
        if (i > 0) centre.z += size + spacing;
        SceneObject& disc = piece.Device("Turntable", centre);
        ModelBuilder model;
        model.Cylinder(kDown * kDeckThickness, radius, kDeckThickness, kCream.Shaded(0.8f), 0.12f)
            .Gradient(kWhite)
            .Sides(20);
        model.Cylinder(kZero, radius - 0.2f, 0.02f, kSteel).Sides(20);
        model.Cylinder(kZero, radius * 0.2f, 0.04f, kYellow).Sides(10);
        model.Cone(kDown * kDeckThickness, radius * 0.7f, radius * 0.5f, kSteel.Shaded(0.8f), 0.2f)
            .Turn(180, 0, 0)
            .Sides(8);
        DrawChevron(model, {0, 0.04f, radius * 0.6f}, 90 * Alternate(i), radius * 0.35f, kYellow).Around(5);
        Show(disc, model);
        MakeSolid(disc, {.size = Vec2(size), .thickness = kDeckThickness, .round = true});
        AddMotion(disc).Loop().Rotate(kUp * 360.0f * Alternate(i), 360 / speed);
        piece.Step(centre);
    }
    piece.End(centre + kForward * radius);
}

void DrawCog(ModelBuilder& model, float radius, float turning) {
    constexpr float kTooth = 0.5f;
    const Color brass = Color::Hex(0xFFC94A);
    const int teeth = static_cast<int>(radius * 6);
    model.Cylinder(kDown * kDeckThickness, radius - kTooth / 2, kDeckThickness, brass.Shaded(0.7f), 0.08f)
        .Gradient(brass)
        .Sides(18);
    model.Box({0, -kDeckThickness / 2 - 0.01f, radius - kTooth / 3}, {kTooth, kDeckThickness, kTooth}, brass, 0)
        .Around(teeth);
    model.Cylinder(kZero, radius * 0.68f, 0.03f, kSteel).Sides(18);
    model.Cylinder(kDown * 1.5f, 0.3f, 1.56f, kCream).Sides(6);
    DrawChevron(model, {0, 0.05f, radius * 0.42f}, 90 * turning, radius * 0.28f, kYellow).Around(4);
}

/// Cogwheels that turn against each other, each above the one before.
void Cogs(Piece& piece) {
    const int count = piece.Count("count", 3);
    const Slab wheel{.size = Vec2(piece.Size("size", 3.8f)), .thickness = kDeckThickness, .round = true};
    const Vec3 pitch(0, piece.json.Get("climb", 0.9f), wheel.size.x + piece.json.Get("spacing", 0.5f));
    const float secondsATurn = 360 / piece.Size("speed", 35);
    for (int i = 0; i < count; ++i) {
        const Vec3 axle = kForward * wheel.size.x / 2.0f + pitch * static_cast<float>(i);
        ModelBuilder model;
        DrawCog(model, wheel.size.x / 2, Alternate(i));
        SceneObject& cog = piece.Device("Cog", axle);
        Show(cog, model);
        MakeSolid(cog, wheel);
        AddMotion(cog).Loop().Rotate(kUp * 360.0f * Alternate(i), secondsATurn);
        piece.Step(axle);
        piece.End(axle + kForward * wheel.size.x / 2.0f);
    }
}

}  // namespace

void RegisterMovers() {
    PieceKind::Register("sliders", Sliders);
    PieceKind::Register("lifts", Lifts);
    PieceKind::Register("ferry", Ferry);
    PieceKind::Register("turntables", Turntables);
    PieceKind::Register("cogs", Cogs);
}

}  // namespace content
