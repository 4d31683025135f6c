/*
 * Gathers the registration of the game's content in one call, resources first and scenes second.
 * Scenes are handed over as a name and a function that builds them, so registering runs none of
 * the builders.
 */
#include "content/Content.h"

#include "content/course/pieces/Pieces.h"
#include "content/effects/Effects.h"
#include "content/home/Home.h"
#include "content/models/Models.h"
#include "content/modes/Modes.h"
#include "content/modes/fish/FishSkins.h"
#include "content/screens/Shell.h"
#include "content/sdk/SdkContent.h"
#include "content/sounds/Sounds.h"
#include "engine/scene/Scenes.h"

namespace content {
namespace {

void RegisterResources() {
    RegisterModels();
    fish::RegisterSkins();
    RegisterEffects();
    RegisterSounds();
    RegisterPieces();
    RegisterFrogPieces();
    RegisterGoosePieces();
    RegisterDeerPieces();
    RegisterMonkeyPieces();
    RegisterSdkContent();
    RegisterShell();
    RegisterMiniGameThumbnails();
}

/// The order gives the build indices: the splash scene is 0 and the home scene 1.
void RegisterScenes() {
    // `Boot` opens the first of these when no scene is named, and --scene takes these names. A
    // scene inserted between others would shift the build indices after it, while one added at the
    // end leaves them alone.
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("Home", BuildHomeScene);
    Scenes::Register("DeerSimulator", BuildDeerSimulatorScene);
    Scenes::Register("MiniGame_Zadera", BuildSpiderScene);
    Scenes::Register("MiniGame_GoosedTower", BuildTowerScene);
    Scenes::Register("MiniGame_Monkey", BuildMonkeyScene);
    Scenes::Register("MiniGame_Fish", BuildFishScene);
    Scenes::Register("MiniGame_Goosed", BuildGooseScene);
    Scenes::Register("MiniGame_FrogJump", BuildFrogScene);
    Scenes::Register("TestScene", BuildTestScene);
    Scenes::Register("MiniGame_Deer", BuildDeerScene);
}

}  // namespace

// Needs a running app, and has to come before the first `Scenes::Load`, as in `Boot`.
void Register() {
    RegisterResources();
    RegisterScenes();
}

}  // namespace content
