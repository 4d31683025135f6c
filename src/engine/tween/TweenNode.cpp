/*
 * Keeps the running nodes and moves them along their timelines. A frame phase steps the nodes of
 * its update type; `Advance` turns elapsed seconds into a position, and `Seek` stores it, walks
 * over the loop borders in between, has `Show` present the state and then raises the callbacks. A
 * sequence's `Show` seeks its parts, so nested tweens take the same path. Ended nodes and emptied
 * slots stay in the list until the sweep phase, which keeps indices valid while handlers launch,
 * kill or withdraw nodes during a step.
 */
#include "engine/tween/TweenNode.h"

#include <limits>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kBeforeStart = -1;

class TweenPlayer final : public Object {
public:
    TweenPlayer() {
        App& app = App::Current();
        app.On(Phase::Physics).Add(this, [this] { Step(UpdateType::Fixed); });
        app.On(Phase::Tweens).Add(this, [this] { Step(UpdateType::Normal); });
        app.On(Phase::LateTweens).Add(this, [this] { Step(UpdateType::Late); });
        app.On(Phase::Sweep).Add(this, [this] {
            std::erase_if(nodes, [](const auto& node) { return !node || !node->IsActive(); });
        });
    }

    /// Null where a sequence has taken a node over.
    std::vector<std::unique_ptr<TweenNode>> nodes;

private:
    void Step(UpdateType type) {
        const float delta = Time::Delta();
        const float realDelta = type == UpdateType::Fixed ? delta : Time::RealDelta();
        const uint64_t frame = Time::FrameCount();
        // The count is taken beforehand, so nodes launched by a handler wait for a later step. The
        // loop goes by index because such a launch may reallocate the vector.
        for (size_t i = 0, count = nodes.size(); i < count; ++i) {
            TweenNode* node = nodes[i].get();
            if (node == nullptr || node->updateType != type) continue;
            const float seconds = node->realTime ? realDelta : delta;
            // In the frame that made it a node advances by 0 seconds.
            if (!Guarded(node->owner, [&] { node->Advance(node->startFrame == frame ? 0 : seconds); })) node->Kill();
        }
    }
};

}  // namespace

TweenNode::TweenNode(Owner nodeOwner, float seconds)
    : owner(nodeOwner), loopDuration(std::max(seconds, 0.0f)), startFrame(Time::FrameCount()) {}

Ref<TweenNode> TweenNode::Launch(std::unique_ptr<TweenNode> node) {
    return Global<TweenPlayer>().nodes.emplace_back(std::move(node)).get();
}

std::unique_ptr<TweenNode> TweenNode::Withdraw(const TweenNode& node) {
    auto& nodes = Global<TweenPlayer>().nodes;
    // Searching from the back finds a freshly launched tween quickly. Moving it out leaves a null
    // slot instead of shifting the others.
    const auto found = std::ranges::find(nodes.rbegin(), nodes.rend(), &node, &std::unique_ptr<TweenNode>::get);
    return found != nodes.rend() ? std::move(*found) : nullptr;
}

double TweenNode::TotalDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : loopDuration * loops;
}

float TweenNode::EasedProgress(double time) const {
    if (time < 0) return 0;
    // A node without length counts as finished, which also avoids dividing by zero.
    return loopDuration > 0 ? Evaluate(ease, static_cast<float>(time / loopDuration)) : 1;
}

void TweenNode::Restart() {
    // Going before the start first clears the entered and complete flags. The seek to 0 is left
    // out for a node of length 0, because there 0 is also the end and would mark it complete
    // without its callback.
    Seek(kBeforeStart, false);
    if (loopDuration > 0) Seek(0, false);
    _delayed = 0;
    playing = true;
    backwards = false;
    startFrame = Time::FrameCount();
}

void TweenNode::Complete() {
    if (loops < 0) return;
    _delayed = delay;
    Seek(TotalDuration(), true);
    SettleAtEnd();
}

