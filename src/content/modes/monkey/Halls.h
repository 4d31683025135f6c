#pragma once

#include "content/course/CourseBuilder.h"

namespace content {

/// Between the side walls of the temple.
inline constexpr float kHallWidth = 15;

/// Builds the hall of one stage of a straight course: a gate just behind its checkpoint, and walls from there to the
/// next stage's gate. The last stage's is the treasure vault. Returns the black plane that closes the gate.
SceneObject& BuildHall(const CourseBuilder& course, size_t stageIndex);

}  // namespace content
