#pragma once

#include "ZorvikSdk/Instance.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace ZorvikTest {

using namespace Zorvik;

/// The developer's harness: buttons for adverts, the rating popup and purchases, with advert pacing switched off.
class TestScene final : public Component {
public:
    static Ref<TestScene> INSTANCE() { return InstanceOf<TestScene>(); }

    Ref<Button> btnTestShowInterstitial, btnTestShowRewarded, btnShowRate;
    /// These two have no action.
    Ref<Button> btnTestShowCollap, btnTestHideCollap;
    /// A purchase with a full, a short and no receipt.
    Ref<Button> btnTestAPI1, btnTestAPI2, btnTestAPI3;
    /// Not read.
    Ref<TextField> inputSize;

private:
    void OnCreate() override;
};

}  // namespace ZorvikTest
