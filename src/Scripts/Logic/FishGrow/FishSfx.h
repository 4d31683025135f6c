#pragma once

#include "Scripts/Logic/BGM/PlaySound.h"

namespace Game {

/// A fish's sounds, heard from where it is.
class FishSfx final : public Component {
public:
    void PlayFishBite() const { PlaySoundAt(sfx_FishBite, transform.Position()); }
    void PlayFishBoots() const { PlaySoundAt(sfx_FishBoots, transform.Position()); }
    void PlayFishUpLevel() const { PlaySoundAt(sfx_UpLevel, transform.Position()); }

    SoundRef sfx_FishBite;
    SoundRef sfx_FishBoots;
    SoundRef sfx_UpLevel;
};

}  // namespace Game
