#pragma once

#include "ZorvikSdk/Instance.h"

namespace Zorvik {

/// Asks for an app-open advert when the app is resumed, and once during the splash.
class ZorvikAppOpenManager final : public Component {
public:
    static Ref<ZorvikAppOpenManager> INSTANCE() { return InstanceOf<ZorvikAppOpenManager>(); }

    /// Called for each app-open advert that loads; only the run's first can be shown this way.
    void CheckShowAppOpenFirst();

    bool needShowAppOpenFirst = true;

private:
    void OnCreate() override { ClaimInstance(*this); }
    void OnPause(bool paused) override;
};

}  // namespace Zorvik
