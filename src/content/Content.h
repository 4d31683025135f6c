#pragma once

namespace engine {}

/// What an editor would hold: models, sounds, screens, the course kit, templates and scenes.
namespace content {
using namespace engine;

/// Tells the running app of every shipped resource and scene. Nothing is built until it is asked for.
void Register();

}  // namespace content
