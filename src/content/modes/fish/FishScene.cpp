/*
 * Assembles the fish mode: a manager object with its level table, bot pool and pictures, then the
 * player, the bots' haunts, the item points and the reef. `AddFishBody` makes the swimming body
 * for player and bots alike, who differ in speed, in reach and in what steers them from the parent
 * object. Bots exist here only as a template, built by `BuildBot` when a copy is called for. The
 * manager has to come before the player, whose screen and effects are attached to it.
 */
#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/FishGrow/AiFishFollowWaypoint.h"
#include "Scripts/Logic/FishGrow/CSVReader.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishControl.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/FishGrow/ItemMapFish.h"
#include "Scripts/Logic/FishGrow/PoolFish.h"
#include "Scripts/Logic/FishGrow/SpawnZone.h"
#include "content/characters/CameraRig.h"
#include "content/modes/Modes.h"
#include "content/modes/fish/FishFx.h"
#include "content/modes/fish/FishScreen.h"
#include "content/modes/fish/FishSkins.h"
#include "content/modes/fish/FishTag.h"
#include "content/modes/fish/Framing.h"
#include "content/modes/fish/Reef.h"
#include "content/sounds/Sounds.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

using namespace Game;
using namespace fish;

/// The player can always outswim a chase.
constexpr float kPlayerSpeed = 6.5f;
constexpr float kBotSpeed = 3.6f;

/// How far a detection volume reaches beyond the nose, and beyond the flanks. The player's is its mouth: wide enough
/// to forgive a child's aim, and ahead of the bite ray so that a catch earns experience. A bot's is its eyesight.
struct Reach {
    // Metres added to half the capsule's length, so they count from the nose.
    float ahead;
    float aside;
};
constexpr Reach kMouth{1.1f, 0.65f};
constexpr Reach kEyesight{5, 2};

// Puts the whole fish on a child of `root`, which keeps the steering components apart from the
// body that physics moves. The capsule is not made here: it comes with the skin.
FishCharacter& AddFishBody(SceneObject& root, float speed, Reach reach) {
    SceneObject& body = root.AddChild("Body");
    body.layer = Layer::Fish;
    body.Add<RigidBody>().constraints = Constraints::FreezeRotation;
    auto& fish = body.Add<FishCharacter>();
    fish.movement = body.Add<FishMovement>();
    fish.movement->maxSpeed = speed;
    fish.animator = body.Add<FishAnimator>();
    fish.fishDie = body.Add<FishDie>();
    fish.fishDie->_vfxDie = DeathEffect();
    fish.fishSfx = body.Add<FishSfx>();
    fish.fishSfx->sfx_FishBite = Sound("Sounds/Bite");
    fish.fishSfx->sfx_FishBoots = Sound("Sounds/Boost");
    fish.fishSfx->sfx_UpLevel = Sound("Sounds/LevelUp");
    fish.fishRenderer = body.Add<FishRenderer>();
    fish.fishRenderer->_model = body.AddChild("Skin").transform;

    auto& detector = body.Add<BoxDetector>();
    detector.mask = Layer::Fish;
    fish._boxDetector = detector;
    // The detector's size depends on the skin's capsule, so it is set again at each skin that
    // loads. `reach` is captured by value because the parameter is gone by then. With `kMouth` and
    // a capsule of radius 0.2 and height 1, the box is 1.7 wide and high and 1.6 deep.
    fish.fishRenderer->eventSkinLoaded.Add(detector, [&detector, reach](const FishCharacterSkin& skin) {
        detector.size = {Vec2(2 * (skin.capsule->radius + reach.aside)), skin.capsule->height / 2 + reach.ahead};
        // Half its depth forward, the box starts at the middle of the fish and ends `ahead` metres
        // past the nose; nothing behind the middle is inside it.
        detector.center = kForward * detector.size.z / 2.0f;
    });
    return fish;
}

// The body goes first, as the level tag hangs on the character.
void BuildBot(SceneObject& root) {
    auto& brain = root.Add<FishAi>();
    brain.character = AddFishBody(root, kBotSpeed, kEyesight);
    brain.aiFishFollowWaypoint = root.Add<AiFishFollowWaypoint>();
    brain.txtLv = AddFishTag(*brain.character);
}

