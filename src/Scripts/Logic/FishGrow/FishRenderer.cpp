#include "Scripts/Logic/FishGrow/FishRenderer.h"

#include "Scripts/Factory/FactoryFishCharacterSkin.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"

namespace Game {

Ref<FishCharacter> FishRenderer::character() const {
    return object.Get<FishCharacter>();
}

void FishRenderer::LoadSkin(int level) {
    const Template skin =
        FactoryFishCharacterSkin::Asset().GetCharacterSkin(std::clamp(level, 1, FishCharacterSkin::kLastIndex));
    if (CharacterSkin) {
        // Destruction waits for the end of the frame, and until then the old capsule must not be met.
        CharacterSkin->object.SetActive(false);
        CharacterSkin->object.Destroy();
    }
    const bool shown = !character()->isBeAttack;
    CharacterSkin = skin.Instantiate(_model->object, [shown](SceneObject& root) { root.SetActive(shown); })
                        .Get<FishCharacterSkin>();
    character()->movement->Capsule = CharacterSkin->capsule;
    eventSkinLoaded.Raise(*CharacterSkin);
}

}  // namespace Game
