#pragma once

#include "ZorvikSdk/Instance.h"
#include "engine/ui/Button.h"

namespace Zorvik {

/// The frame of a native advert. It has no behaviour of its own.
class NativeAdView final : public Component {
public:
    static Ref<NativeAdView>& INSTANCE() { return InstanceOf<NativeAdView>(); }

    Ref<Button> btnClose;
};

}  // namespace Zorvik
