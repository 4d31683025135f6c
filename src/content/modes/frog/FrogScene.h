#pragma once

namespace content {

/// "MiniGame_FrogJump".
void BuildFrogScene();

}  // namespace content
