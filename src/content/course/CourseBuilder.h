#pragma once

#include <deque>
#include <vector>

#include "content/course/Piece.h"

namespace content {

/// A checkpoint and the way from it to the next.
struct Stage {
    /// Holds the checkpoint and the stage's pieces.
    SceneObject& root;
    /// On the checkpoint's floor, facing the way on. It has the floor's collider; the mode adds its own component.
    SceneObject& checkpoint;
    /// A child of `checkpoint`.
    SceneObject& trigger;
    /// The stage's entry in the course.
    JsonAsset json;
    /// Its steps in the route, the checkpoint's own first.
    size_t firstStep;
    size_t endStep;
};

/// Lays a course from its JSON, each piece where the one before ended. docs/courses.md describes the format.
class CourseBuilder {
public:
    static constexpr float kCheckpointRadius = 4.2f;

    struct Cursor {
        Vec3 position;
        float heading = 0;
    };

    CourseBuilder(SceneObject& courseRoot, const Theme& courseTheme) : root(courseRoot), theme(courseTheme) {}

    /// Lays every entry of "stages". The first checkpoint is centred on the cursor; the last stage is the finish, and
    /// needs no pieces.
    void LayStages(const JsonAsset& course);
    /// Lays one piece under `parent`.
    void Lay(const JsonAsset& entry, SceneObject& parent);
    RouteStep& AddStep(Transform& spot, Vec2 size);
    /// Gives `root` its `Route` and merges each stage's still meshes. Call it last.
    Route& Finish();

    /// Where every step lies, for scenery to keep clear of.
    [[nodiscard]] std::vector<Vec3> Footprint() const;

    SceneObject& root;
    const Theme& theme;
    Cursor cursor;
    /// For an entry that gives no "gap".
    float usualGap = 1.2f;
    std::vector<Stage> stages;
    std::deque<RouteStep> steps;

private:
    friend class Piece;

    /// Moves the cursor by the entry's "gap", "rise" and "side".
    void Approach(const JsonAsset& entry);
    void BeginStage(const JsonAsset& entry, bool isFinish);

    int _serial = 0;
};

}  // namespace content
