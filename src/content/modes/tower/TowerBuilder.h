#pragma once

#include "content/course/CourseBuilder.h"
#include "content/modes/tower/TowerTheme.h"
#include "engine/scene/Template.h"

namespace Game {
class TowerOfHell_Floor_Manager;
}

namespace content {

/// Winds the pieces of the course kit up the inside of the tower, turning left. Each piece is a chord of one circle,
/// from a round landing to the next; every floor ends on a checkpoint. docs/courses.md describes the format.
class TowerBuilder {
public:
    explicit TowerBuilder(SceneObject& root);

    /// Lays the whole tower, with its checkpoint list, its waypoint graph and its `Route`.
    void Build(const JsonAsset& tower);

    /// The way that the course leads on from a landing at `position`, in degrees.
    static float HeadingAt(Vec3 position);

private:
    struct Landing {
        Ref<SceneObject> object;
        float radius = 0;
    };

    void LayFloor(const JsonAsset& entry, const std::optional<JsonAsset>& toSummit);
    /// Lays a piece from the last landing along +z, under an object that can be turned about that landing.
    SceneObject& LayStraight(const JsonAsset& entry, SceneObject& floor);
    void LayChord(const JsonAsset& entry, SceneObject& floor, float nextRadius);
    void LayToSummit(const JsonAsset& entry, SceneObject& floor);
    /// Turns a piece, and the landing that it starts on, to that heading.
    void Aim(SceneObject& span, float heading) const;
    void AddLanding(SceneObject& floor, Vec3 centre, float radius);
    void MakeCheckpoint(bool isSummit);
    /// The ring and flag of the last landing; number 0 is the start.
    void AddMarks(int number, bool isSummit) const;
    void AddSkinPerch() const;
    void AddStorey(SceneObject& floor, float base, float top, int style);
    void AddWaypoints() const;

    TowerTheme _theme;
    CourseBuilder _course;
    Game::TowerOfHell_Floor_Manager& _registry;
    Template _storey;
    /// The last one laid.
    Landing _landing;
};

}  // namespace content
