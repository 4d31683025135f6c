#include "content/Content.h"

#include "content/course/pieces/Pieces.h"
#include "content/effects/Effects.h"
#include "content/home/Home.h"
#include "content/models/Models.h"
#include "content/modes/deer/DeerPieces.h"
#include "content/modes/deer/DeerScene.h"
#include "content/modes/fish/FishScene.h"
#include "content/modes/fish/FishSkins.h"
#include "content/modes/frog/FrogScene.h"
#include "content/modes/goose/GooseScene.h"
#include "content/modes/monkey/MonkeyScene.h"
#include "content/modes/monkey/Temple.h"
#include "content/modes/simulator/DeerSimulatorScene.h"
#include "content/modes/spider/SpiderScene.h"
#include "content/modes/tower/TowerScene.h"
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
    RegisterTemplePieces();
    RegisterDeerPieces();
    RegisterSdkContent();
    RegisterShell();
    RegisterMiniGameThumbnails();
}

/// The order gives the build indices: the splash scene is 0 and the home scene 1.
void RegisterScenes() {
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("Home", BuildHomeScene);
    Scenes::Register("DeerSimulator", BuildDeerSimulatorScene);
    Scenes::Register("MiniGame_Zadera", BuildSpiderScene);
    Scenes::Register("MiniGame_GoosedTower", BuildTowerScene);
    Scenes::Register("MiniGame_Monkey", BuildMonkeyScene);
    Scenes::Register("MiniGame_Fish", fish::BuildScene);
    Scenes::Register("MiniGame_Goosed", BuildGooseScene);
    Scenes::Register("MiniGame_FrogJump", BuildFrogScene);
    Scenes::Register("TestScene", BuildTestScene);
    Scenes::Register("MiniGame_Deer", BuildDeerScene);
}

}  // namespace

void Register() {
    RegisterResources();
    RegisterScenes();
}

}  // namespace content
