// Floors that give way.
#include "Scripts/Logic/Platform/PlatformBreakable.h"
#include "Scripts/Logic/Platform/PlatformFade.h"
#include "Scripts/Logic/Platform/PlatformGlass.h"
#include "content/course/pieces/Devices.h"
#include "content/course/pieces/Pieces.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"

namespace content {
namespace {

using namespace palette;

/// A cloud with a flat top, violet so that it stands out from those of the sky.
void DrawCloud(ModelBuilder& model, const Slab& slab) {
    const Color lilac = Color::Hex(0xCDB0FF);
    // Half of the x size serves for z too, so the slab has to be square, as the one that Fading
    // passes is.
    const float half = slab.size.x / 2;
    model.Box(kDown * slab.thickness / 2.0f, {slab.size.x, slab.thickness, slab.size.y}, kViolet, 0.2f)
        .Gradient(lilac)
        .Sides(4)
        .Glow(0.3f);
    // One puff is placed at a corner, 0.3 in from both edges, and Around(4) repeats it at the
    // other three.
    model.Ellipsoid({half - 0.3f, -0.3f, half - 0.3f}, {0.55f, 0.38f, 0.55f}, kViolet)
        .Gradient(lilac)
        .Sides(6)
        .Glow(0.3f)
        .Around(4);
    model.Ellipsoid({0, -0.36f, half - 0.2f}, {half * 0.55f, 0.36f, 0.45f}, kViolet)
        .Gradient(lilac)
        .Sides(6)
        .Glow(0.3f)
        .Around(4);
    model.Box({0, 0.01f, half * 0.5f}, {half * 0.3f, 0.02f, 0.12f}, kWhite, 0).Around(8).Fine();
}

/// Tiles that fade once they are touched.
void Fading(Piece& piece) {
    constexpr Vec2 kLanding(3.2f, 3);
    const int count = piece.Count("count", 4);
    const Slab slab{.size = Vec2(piece.Size("size", 2.6f)), .thickness = 0.45f};
    // From the middle of one tile to that of the next: with the defaults 2.6 + 0.9 = 3.5 along the
    // way.
    const Vec3 pitch(0, piece.json.Get("climb", 0.0f), slab.size.y + piece.json.Get("spacing", 0.9f));
    const float zigzag = piece.json.Get("zigzag", 0.0f);
    const float seconds = piece.Size("seconds", 1.3f);
    piece.root.Add<Game::PlatformGroup>();
    Landing(piece, kZero, kLanding);

    ModelBuilder model;
    DrawCloud(model, slab);
    const auto material = Material::Make({});
    std::vector<Ref<Game::PlatformFade>> tiles;
    // The first round of the loop sets this and the code after it dereferences it, so there has to
    // be at least one tile. The step it points at must also stay where it is while the later ones
    // are added.
    RouteStep* first = nullptr;
    // Flat leaves out the climb, so the first tile is level with the landing. With the defaults it
    // is centred at 3 - 1.3 + 3.5 = 5.2, which puts its near edge at 3.9, one gap of 0.9 past the
    // landing.
    Vec3 top = kForward * (kLanding.y - slab.size.y / 2) + Flat(pitch);
    for (int i = 0; i < count; ++i, top += pitch) {
        // The zigzag goes into the tile's own position and not into `top`, so the row keeps to its
        // middle line and the last landing is centred.
        SceneObject& tile = piece.Device("Tile", top + kRight * zigzag * Alternate(i));
        Show(tile, model, material);
        MakeSolid(tile, slab);
        tiles.emplace_back(tile.Add<Game::PlatformFade>())->_fadeDuration = seconds;
        // A bot pauses on every step that it visits.
        RouteStep& step = piece.Step(tile.transform.LocalPosition(), slab.size);
        step.forBots = false;
        if (i == 0) first = &step;
    }
    // The first step is clear while all the tiles are whole, so one faded tile anywhere in the row
    // closes it. The list is captured by value because the step keeps this function after Fading
    // has returned.
    first->isClear = [tiles] { return std::ranges::all_of(tiles, [](const auto& tile) { return tile->IsWhole(); }); };
    // The loop leaves `top` one pitch past the last tile, so the landing comes after one more gap
    // and one more climb. Four default tiles end at 17 and the landing begins at 19.2 - 1.3 =
    // 17.9.
    LastLanding(piece, top - kForward * slab.size.y / 2.0f, kLanding);
}

/// Of a pane whose side is 1. Its top is on its -z side.
constexpr float kPaneThickness = 0.06f;

std::shared_ptr<Mesh> PaneMesh(bool isCracked) {
    ModelBuilder model;
    // Pushed back by half its thickness, so that the face on the -z side lies exactly at z = 0,
    // the holder's origin.
    model.Box(kForward * kPaneThickness / 2.0f, {1, 1, kPaneThickness}, kWhite, 0);
    // What follows goes to the second material. Pane lists the glass first and the one for the
    // lines second, and the two orders have to agree.
    model.Using(1);
    // A thin bar centred between the two points and turned about z to join them: from (-0.4, 0.22)
    // to (-0.22, 0.4) it is 0.25 long and turned by 45 degrees. It spans -0.006 to -0.002 in z,
    // just clear of the glass, so that the two don't flicker through each other.
    const auto line = [&](Vec2 from, Vec2 to, float width, Color color) {
        const Vec2 way = to - from;
        model.Box({(from + to) / 2.0f, -0.004f}, {Length(way), width, 0.004f}, color, 0)
            .Turn(0, 0, Degrees(std::atan2(way.y, way.x)))
            .Sides(4)
            .Glow(0.6f);
    };
    if (isCracked) {
        constexpr Vec2 kFlaw(0.08f, -0.05f);
        for (const Vec2 end : {Vec2(-0.36f, 0.2f), Vec2(0.16f, 0.38f), Vec2(0.4f, -0.16f), Vec2(-0.14f, -0.38f)}) {
            // The bend is the midpoint moved sideways, at right angles to `end`. For the end
            // (-0.36, 0.2) the midpoint (-0.14, 0.075) moves by (0.032, 0.058).
            const Vec2 kink = (kFlaw + end) / 2.0f + Vec2(end.y, -end.x) * 0.16f;
            line(kFlaw, kink, 0.04f, kInk);
            line(kink, end, 0.026f, kInk);
        }
    } else {
        line({-0.4f, 0.22f}, {-0.22f, 0.4f}, 0.04f, kWhite);
    }
    return model.Build();
}

/// A pane that asks its holder for a new one a while after it has broken.
Template Pane(bool isCracked) {
    const auto glass = Material::Make({.color = Color::Hex(0x5CD6FF, 0.65f), .gloss = 0.9f, .rim = 0.8f});
    // The mesh and the glass are made once, here, and captured, so the panes made from one
    // template share them.
    return {"Pane", [glass, mesh = PaneMesh(isCracked)](SceneObject& root) {
                MeshRenderer& renderer = root.Add<MeshRenderer>(mesh);
                renderer.materials = {glass, Material::Make({})};
                renderer.castShadows = false;
                root.Add<BoxCollider>(Vec3(1, 1, kPaneThickness), kForward * kPaneThickness / 2.0f);

                const auto sound = Sound("Sounds/Glass");
                AudioSource& source = root.Add<AudioSource>();
                source.spatialBlend = 1;
                source.minDistance = sound->Distance.x;
                source.maxDistance = sound->Distance.y;

                auto& pane = root.Add<Game::PlatformBreakable>();
                pane.layer = Layer::Debris;
                pane.partsX = pane.partsY = 3;
                pane.preCalculate = pane.useCollision = false;
                pane.destroySplintersTime = 2;
                pane.breakingSound = sound->Clip;
                // The volume is worked out at the moment of breaking, so a change to the sound
                // settings since the pane was made is heeded.
                pane.onBreak.Add(pane, [&root, &source, sound] {
                    source.volume = sound->VolumeScale * Ostrel::AudioManager::VolumeSound().Value() *
                                    Ostrel::AudioManager::VolumeMaster().Value();
                    Game::PlatformGlass& holder = *root.GetInParent<Game::PlatformGlass>();
                    // The timer is given the holder and captures nothing else, so it doesn't
                    // depend on the pane that has just broken.
                    After(holder, holder._respawnDelay, [&holder] { holder.GenerateBreakable(); });
                });
            }};
}

/// Rows of two panes, of which the cracked one breaks.
void Glass(Piece& piece) {
    constexpr float kLanding = 2.4f, kMullion = 0.3f;
    const std::string safeSides = piece.json.Get("safe", "LRRL");
    // Emptiness needs its own test, since find_first_not_of finds nothing wrong with an empty
    // string. Lower case letters are refused too.
    if (safeSides.empty() || safeSides.find_first_not_of("LR") != std::string::npos) {
        piece.json["safe"].Fail("expected an L or an R for each row");
    }
    const float size = piece.Size("size", 2.4f);
    const float spacing = piece.json.Get("spacing", 0.5f);
    const Vec2 landing(2 * size + kMullion, kLanding);
    const Template sound = Pane(false), cracked = Pane(true);
    Landing(piece, kZero, landing);

    // The near edge of the current row. The loop moves it on by a pane and a gap.
    float z = kLanding + spacing;
    for (const char safeSide : safeSides) {
        for (const char side : {'L', 'R'}) {
            // With the defaults the panes are centred at x = -1.35 and 1.35, which leaves the
            // mullion's 0.3 between them.
            const Vec3 top((side == 'L' ? -0.5f : 0.5f) * (size + kMullion), 0, z + size / 2);
            SceneObject& holder = piece.Device("Glass", top);
            // The quarter turn lays the pane flat with its -z side up. The scale applies to the
            // thickness as well: at 2.4 a pane is 0.144 thick.
            holder.transform.SetLocalEulerAngles({90, 0, 0}).SetLocalScale(Vec3(size));
            auto& glass = holder.Add<Game::PlatformGlass>();
            glass._isBreakable = side != safeSide;
            glass._prefab = glass._isBreakable ? cracked : sound;
            piece.decor.At(top).Box({0, -0.07f, size / 2}, {size + 0.12f, 0.18f, 0.12f}, kWhite, 0).Around(4);
            // Just the pane that holds gets a step, so the route runs over one pane in each row.
            if (side == safeSide) piece.Step(top, Vec2(size / 3));
        }
        z += size + spacing;
    }
    // By now `z` is where the last landing begins. The rail reaches half a unit past both ends of
    // the gap: with four default rows `z` is 14.5 and the rail runs from 1.9 to 15.
    piece.decor.At()
        .Box({landing.x / 2 + 0.12f, -0.2f, (kLanding + z) / 2}, {0.16f, 0.3f, z - kLanding + 1}, kBlue, 0)
        .Sides(4)
        .Mirror();
    LastLanding(piece, {0, 0, z}, landing);
}

}  // namespace

void RegisterFragile() {
    PieceKind::Register("fading", Fading);
    PieceKind::Register("glass", Glass);
}

}  // namespace content