// The order matters: the camera rig needs the body's transform, and the framing reads both
// `character` and `cameraManager` from the player.
FishPlayer& AddFishPlayer(FishManager& manager) {
    SceneObject& root = SceneObject::Create("Player");
    root.transform.SetPosition(kStartPoint);
    auto& player = root.Add<FishPlayer>();
    player.control = root.Add<FishControl>();
    player.character = AddFishBody(root, kPlayerSpeed, kMouth);
    player.character->isPlayer = true;
    // The fish swims where the camera looks.
    player.cameraManager = AddCameraRig(root, player.character->transform, Boom::Steers);

    const fish::Screen screen = AddFishScreen(root);
    player.gui = screen.gui;
    manager.uiFish = screen.fish;
    // The effects come back as transforms, which the framing then scales to the fish's length on
    // every update.
    AddFraming(player, AddEffects(manager, *player.character));
    return player;
}

AIWaypoint& AddWaypoint(SceneObject& parent, const Haunt& haunt) {
    auto& waypoint = parent.AddChild("Waypoint", haunt.centre, Euler(0, Yaw(haunt.centre), 0)).Add<AIWaypoint>();
    waypoint.SetSize(kHauntSize, kHauntSize);
    return waypoint;
}

/// Every haunt is a waypoint that leads to its neighbours; some are also a region with a spawn zone.
void AddHaunts() {
    // Haunts next to each other on the ring, and those in the middle, are about 27 m apart and get
    // linked. Two steps round the ring is about 47 m, too far, so bots pass through the places
    // between.
    constexpr float kNeighbourDistance = 32;
    SceneObject& root = SceneObject::Create("Haunts");
    auto& waypoints = root.Add<AIWaypointManager>().waypoints;
    auto& regions = root.Add<CheckMapContaner>();
    for (const Haunt& haunt : Haunts()) {
        SceneObject& place = waypoints.emplace_back(AddWaypoint(root, haunt))->object;
        if (!haunt.spawns) continue;
        // Both lists grow together, so one index means the same region in each.
        regions.listCheck.emplace_back(place.transform);
        regions.listSpawnZones.emplace_back(place.Add<SpawnZone>());
    }
    // A second pass, since a waypoint can only link to others that already exist. Distance is the
    // same both ways, so every link has its way back.
    for (const Ref<AIWaypoint>& from : waypoints) {
        std::ranges::copy_if(waypoints, std::back_inserter(from->next), [&](const Ref<AIWaypoint>& to) {
            return to != from && Distance(from->transform.Position(), to->transform.Position()) < kNeighbourDistance;
        });
    }
}

void AddItemPoints() {
    constexpr float kRadius = 2.6f;
    auto& rotation = SceneObject::Create("ItemPoints").Add<ItemPonitManager>();
    for (const Vec3 position : ItemPlaces()) {
        SceneObject& point = rotation.object.AddChild("ItemPoint", position);
        point.layer = Layer::Trigger;
        point.Add<SphereCollider>(kRadius).isTrigger = true;
        AddPrizeBubble(point, kRadius);
        rotation.listItemMapFish.emplace_back(point.Add<ItemMapFish>());
        // Points start inactive, so none shows until something activates it.
        point.SetActive(false);
    }
}

}  // namespace

void BuildFishScene() {
    SceneObject& root = SceneObject::Create("FishManager");
    auto& reader = root.Add<CSVReader>();
    reader.csvFile = kLevelTable;
    reader.levelDatas = FactoryFishLevelData::Instance();

    auto& manager = root.Add<FishManager>();
    manager.startPointPlayer = root.AddChild("StartPoint", kStartPoint).transform;
    manager.poolFish = root.Add<PoolFish>();
    // The manager and the pool share this one template.
    manager.ai = manager.poolFish->fishAiPrefab = Template("FishBot", BuildBot);
    // Levels count from 1 and the list from 0: the picture of level 3 is at index 2.
    for (int level = 1; level <= FishCharacterSkin::kLastIndex; ++level) {
        manager.fishSprites.push_back(Resources::Load<Sprite>(SkinName(level)));
    }

    AddFishPlayer(manager);
    AddHaunts();
    AddItemPoints();
    BuildReef();
    AddMusicAndBanner("Music/Fish");
}

}  // namespace content
