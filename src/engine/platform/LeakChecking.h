#pragma once

namespace engine {

/// In a sanitizer build, keeps the graphics driver loaded to the end of the process. Unloaded, it would take with it
/// the only pointers to what it allocated once, and that would be reported as a leak of ours.
void KeepGraphicsDriverLoaded();

}  // namespace engine
