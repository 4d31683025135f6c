#pragma once

namespace content {

/// "MiniGame_Monkey": the monkey course through a dark temple.
void BuildMonkeyScene();

}  // namespace content
