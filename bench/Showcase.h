#pragma once

namespace bench {

/// Fills the running app with a busy frame of a course: islands, scenery, water, 21 walking spiders, particles, a
/// camera, and as much overlay as the controls cover.
void BuildShowcase();

}  // namespace bench
