#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/CharacterFallDetector.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Character/CharacterSfx.h"
#include "Scripts/Logic/Monkey/CharacterMokey.h"
#include "Scripts/Logic/Monkey/Manager/MonkeyManager.h"
#include "Scripts/Logic/Monkey/Manager/UiMonkeyManager.h"
#include "Scripts/Logic/Monkey/MonKey_Map_Manager.h"
#include "Scripts/Logic/Monkey/Monkey_Player.h"
#include "content/course/Outdoors.h"
#include "content/effects/Effects.h"
#include "content/models/Models.h"
#include "content/modes/CourseScene.h"
#include "content/modes/Modes.h"
#include "content/modes/monkey/Halls.h"
#include "content/modes/monkey/Temple.h"
#include "content/modes/monkey/Torchlight.h"
#include "content/sounds/Sounds.h"

namespace content {
namespace {

using namespace Game;

/// The player is revived facing away from a checkpoint's forward, so the kit's floor goes under one that faces back.
Monkey_Checkpoint& AddCheckpoint(const Stage& stage, bool isFinish) {
    const Transform& floor = stage.checkpoint.transform;
    SceneObject& place = stage.root.AddChild("Place");
    place.transform.SetPose(floor.Position(), floor.Rotation() * Euler(0, 180, 0));
    stage.checkpoint.SetParent(place);
    auto& checkpoint = place.Add<Monkey_Checkpoint>();
    checkpoint._vfx = Template::Named(effects::kCheckpoint);
    checkpoint._sfx = Sound(isFinish ? "Sounds/Finish" : "Sounds/Checkpoint");
    return checkpoint;
}

void LayRooms() {
    const Temple theme;
    CourseBuilder course(SceneObject::Create("Course"), theme);
    // Walls can be climbed only towards -x.
    course.cursor.heading = -90;
    course.LayStages(LoadCourse("Monkey"));

    auto& map = course.root.Add<MonKey_Map_Manager>();
    for (size_t i = 0; const Stage& stage : course.stages) {
        auto& room = stage.root.Add<Monkey_Room>();
        room.BlackPlane = BuildHall(course, i++);
        map.Rooms.emplace_back(room);
        map.Checkpoints.emplace_back(AddCheckpoint(stage, i == course.stages.size()));
    }
    course.Finish();
    temple::BakeTorchlight(course.root);
    for (const Ref<Monkey_Room>& room : map.Rooms) room->ActiveRoom(false);
}

/// Dusk over a roofless ruin, until the fog swallows the sky. The ambient light is what keeps the dark rooms readable.
Light& AddDusk() {
    const Atmosphere air{.skyTop = Color::Hex(0x3B2C7A),
                         .skyHorizon = Color::Hex(0xF08A5D),
                         .skyBottom = kBlack,
                         .sunGlow = 0,
                         .dapple = 0.7f,
                         .dappleSize = 3,
                         .ambientSky = Color::Hex(0x9C9CBC),
                         .ambientGround = Color::Hex(0x6A6484),
                         .fogColor = kBlack};
    Light& sun = AddSky(SceneObject::Create("Dusk"), 55, -60, air);
    sun.color = Color::Hex(0xE0B880);
    return sun;
}

void TuneMonkey(Character& body) {
    // The climb reaches only about a fifth of this, which makes 3 m/s.
    body.controller->_wallClimbSpeed = 14;
    body.fallDetector->threshold = 7;
    // The swing plays the flying sound.
    body.CharacterSfx->_sfxFly = Sound("Sounds/Swing");
    body.object.Add<CharacterMokey>();
}

}  // namespace

void BuildMonkeyScene() {
    LayRooms();
    AddMusicAndBanner("Music/Monkey");
    const auto [player, body, hud] =
        AddPlayerWithHud({.model = models::kMonkey, .jumpSound = "Sounds/JumpMonkey", .finish = TuneMonkey},
                         {.type = MiniGameType::Monkey, .attack = false, .skins = false, .skillIcon = Icon::Bolt});
    player.object.Add<Monkey_Player>()._character = body;
    // Lower and further back than usual: the moods narrow the view, and the ropes hang from high up.
    player.cameraManager->_freeLook->orbits[1] = {2.5f, 6.4f};

    auto& manager = SceneObject::Create("MonkeyManager").Add<MonkeyManager>();
    manager.globalLight = AddDusk();
    manager.uiMonkeyManager = AddProgressScreen<UiMonkeyManager>(hud);
}

}  // namespace content
