/*
 * Draws the checkpoint and finish signs into a model that the caller owns and shows afterwards.
 * At() sets the origin for the shapes that follow, so each function sets it first, and those that
 * move it put it back. Texts and the PlatformWin component are not part of the model and go
 * straight under the checkpoint as objects.
 */
#include "content/course/Landmarks.h"

#include "Scripts/Logic/Platform/Platform.h"
#include "content/course/Theme.h"
#include "engine/ui/Widgets.h"

namespace content {

using namespace palette;

void MarkCheckpoint(SceneObject& checkpoint, ModelBuilder& model, int index, float turn, std::optional<Color> ring) {
    model.At();
    // The discs rise to 0.03 and 0.05 and the arrow lies at 0.06, so none shares a surface with
    // another. The white one shows as a rim 0.4 wide.
    model.Cylinder(kZero, 2.3f, 0.03f, kWhite).Sides(28);
    model.Cylinder(kZero, 1.9f, 0.05f, ring.value_or(Theme::Accent(index))).Sides(28);
    model.Cushion({0, 0.06f, 0.1f}, {{0, 1.1f}, {0.95f, -0.6f}, {0, -0.2f}, {-0.95f, -0.6f}}, 0.02f, kWhite)
        .Turn(90, 0, 0);

    constexpr float kPoleHeight = 3.6f;
    const float side = turn > 0 ? -1 : 1;
    const Vec3 foot(side * 3.1f, 0, 1.5f);
    model.Cone(foot, 0.3f, 0.25f, kCream, 0.16f).Sides(8);
    model.Cylinder(foot, 0.07f, kPoleHeight, kWhite).Sides(6);
    model.Ball(foot + kUp * kPoleHeight, 0.18f, kYellow).Sides(8);
    // The cloth's half-width of 0.72 brings its inner edge within 0.03 of the pole's axis, inside
    // the pole's 0.07 radius, so no gap shows.
    const Vec3 cloth = foot + Vec3(side * 0.75f, kPoleHeight - 0.75f, 0);
    model.Cushion(cloth, {{-0.72f, -0.48f}, {-0.72f, 0.48f}, {0.72f, 0.48f}, {0.72f, -0.48f}}, 0.1f, kCoral)
        .Sway(0.05f);
    if (index > 0) ui::AddWorldText(checkpoint, "Number", cloth, std::to_string(index), 0.7f);
}

void MarkFinish(SceneObject& checkpoint, ModelBuilder& model) {
    // Ten tiles of 0.64 make 6.4, exactly twice the half-span; change these together with the
    // column count.
    constexpr float kHalfSpan = 3.2f, kHeight = 5, kTile = 0.64f;
    model.At({0, 0, -0.5f});
    model.Cylinder({kHalfSpan, 0, 0}, 0.22f, kHeight + kTile, kYellow, 0.08f).Mirror();
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 2; ++row) {
            const Vec3 centre(-kHalfSpan + kTile * (static_cast<float>(column) + 0.5f),
                              kHeight - kTile * static_cast<float>(row), 0);
            model.Box(centre, {kTile, kTile, 0.2f}, (column + row) % 2 == 0 ? kWhite : kInk, 0.03f).Sides(4);
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Each balloon is a quarter turn round and 0.3 higher than the last, which makes a rising
        // spiral.
        const Vec3 offset = Euler(0, 90.0f * static_cast<float>(i), 0) * Vec3(0.5f, 0.3f * static_cast<float>(i), 0);
        model.Ellipsoid(Vec3(kHalfSpan, kHeight + 1.1f, 0) + offset, {0.45f, 0.55f, 0.45f}, Theme::Accent(i))
            .Sway(0.15f)
            .Mirror();
    }
    model.At();
    SceneObject& arch = checkpoint.AddChild("FinishArch").Add<Game::PlatformWin>().object;
    // The arch object stands at the checkpoint's origin, so the text repeats the model's shift of
    // -0.5.
    ui::AddWorldText(arch, "Finish", {0, kHeight - 1.6f, -0.5f}, "FINISH", 1.1f, kYellow);
}

void DrawTrophy(ModelBuilder& model) {
    // The base reaches 3.1 + 0.8 = 3.9 m out, still on the 4.2 m floor.
    model.At({0, 0, 3.1f});
    const Color gold = Color::Hex(0xFFC21F);
    model.Cylinder(kZero, 0.8f, 0.6f, kViolet, 0.1f);
    model
        .Lathe(kUp * 0.6f, {{0, 0}, {0.5f, 0}, {0.14f, 0.25f}, {0.14f, 0.6f}, {0.6f, 1}, {0.75f, 1.7f}, {0, 1.6f}},
               gold)
        .Glow(0.3f);
    model.Torus({0.75f, 1.85f, 0}, 0.3f, 0.07f, gold).Turn(90, 0, 0).Mirror();
    model.At();
}

}  // namespace content
