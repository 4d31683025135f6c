#pragma once

#include "content/Content.h"

namespace content {

/// The template of the ads-break screen, the rating popup and the no-internet popup, which outlast every scene.
inline constexpr const char* kSdkScreens = "Sdk/Screens";

/// Registers the house adverts, the studios' logos and the SDK's screens.
void RegisterSdkContent();
void BuildSplashScene();
/// The SDK's developer harness, with the leaderboard channel. It starts the SDK when nothing has yet.
void BuildTestScene();

}  // namespace content
