/*
 * Pulls a character along a rope to a point and vaults it onward on arrival. A player's shot is a
 * ray from the screen and a bot brings its own hit; both go through `Attach`, after which each
 * physics step draws the rope, turns the body and adds to the motor's base velocity. `StopGrapple`
 * is the common end for a miss, a death, an arrival and the loss of the controller's Grapple
 * state.
 */
#include "Scripts/Logic/Player/GrappleClimb.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"

namespace Game {
namespace {

constexpr float kPull = 10;  // m/s²
constexpr float kBotPull = 13;
constexpr float kTurnRate = 10;
constexpr float kLeastSqrDistanceToTurn = 0.001f;
constexpr float kPitchUp = -30;
/// A pull that is steeper than this lifts the body off the ground.
constexpr float kLiftAngle = 60;
constexpr float kArrival = 1;
constexpr float kVaultLength = 2;
constexpr float kVaultRate = 10;
constexpr float kWavesAlongRope = 20;  // radians
constexpr float kNoticeTime = 1;
constexpr float kNoticeFade = 0.3f;

}  // namespace

Character& GrappleClimb::character() const {
    return *object.Get<Character>();
}

void GrappleClimb::OnStart() {
    character().eventDie.Add(this, &GrappleClimb::StopGrapple);
}

void GrappleClimb::StartGrapple(Vec3 screenPoint) {
    if (character().WasKilled()) return;
    // Set before the ray is cast, because on a miss `StopGrapple` may find `isGrappling` false and
    // needs this state to go on and restore the default.
    character().controller->SetStateCurrent(CharacterKC::State::Grapple);
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Vec2(screenPoint)), maxDistance, kSticky);
    if (!hit) {
        ShowMissNotice();
        return StopGrapple();
    }

    _shot = hit->point - transform.Position();
    // The target lies a metre past the hit along the shot, so a wall 10 m away pulls towards 11 m.
    // `DrawRope` takes that metre off again to end the rope on the surface.
    Attach(*hit, hit->point + Normalized(_shot), kPull);
    if (const auto spider = FindHook<ISpiderMode>()) {
        PlaySound(spider->sfxZaderaShot);
        _silk.Start(spider->sfxZaderaSilk);
    }
}

void GrappleClimb::StartGrappleAI(const RaycastHit& hit) {
    _shot = hit.point + kUp - transform.Position();
    character().controller->SetStateCurrent(CharacterKC::State::Grapple);
    Attach(hit, hit.point, kBotPull);
}

void GrappleClimb::Attach(const RaycastHit& hit, Vec3 pullTo, float pullSpeed) {
    grapplePoint = pullTo;
    _pullSpeed = pullSpeed;
    isGrappling = true;
    character().animator->SetSilking(true);
    SetUpRope();

    const auto spider = FindHook<ISpiderMode>();
    if (!spider) return;
    // A web still held from an unfinished grapple is moved instead of asking for another.
    if (!web) web = spider->GetWeb();
    web->transform.SetPose(hit.point, LookRotation(hit.normal));
    web->SetActive(true);
}

void GrappleClimb::SetUpRope() {
    // A new shot can come during a grapple, and the rope it replaces would otherwise stay in view.
    if (lineRenderer) lineRenderer->object.SetActive(false);
    const auto spider = FindHook<ISpiderMode>();
    if (!spider) return;
    lineRenderer = spider->GetRope();
    lineRenderer->object.SetActive(true);
    // One point more than there are segments, all at the body until the first `DrawRope` spreads
    // them.
    lineRenderer->points.assign(segments + 1, transform.Position());
}

void GrappleClimb::ShowMissNotice() {
    const auto gui = Player::Gui();
    if (!gui || !gui->notify) return;
    Image& notice = *gui->notify;
    // A fade left from an earlier miss would go on dimming the notice and then switch it off.
    _notice.Kill();
    notice.color.a = 1;
    notice.object.SetActive(true);
    _notice = tween::Field(notice, &Image::color, notice.color.WithAlpha(0), kNoticeFade)
                  .SetDelay(kNoticeTime)
                  .SetRealTime()
                  .OnComplete(notice, [&notice] { notice.object.SetActive(false); });
}

