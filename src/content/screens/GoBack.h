#pragma once

#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"
#include "content/screens/Hud.h"

// What the frog course, the goose course and the tower add to the playing screen.
namespace content {

/// The closed go-back popup, made the one that the playing screen opens.
Game::PopupGoBack& AddGoBackPopup(const Hud& hud);
/// The hidden `txtGoBack` of a `CountdownScreen`.
Label& AddGoBackCountdown(const Hud& hud);

}  // namespace content
