#pragma once

#include <functional>

namespace support {

/// Runs `body` in a child process for which file modes hold: as the user nobody when this process is root, which
/// passes over them, and as this user otherwise. The child's failures are reported as usual, and fail the test. A child
/// that cannot give up root fails it too.
void AsUnprivileged(const std::function<void()>& body);

}  // namespace support
