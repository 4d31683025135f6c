/*
 * Components that keep their object across scenes; `ZorvikSdkLog` also registers as the instance,
 * replacing any earlier one without destroying it.
 */
#pragma once

#include "ZorvikSdk/Instance.h"

namespace Zorvik {

class DontDestroyOnLoadObject final : public Component {
    void OnCreate() override { object.KeepAcrossScenes(); }
};

/// Marks the SDK's own persistent object.
class ZorvikSdkLog final : public Component {
public:
    static Ref<ZorvikSdkLog> INSTANCE() { return InstanceOf<ZorvikSdkLog>(); }

private:
    void OnCreate() override { BecomeInstance(*this); }
};

}  // namespace Zorvik
