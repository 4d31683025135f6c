/*
 * Each frame sorts the other fish into threats and prey by level. The fears of the threats add up
 * to one vector, the prey that costs the least effort gives a direction of pursuit, and the sum of
 * both is bent around rocks before it becomes stick and camera input. The prey is remembered
 * between frames, since the effort and the pursuit both read it.
 */
#include "drive/pilots/FishPilot.h"

#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/FishGrow/PoolFish.h"
#include "drive/pilots/Steering.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace drive {

using namespace Game;

namespace {

constexpr const char* kBoostButton = "objSkill";
/// Between noses, in metres.
constexpr float kWaryGap = 5;
constexpr float kBoostFrom = 12;

Vec3 Between(const FishCharacter& from, const FishCharacter& to) {
    return to.transform.Position() - from.transform.Position();
}

/// Away from `threat`, and the stronger the nearer it is.
Vec3 Fear(const FishCharacter& self, const FishCharacter& threat) {
    constexpr float kStrongest = 2.5f;
    const Vec3 away = Between(threat, self);
    const float gap = Length(away) - threat.movement->BiteReach() - self.movement->BiteReach();
    // A gap of 5 gives 0, 2.5 gives 1.25 and 0 gives 2.5. Below 3 metres a single threat exceeds
    // 1, which outweighs the unit-long pursuit and asks for the boost.
    return Normalized(away) * kStrongest * InverseLerp(kWaryGap, 0, gap);
}

}  // namespace

FishPilot::FishPilot(Hands& hands)
    : _hands(hands), _self(FishPlayer::Instance()->character), _startedAtTheTop(_self->Level() == LastFishLevel()) {}

bool FishPilot::Finished() const {
    return !_startedAtTheTop && _self->Level() == LastFishLevel();
}

std::vector<Ref<FishCharacter>> FishPilot::OthersInPlay() const {
    const FishManager& manager = *FishManager::Instance();
    std::vector<Ref<FishCharacter>> others;
    // The manager is const here but the pool behind it is not; `as_const` gives both pointers one
    // type, which the braced list needs.
    for (const auto* bots : {&manager.aiList, &std::as_const(manager.poolFish->listFishAi)}) {
        for (const Ref<FishAi>& bot : *bots) {
            if (bot->IsRunning() && !bot->character->isBeAttack) others.push_back(bot->character);
        }
    }
    return others;
}

/// Roughly the metres to swim: turning round costs some, and a hunt under way is not dropped for a small gain.
float FishPilot::Effort(const FishCharacter& prey) const {
    constexpr float kMetresPerDegree = 0.05f;
    constexpr float kLoyalty = 3;
    const Vec3 way = Between(*_self, prey);
    // Prey right behind costs 180 * 0.05 = 9 metres extra, and another fish must be more than 3
    // metres cheaper to replace the present prey.
    return Length(way) + kMetresPerDegree * Angle(way, _self->transform.Forward()) - (_prey == &prey ? kLoyalty : 0);
}

/// Towards where the prey will be; with none, towards the middle of the reef.
Vec3 FishPilot::Pursuit() const {
    constexpr float kLongestLead = 1;
    if (!_prey) return Normalized(Flat(-_self->transform.Position()));
    const Vec3 way = Between(*_self, *_prey);
    // At a top speed of 4, prey 4 metres away is led by 4 / (2 * 4) = 0.5 seconds; the cap keeps
    // distant prey from being led by more than one.
    const float lead = std::min(Length(way) / (2 * _self->movement->maxSpeed), kLongestLead);
    return Normalized(way + _prey->movement->Rb().Velocity() * lead);
}

Vec3 FishPilot::AroundRocks(Vec3 course) const {
    constexpr float kLookAhead = 2.5f;
    const CapsuleCollider& body = *_self->movement->Capsule;
    const auto rock = Physics::SphereCast(_self->transform.Position(), 0.8f * body.radius, course,
                                          body.height / 2 + kLookAhead, {Layer::Ground, Layer::Wall});
    // Drops the part of the course that runs into the rock and slides along its surface, with a
    // small push outwards.
    return rock ? Normalized(ProjectOnPlane(course, rock->normal)) + 0.2f * rock->normal : course;
}

void FishPilot::Steer() {
    if (_self->isBeAttack) return;
    Vec3 fear = kZero;
    Ref<FishCharacter> best;
    for (const Ref<FishCharacter>& other : OthersInPlay()) {
        // Only a higher level frightens; a fish of equal level counts as prey.
        if (other->Level() > _self->Level()) {
            fear += Fear(*_self, *other);
        } else if (!best || Effort(*other) < Effort(*best)) {
            best = other;
        }
    }
    // Set only after the loop, because `Effort` favours the prey of the frame before, and ahead of
    // `Pursuit`, which aims at the new one.
    _prey = best;
    SwimAlong(AroundRocks(Normalized(Pursuit() + fear)));

    const bool hurried = Length(fear) > 1 || (_prey && Length(Between(*_self, *_prey)) > kBoostFrom);
    if (hurried && _self->movement->isReadySkill) {
        _hands.Press(kBoostButton);
    } else {
        _hands.Release(kBoostButton);
    }
}

/// The stick moves the fish in the camera's plane, and only tilting the camera tilts that.
void FishPilot::SwimAlong(Vec3 course) {
    LookAlong(_hands, course, Tilt::Follow);
    const Vec3 seen = Camera::Main()->transform.DirectionToLocal(course);
    _hands.Stick(Normalized(Vec2(seen.x, seen.z)));
}

}  // namespace drive
