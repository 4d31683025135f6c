/*
 * Adds the shapes that creatures share to a ModelBuilder. Apart from AddEyes, the helpers draw on
 * whichever joint and surface the caller has selected, so they depend on the calls before them.
 */
#include "content/models/Features.h"

namespace content {

Shape& AddOval(ModelBuilder& model, const Oval& oval) {
    return model.Ellipsoid(oval.centre, oval.radii, kShade).Gradient(kWhite);
}

void AddEyes(Creature& creature, Vec3 centre, float radius, float outward) {
    ModelBuilder& m = creature.model;
    // The pivot lies midway between the eyes, at x = 0, so that both turn about one point.
    creature.pivots.eyes = {0, centre.y, centre.z};
    m.On(kEyes).Using(kPlain);
    Shape& eye = m.Ellipsoid(centre, Vec3(0.95f, 1.1f, 0.7f) * radius, kWhite).Turn(0, outward, 0);
    eye.Sides(11).Glow(0.45f).Mirror();
    Shape& pupil = m.Spot(eye, {-0.14f, 0, 1}, {37, 39}, palette::kInk).Sides(12);
    m.Spot(pupil, {0.06f, 0.3f, 1}, {13, 12}, kWhite).Sides(7).Glow().Fine();
    m.On(kHead);
}

void AddSmile(ModelBuilder& model, const Oval& face, float pitch, float width, float thickness) {
    std::vector<Vec3> points;
    for (const float t : {-1.0f, -0.7f, -0.36f, 0.0f, 0.36f, 0.7f, 1.0f}) {
        // The corners rise with the square of t: with a pitch of -14 and a width of 40, the middle
        // is at -14 degrees and the ends are at 0.
        points.push_back(face.At(t * width, pitch + t * t * (8 + width * 0.15f)));
    }
    model.Tube(points, thickness, thickness, Color::Hex(0x5A2440)).Sides(4).Fine();
}

void AddCheeks(ModelBuilder& model, Shape& head, Vec3 direction, float degrees) {
    model.Spot(head, direction, {degrees, degrees * 0.8f}, kBlush).Mirror().Fine();
}

std::vector<Vec3> Arc(Vec3 from, Vec3 pull, Vec3 to, int steps) {
    std::vector<Vec3> points;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        points.push_back(Lerp(Lerp(from, pull, t), Lerp(pull, to, t), t));
    }
    return points;
}

}  // namespace content
