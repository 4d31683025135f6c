#pragma once

namespace content {

/// "MiniGame_Deer": the course for two bodies, up a river in an autumn forest.
void BuildDeerScene();

}  // namespace content
