/*
 * Checks the camera from outside: its flights, the single rig, and the helpers that depend on its
 * pose. A flight takes the camera away from the rig and hides the player's screen, and both must
 * be back afterwards, so the tests sample before, during and after it.
 */
#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Camera/CameraDepthTextureMode.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/UI/Tutorial.h"
#include "content/characters/CameraRig.h"
#include "support/Playground.h"

namespace {

using namespace Game;
using support::Near;
using support::Playground;

TEST(CameraFlight, HidesTheScreenForItsLengthAndHandsBackToTheRig) {
    Playground game;
    game.Open(Mode::Other);
    CameraTutorial& tour = *game.player->cameraManager->cameraTutorial;
    const Transform& camera = game.player->cameraManager->cameraTransform();
    const SceneObject& screen = game.player->gui->object;
    const Vec3 home = camera.Position();

    // One point makes no path, so the screen must stay on.
    tour.PlayCam({{0, 9, 9}});
    EXPECT_TRUE(screen.ActiveSelf());

    // After 2.5 s the camera is at the middle point and looks along its way, towards -z. The
    // screen is still hidden at 3.9 s and back by 4.9 s.
    tour.PlayCam({{0, 9, 60}, {0, 9, 30}, {0, 9, 0}});
    game.Run(2.5);
    EXPECT_THAT(camera.Position(), Near({0, 9, 30}, 0.5f));
    EXPECT_THAT(camera.Forward(), Near(-kForward, 0.01f));
    game.Run(1.4);
    EXPECT_FALSE(screen.ActiveSelf());
    game.Run(1);
    EXPECT_TRUE(screen.ActiveSelf());
    EXPECT_THAT(camera.Position(), Near(home, 0.01f));

    // A fixed view instead of a path: the yaw of 90 degrees turns the camera's forward to +x.
    tour.Play({5, 5, 5}, {0, 90, 0});
    game.Run(2.5);
    EXPECT_FALSE(screen.ActiveSelf());
    EXPECT_THAT(camera.Position(), Near({5, 5, 5}));
    EXPECT_THAT(camera.Forward(), Near(kRight));
    game.Run(1.6);
    EXPECT_TRUE(screen.ActiveSelf());
    EXPECT_THAT(camera.Position(), Near(home, 0.01f));
}

TEST(CameraManager, TheFirstOneStaysAndTurnsBehindARevivedPlayer) {
    Playground game;
    EXPECT_FALSE(CameraManager::Main());
    game.Open(Mode::Other);
    // A Ref becomes empty when its object is destroyed, so the check below shows that the later
    // rig was removed.
    const Ref second = content::AddCameraRig(game.player->object, game.Hero().transform);
    game.Hero().Revive(kZero, Euler(0, 90, 0));
    // Posted after Revive, when the body already faces 90 degrees, the heading that the free look
    // must take.
    EventBus<Event_Player_Revive>::Post(Event_Player_Revive(game.Hero()));
    game.Run(0.5);
    EXPECT_FALSE(second);
    EXPECT_EQ(CameraManager::INSTANCE(), game.player->cameraManager);
    EXPECT_NEAR(CameraManager::FreeLook()->heading, 90, 0.1f);
}

TEST(CameraHelpers, AHintFacesTheCameraAndTheDepthFlagsReachIt) {
    support::Playground game;
    game.Open(Mode::Other, [&] {
        support::Playground::Floor();
        game.player->cameraManager->_camera->object.Add<CameraDepthTextureMode>().depthTextureMode =
            DepthTextureMode::Depth;
    });
    Transform& hint = SceneObject::Create("Hint").Add<Tutorial>().transform.SetPosition({4, 0, 4});
    game.Frames(2);
    const Camera& camera = *Camera::Main();
    // Compares the full direction, so the hint must also tilt to the camera's height.
    EXPECT_THAT(hint.Forward(), support::Near(Normalized(camera.transform.Position() - hint.Position()), 0.01f));
    EXPECT_EQ(camera.depthTextureMode, DepthTextureMode::Depth);
}

}  // namespace
