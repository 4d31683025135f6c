/*
 * A press sinks the cap, switches the object or starts the sequence, and schedules the reset that
 * undoes this after `timeDelay`. `_isAction` bars further presses until then, so contacts in
 * between neither prolong the delay nor move the cap again.
 */
#include "Scripts/Logic/Platform/PlatformAction.h"

#include "Scripts/Logic/Platform/ButtonCap.h"
#include "framework/animation-sequence/AnimationSequence.h"

namespace Game {

void PlatformAction::OnStart() {
    _yOriginButotn = _buttonModel->LocalPosition().y;
    if (_sequence) {
        _posOriginRotate = _sequence->transform.Position();
        _rotOriginRotate = _sequence->transform.Rotation();
    }
    // Must come after the rest height and pose are read, since it writes them back.
    ResetPlatform();
}

void PlatformAction::ResetPlatform() {
    _isAction = false;
    if (_sequence) {
        _sequence->transform.SetPose(_posOriginRotate, _rotOriginRotate);
        _sequence->SetEnabled(false);
    }
    if (_hideObj) _hideObj->SetActive(_isObjectHide);
    // Still under way when game time stood still while the real-time delay ran out.
    _sinking.Kill();
    // Only the height is put back; the other two coordinates stay as they are.
    _buttonModel->SetLocalPosition(Flat(_buttonModel->LocalPosition()) + kUp * _yOriginButotn);
}

void PlatformAction::OnTriggerEnterCallback(Character& /*character*/) {
    constexpr float kTravel = 0.07f, kSinkTime = 0.2f;
    if (_isAction) return;
    _isAction = true;
    _sinking = MoveCap(*_buttonModel, _yOriginButotn - kTravel, kSinkTime);
    if (_isRotate) {
        if (_sequence) _sequence->SetEnabled(true);
    } else if (_hideObj) {
        _hideObj->SetActive(!_isObjectHide);
    }
    AfterRealTime(this, timeDelay, [this] { ResetPlatform(); });
}

}  // namespace Game
