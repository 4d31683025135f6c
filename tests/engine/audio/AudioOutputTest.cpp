/*
 * Plays clips through a loopback device and measures the peaks of the mix that comes out. Listen
 * keeps game and sound in step by recording one frame's worth of audio after each game frame.
 * Clips are rendered on demand and count their renderings, so the tests can tell what is heard as
 * well as how much work was done for it.
 */
#include <atomic>
#include <future>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSilence.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "support/TestApp.h"

namespace engine {
namespace {

constexpr float kSilent = 1e-4f;

class AudioOutputTest : public testing::Test {
protected:
    struct Level {
        float left = 0;
        float right = 0;
    };

    AudioOutputTest() {
        // No test may reach the speakers of the machine that runs it.
        setenv("ALSOFT_DRIVERS", "none", 1);
        // The output is an optional so that it can be opened here, after the environment is set.
        output.emplace(AudioOutput::Device::Loopback);
    }

    /// A sine of 441 Hz, silent before `from`.
    std::shared_ptr<AudioClip> Clip(float seconds, float from = 0) {
        // Samples start at zero, which gives the silence before `from`. The sine has a period of
        // 100 samples and a peak of 0.5.
        return std::make_shared<AudioClip>(AudioClip{seconds, [=, this] {
                                                         ++renders;
                                                         Samples samples(size_t(seconds * kSampleRate));
                                                         for (auto i = size_t(from * kSampleRate); i < samples.size();
                                                              ++i)
                                                             samples[i] = std::sin(i * kPi / 50) / 2;
                                                         return samples;
                                                     }});
    }
    AudioSource& PlayLoop(std::shared_ptr<AudioClip> clip) {
        auto& source = SceneObject::Create("source").Add<AudioSource>();
        source.clip = std::move(clip);
        source.loop = true;
        source.Play();
        return source;
    }
    /// The peaks of the last frame in that many seconds.
    Level Listen(double seconds = 0.1) {
        // Only the last frame's mix survives the loop, so earlier frames just let time pass. It
        // holds left and right samples in turn. The duration must round to at least one frame, or
        // both peaks stay 0.
        Samples mix;
        for (int frame = 0; frame < std::lround(seconds * game.fps); ++frame) {
            game.Frames();
            mix = output->Record(1.0 / game.fps);
        }
        Level level;
        for (size_t i = 0; i < mix.size(); i += 2) {
            level = {std::max(level.left, std::abs(mix[i])), std::max(level.right, std::abs(mix[i + 1]))};
        }
        return level;
    }

