#pragma once

#include "content/course/CourseBuilder.h"

namespace Game {
class AIWaypoint;
class EasyDadi_StageManager;
}  // namespace Game

// What the game's code needs to know of a course that has been laid.
namespace content {

/// Puts a waypoint on each of the steps from `first` up to `end` that is for bots, each linked to the next. All
/// those listed are safe to put a bot on; the links also lead through ones that only tell it when to go.
std::vector<Ref<Game::AIWaypoint>> LayWaypoints(const CourseBuilder& course, size_t first, size_t end,
                                                float smallest = 0.3f);

/// Makes the checkpoints work, gives each stage its waypoints, and lists both in a registry on the course's root.
Game::EasyDadi_StageManager& AddStageRegistry(const CourseBuilder& course);

/// Builds a balcony with a skin pickup beside the checkpoint of each stage whose entry says `"skin": true`. Call it
/// before `Finish`.
void AddSkinPickups(const CourseBuilder& course);

}  // namespace content
