#pragma once

#include "engine/core/Global.h"
#include "engine/core/ObjectPool.h"
#include "framework/audio/AudioPlayer.h"

namespace Ostrel {

/// The idle players, each on an inactive object of its own that survives scene loads.
class AudioPlayerPool {
public:
    static Ref<AudioPlayer> Get();
    static void Release(Ref<AudioPlayer> audioScript);

private:
    friend class engine::GlobalStore;
    AudioPlayerPool();

    ObjectPool<Ref<AudioPlayer>> s_pool;
};

}  // namespace Ostrel