    // Atomic because a clip may be rendered on another thread. It is declared first and so
    // outlives the game and the output, whose clips count into it.
    std::atomic<int> renders = 0;
    support::TestApp game;
    std::optional<AudioOutput> output;
};

TEST_F(AudioOutputTest, PlaysAtItsVolumeUntilMutedOrDisabled) {
    AudioSource& source = PlayLoop(Clip(0.2f));
    const float full = Listen(0.5).left;
    EXPECT_GT(full, 0.2f);
    source.volume = 0.25f;
    EXPECT_NEAR(Listen().left, full / 4, 0.005f);
    source.volume = 0;
    EXPECT_LT(Listen().left, kSilent);
    source.volume = 1;
    source.mute = true;
    EXPECT_LT(Listen().left, kSilent);
    source.mute = false;
    EXPECT_NEAR(Listen().left, full, 0.005f);
    source.SetEnabled(false);
    EXPECT_LT(Listen().left, kSilent);
    // Disabling ended the playback, so without this flag enabling the source would not start it
    // again.
    source.playOnEnable = true;
    source.SetEnabled(true);
    EXPECT_NEAR(Listen().left, full, 0.005f);
    source.object.Destroy();
    EXPECT_LT(Listen().left, kSilent);
}

TEST_F(AudioOutputTest, OneShotsOverlapAndEndByTheirPitch) {
    auto& source = SceneObject::Create("source").Add<AudioSource>();
    source.pitch = 2;
    source.PlayOneShot(Clip(1, 0.5f));
    source.PlayOneShot(Clip(0.3f));
    // At pitch 2 the clips last half as long: the short one ends at 0.15 s, the long one sounds
    // from 0.25 to 0.5 s. The checks at 0.1, 0.2, 0.4 and 0.6 s fall into each stretch in turn.
    EXPECT_GT(Listen().left, 0.2f);
    EXPECT_LT(Listen().left, kSilent);
    EXPECT_GT(Listen(0.2).left, 0.2f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(Listen(0.2).left, kSilent);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioOutputTest, SpatialSoundFallsOffAndComesFromItsSide) {
    Transform& ears = SceneObject::Create("ears").Add<AudioListener>().transform;
    ears.SetPose({100, 0, 0}, Euler({0, 90, 0}));
    AudioSource& source = PlayLoop(Clip(0.2f));
    source.spatialBlend = 1;
    source.minDistance = 2;
    source.maxDistance = 10;
    const auto heardFrom = [&](Vec3 position) {
        source.transform.SetPosition(position);
        return Listen();
    };

    const float full = heardFrom({102, 0, 0}).left;
    EXPECT_GT(full, 0.2f);
    // At 6 m, between the limits of 2 and 10, the level is the square of (10 - 6) / (10 - 2), a
    // quarter.
    EXPECT_NEAR(heardFrom({106, 0, 0}).left, full / 4, 0.005f);
    EXPECT_LT(heardFrom({110, 0, 0}).left, kSilent);
    // The listener faces +x, which puts -z on its right.
    const Level fromRight = heardFrom({100, 0, -3});
    EXPECT_GT(fromRight.right, 2 * fromRight.left);
    source.spatialBlend = 0;
    EXPECT_NEAR(heardFrom({0, 0, -500}).left, full, 0.005f);
}

TEST_F(AudioOutputTest, SilenceLastsWhileHeldAndSparesThoseThatOptOut) {
    AudioSource& source = PlayLoop(Clip(0.2f));
    SceneObject& advert = SceneObject::Create("advert");
    AudioSilence::Hold(advert);
    AudioSilence::Hold(source);
    // Silence has two holders here, and releasing one is not enough. The other lets go by being
    // destroyed, without a call to Release.
    AudioSilence::Release(source);
    EXPECT_LT(Listen().left, kSilent);
    source.ignoreSilence = true;
    EXPECT_GT(Listen().left, 0.2f);
    source.ignoreSilence = false;
    advert.Destroy();
    EXPECT_GT(Listen().left, 0.2f);

    game.app->NotifyPause(true);
    EXPECT_LT(Listen().left, kSilent);
    game.app->NotifyPause(false);
    EXPECT_GT(Listen().left, 0.2f);
}

TEST_F(AudioOutputTest, RendersOnlyWhatIsHeardAndFreesWhatIsIdle) {
    AudioSource& source = PlayLoop(Clip(1, 0.5f));
    source.mute = true;
    Listen(0.6);
    EXPECT_EQ(renders, 0);
    source.mute = false;
    EXPECT_GT(Listen().left, 0.2f) << "it went on unheard, into the clip's second half";
    Listen(40);
    EXPECT_EQ(renders, 1);

    // Moves the source's own reference out and drops it, so the clip expires once the output has
    // let go of it too.
    const std::weak_ptr clip = std::exchange(source.clip, nullptr);
    source.Stop();
    Listen(40);
    EXPECT_TRUE(clip.expired());
}

TEST_F(AudioOutputTest, FramesGoOnWhileMusicRendersAndItsBeginningIsKept) {
    std::promise<void> gate;
    const auto music = Clip(4, 0.5f);
    // The render function waits for the gate, for 10 s at most so that a failed test cannot hang.
    // The future is shared because the function must be copyable.
    music->render = [render = music->render, opened = gate.get_future().share()] {
        opened.wait_for(std::chrono::seconds(10));
        return render();
    };
    PlayLoop(music);
    EXPECT_LT(Listen(1).left, kSilent);
    EXPECT_EQ(renders, 0);

    gate.set_value();
    int silentFrames = 0;
    while (Listen(1.0 / game.fps).left < 0.2f) {
        ASSERT_LT(++silentFrames, 5000);
        // Gives the rendering real time to finish. The cap of 5000 frames amounts to at least 10
        // s.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The clip is silent for its first half second. Hearing that silence now shows that it starts
    // from its beginning, not from the second already gone by.
    EXPECT_GE(silentFrames, game.fps / 2);
}

TEST_F(AudioOutputTest, WithoutADeviceTheGameRunsSilently) {
    output.emplace(AudioOutput::Device::Speakers);
    EXPECT_FALSE(output->IsOpen());
    EXPECT_EQ(game.TakeWarnings().size(), 1u);
    const AudioSource& source = PlayLoop(Clip(0.2f));
    game.Run(1);
    EXPECT_TRUE(source.IsPlaying());
    // The source counts as playing, but with nothing to hear it the clip is never rendered.
    EXPECT_EQ(renders, 0);
}

}  // namespace
}  // namespace engine
