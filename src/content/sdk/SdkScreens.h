#pragma once

#include "content/Content.h"

namespace engine {
class SceneObject;
}
namespace Zorvik {
class PopupPrivacy;
}

namespace content {

/// The ads-break screen, the rating popup, the no-internet popup and the logger fan-out.
void FillSdkScreens(SceneObject& root);
Zorvik::PopupPrivacy& AddPrivacyPopup(SceneObject& canvas);

}  // namespace content