void GrappleClimb::StopGrapple() {
    CharacterKC& controller = *character().controller;
    // Every death calls this, so a character that is not grappling must be left as it is.
    if (!isGrappling && controller.stateCurrent() != CharacterKC::State::Grapple) return;
    _silk.Stop();
    _straightenFactor = 0;
    character().animator->SetSilking(false);
    if (object.ChildCount() > 0) object.Child(0).transform.SetLocalRotation(kNoRotation);
    isGrappling = false;
    controller.SetStateCurrent(CharacterKC::State::Default);
    // Rope and web are forgotten as they are hidden, so the next grapple fetches its own.
    if (const auto rope = std::exchange(lineRenderer, {})) {
        rope->points.clear();
        rope->object.SetActive(false);
    }
    if (const auto stuck = std::exchange(web, {})) stuck->SetActive(false);
}

void GrappleClimb::OnFixedUpdate() {
    if (!isGrappling) return;
    // A revival, or getting up from a slap, has taken the body back.
    if (character().controller->stateCurrent() != CharacterKC::State::Grapple) return StopGrapple();
    // Closes a fixed share of the remaining gap at each step: with a share of 0.1 it goes 0, 0.1,
    // 0.19, so the waves die down quickly at first and then slowly.
    _straightenFactor = Lerp(_straightenFactor, 1.0f, Time::kFixedStep * straightenSpeed);
    DrawRope();

    // While a slap has the motor off, a pull would only pile up.
    CharacterMotor& motor = *character().motor;
    if (!motor.Enabled()) return;
    const Vec3 way = grapplePoint - motor.TransientPosition();
    // Too short a way gives no usable direction to face. The limit is squared, so it is about 0.03
    // m.
    if (SqrLength(way) > kLeastSqrDistanceToTurn) {
        const Quat facing = LookRotation(way) * Euler(kPitchUp, 0, 0);
        motor.RotateCharacter(Slerp(motor.TransientRotation(), facing, Time::kFixedStep * kTurnRate));
    }
    HandleClimbInput();
}

void GrappleClimb::DrawRope() {
    _wavePhase += Time::kFixedStep * waveSpeed;
    if (!lineRenderer) return;
    const Vec3 start = (head ? head->transform : transform).Position();
    const Vec3 end = grapplePoint - Normalized(_shot);
    const Ref<Camera> camera = Camera::Main();
    // At right angles to both the rope and the view, so that the waves show on screen. Without a
    // camera it is zero and the rope is straight.
    const Vec3 side = camera ? Cross(Normalized(end - start), camera->transform.Forward()) : kZero;

    lineRenderer->points.resize(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const float t = InverseLerp(0, segments, i);
        const float wave = ropeCurve.Evaluate(t) * waveSize * std::sin(kWavesAlongRope * t + _wavePhase);
        lineRenderer->points[i] = Lerp(start, end, t) + side * wave * (1 - _straightenFactor);
    }
}

void GrappleClimb::DrawStraightRope() {
    if (lineRenderer) lineRenderer->points = {transform.Position(), grapplePoint};
}

void GrappleClimb::HandleClimbInput() {
    CharacterMotor& motor = *character().motor;
    const Vec3 position = motor.TransientPosition();
    const Vec3 direction = Normalized(grapplePoint - position);
    motor.baseVelocity += direction * Time::kFixedStep * _pullSpeed;
    // The angle is taken to a point a metre above the target. A target 1 m ahead and 1 m up counts
    // as 2 m up, about 63 degrees, and lifts; one 2 m ahead and 1 m up gives 45 and does not.
    if (Angle(Normalized(Flat(direction)), grapplePoint + kUp - position) > kLiftAngle) {
        // A bot loses its stronger pull here and keeps the weaker one until its next `Attach`.
        _pullSpeed = kPull;
        motor.solveGrounding = false;
    }
    if (Distance(position, grapplePoint) > kArrival) return;

    motor.baseVelocity += direction * Time::kFixedStep * _pullSpeed;
    // A metre above the target and two further along the shot's level direction, to carry the body
    // over an edge.
    const Vec3 landing = grapplePoint + kUp + Normalized(Flat(_shot)) * kVaultLength;
    // Covers only a share of the way to the landing, the step time times `kVaultRate`, as the
    // grapple ends right after it.
    motor.MoveCharacter(Lerp(position, landing, Time::kFixedStep * kVaultRate));
    StopGrapple();
}

}  // namespace Game
