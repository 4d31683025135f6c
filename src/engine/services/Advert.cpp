/*
 * A full-screen advert takes holds on time, sound and input when it is created and gives them back
 * in Close. Its update counts the real time watched, which decides when it has played and may be
 * closed. A panel counts down to its next impression.
 */
#include "engine/services/Advert.h"

#include "engine/audio/AudioSilence.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

bool FullScreenAdvert::HasPlayed() const {
    return _elapsed + Time::kTolerance >= kPlayTime;
}

bool FullScreenAdvert::CanClose() const {
    return !_closed && (format == AdFormat::Rewarded || _elapsed + Time::kTolerance >= kCloseDelay);
}

void FullScreenAdvert::Close() {
    if (!CanClose()) return;
    // Set first, so that a second Close does nothing. Listeners are told last, when the holds are
    // already released.
    _closed = true;
    Time::Release(this);
    AudioSilence::Release(this);
    Input::LetIn(this);
    object.SetActive(false);
    object.Destroy();
    eventClosed.Raise();
}

void FullScreenAdvert::OnCreate() {
    object.KeepAcrossScenes();
    Time::Hold(this);
    AudioSilence::Hold(this);
    Input::ShutOut(this);
}

void FullScreenAdvert::OnUpdate() {
    const bool hadPlayed = HasPlayed();
    // A stall or a minimised window does not count as watching.
    _elapsed += std::min(Time::RealDelta(), Time::kLongestFrame);
    // Lets only the frame that crosses the play time through, so eventPlayed is raised once.
    if (hadPlayed || !HasPlayed()) return;
    eventPlayed.Raise();
    if (format == AdFormat::AppOpen) Close();
}

void AdPanel::OnUpdate() {
    if (_untilImpression > 0) {
        // Without auto-refresh the countdown stands still, and the next impression comes when the
        // panel is enabled again.
        if (autoRefresh) _untilImpression -= Time::RealDelta();
        return;
    }
    _untilImpression = kRefreshInterval;
    eventImpression.Raise();
}

}  // namespace engine
