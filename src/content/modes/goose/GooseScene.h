#pragma once

namespace content {

/// "MiniGame_Goosed": the goose course, up over a farmyard to the top of its windmill.
void BuildGooseScene();

}  // namespace content
