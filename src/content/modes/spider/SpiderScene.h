#pragma once

namespace content {

/// "MiniGame_Zadera": the spider course among floating islands.
void BuildSpiderScene();

}  // namespace content