void TweenNode::Advance(float seconds) {
    if (!playing || !IsActive()) return;
    if (backwards) {
        // On reaching the beginning it stops and goes to the state before the start, so playing
        // forward later enters it afresh. The delay plays no part in this direction.
        playing = _position > seconds;
        Seek(playing ? _position - seconds : kBeforeStart, false);
        return;
    }
    // Only what the delay leaves over moves the position: with a delay of 0.5, 0.4 of it served
    // and a step of 0.25, 0.1 is waited and 0.15 is played. `seconds` must not be negative, as it
    // is the upper bound of the clamp.
    const double waited = std::clamp<double>(delay - _delayed, 0, seconds);
    _delayed += waited;
    if (_delayed + Time::kTolerance < delay) return;
    Seek(_position + seconds - waited, true);
    SettleAtEnd();
}

void TweenNode::SettleAtEnd() {
    // A completion handler may have restarted or reversed the tween.
    if (!_complete || backwards) return;
    playing = false;
    if (autoKill) Kill();
}

void TweenNode::Seek(double time, bool withCallbacks) {
    const double total = TotalDuration();
    const bool atEnd = time + Time::kTolerance >= total;
    // A state already reached is not shown again, so completion is reported once per arrival, and
    // a part whose turn has not come does not read its start values.
    if (!IsActive() || (time < 0 && !_entered) || (atEnd && _complete)) return;
    _position = atEnd ? total : std::max(time, 0.0);
    _entered = time >= 0;
    _complete = atEnd;

    // Exactly at the end the division would name a loop too many: 3 loops of 2 s end at 6, and 6 /
    // 2 is 3, but the last loop is 2, shown at 6 - 4 = 2.
    const int loop = loopDuration > 0 ? (atEnd ? loops - 1 : static_cast<int>(_position / loopDuration)) : 0;
    CrossLoops(loop, withCallbacks);
    ShowInLoop(_entered ? _position - loop * loopDuration : kBeforeStart, withCallbacks);

    if (!withCallbacks || !IsActive()) return;
    // Copies, because a handler may replace itself.
    if (onUpdate) Callback<>{onUpdate}();
    // Checked again, since the update handler may have killed or restarted the tween.
    if (_complete && IsActive()) Callback<>{onComplete}();
}

// Plays each skipped loop to its border, so that one long step still raises the callbacks of a
// sequence's parts. Except in yoyo, which turns round where it stands, the next loop is then set
// to its opposite end.
void TweenNode::CrossLoops(int targetLoop, bool withCallbacks) {
    while (_loop != targetLoop) {
        const bool forward = targetLoop > _loop;
        ShowInLoop(forward ? loopDuration : 0, withCallbacks && forward);
        _loop += forward ? 1 : -1;
        if (loopType != LoopType::Yoyo) ShowInLoop(forward ? kBeforeStart : loopDuration, false);
    }
}

void TweenNode::ShowInLoop(double time, bool withCallbacks) {
    const bool mirrored = loopType == LoopType::Yoyo && _loop % 2 == 1;
    if (IsActive()) Show(mirrored ? std::max(loopDuration - time, 0.0) : time, _loop, withCallbacks);
}

void SequenceNode::Insert(double time, std::unique_ptr<TweenNode> node) {
    if (!node) return;
    // An endless part would make everything after it unreachable.
    if (node->loops < 0) node->loops = 1;
    const double start = time + node->delay;
    loopDuration = std::max(loopDuration, start + node->TotalDuration());
    // `upper_bound` puts a part behind those with an equal start, so they keep the order in which
    // they were inserted.
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {start, std::move(node)});
}

void SequenceNode::Show(double time, int /*loop*/, bool withCallbacks) {
    if (time >= 0 && ease != Ease::Linear) time = loopDuration * EasedProgress(time);
    // The stored time also guards the loop below: when a part's callback moves this sequence
    // elsewhere, the outer pass stops.
    const bool forward = time >= std::exchange(_shownTime, time);
    // Parts that share a target must leave it as the latest of them, in the direction of travel, has it.
    for (size_t i = 0; i < _parts.size() && _shownTime == time && IsActive(); ++i) {
        const Part& part = _parts[forward ? i : _parts.size() - 1 - i];
        const bool reached = time >= 0 && time + Time::kTolerance >= part.start;
        const bool isInstant = part.node->loopDuration == 0;
        // Seeking it silently would mark it complete and swallow its callback, as when `Restart`
        // shows time 0 with a callback waiting there.
        if (reached && isInstant && !withCallbacks) continue;
        part.node->Seek(reached ? std::max(time - part.start, 0.0) : kBeforeStart, withCallbacks && forward);
    }
}

}  // namespace engine
