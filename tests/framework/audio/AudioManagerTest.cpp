/*
 * Plays sounds through the shared AudioManager and checks how long players live, how loud they are
 * and how they are used again. A player that has ended is switched off, loses its config and waits
 * in a pool for the next Play. Tests therefore hold on to players after their sound is over and
 * look at what is left. Clips last one second, so the running times show which side of the end a
 * check is on.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/audio/AudioManager.h"
#include "support/TestApp.h"

namespace Ostrel {
namespace {

class AudioManagerTest : public testing::Test {
protected:
    // Takes a copy of the config and replaces its clip by one of a second, whatever clip it came
    // with.
    static std::shared_ptr<AudioConfig> OneSecond(AudioConfig config = {}) {
        config.Clip = std::make_shared<AudioClip>(AudioClip{.length = 1});
        return std::make_shared<AudioConfig>(config);
    }

    support::TestApp game;
    std::shared_ptr<AudioConfig> sound = OneSecond({.VolumeScale = 0.5f});
};

TEST_F(AudioManagerTest, ASoundEndsAfterItsLengthInGameTimeAndItsPlayerStartsAfresh) {
    const Ref<AudioPlayer> player = AudioManager::Play(sound);
    player->SetPitch(4).BindTo(SceneObject::Create("target").transform).FadeIn(5);
    Time::SetScale(0);
    // No game time passes at a scale of 0, so these 2 seconds use up none of the sound.
    game.Run(2);
    Time::SetScale(1);
    game.Run(0.9);
    // At 0.9 of its second the sound is still on, so the pitch of 4 did not shorten it.
    EXPECT_EQ(AudioManager::Find(sound), player);
    // The end must come from the clock and not from the source, which is switched off here before
    // its time is up.
    player->AudioSource().SetEnabled(false);
    game.Run(0.2);
    EXPECT_FALSE(AudioManager::Find(sound));
    EXPECT_FALSE(player->object.IsActive());

    const auto spatial =
        OneSecond({.Is3D = true, .Distance = {3, 7}, .PitchVariation = true, .PitchVariationRange = {1.2f, 1.3f}});
    // The same player comes back from the pool, and nothing of its first use may remain: not the
    // pitch, the target, the slow fade or the disabled source.
    ASSERT_EQ(AudioManager::Play(spatial, true), player);
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    game.Run(3);
    const AudioSource& source = player->AudioSource();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.clip, spatial->Clip);
    // The middle of the range from 1.2 to 1.3, with half its width as tolerance.
    EXPECT_NEAR(source.pitch, 1.25f, 0.0501f);
    // 5 is halfway between 3 and 7. The gain there is the square of the remaining half: 0.5 * 0.5
    // = 0.25.
    EXPECT_FLOAT_EQ(source.GainAt(5), 0.25f);
}

TEST_F(AudioManagerTest, EachVolumeReachesItsOwnPlayersAtOnce) {
    const AudioSource& effect = AudioManager::Play(sound)->AudioSource();
    const AudioSource& music = AudioManager::Play(OneSecond({.Type = AudioType::Music}))->AudioSource();
    AudioManager::VolumeSound().SetValue(0);
    EXPECT_TRUE(effect.mute);
    EXPECT_EQ(music.GainAt(0), 1);
    AudioManager::VolumeSound().SetValue(1);
    AudioManager::VolumeMaster().SetValue(0.5f);
    AudioManager::VolumeMusic().SetValue(0.25f);
    // The sound's own scale of 0.5 times the master's 0.5. The music has a scale of 1, so it gets
    // 0.5 * 0.25 = 0.125. No frame runs in between.
    EXPECT_EQ(effect.GainAt(0), 0.25f);
    EXPECT_EQ(music.GainAt(0), 0.125f);
}

TEST_F(AudioManagerTest, StopsTheOldestOrAllAndNeverPoolsAPlayerTwice) {
    const std::array players{AudioManager::Play(sound), AudioManager::Play(sound), AudioManager::Play(sound)};
    const Ref<AudioPlayer> other = AudioManager::Play(OneSecond());
    AudioManager::Stop(sound);
    EXPECT_EQ(AudioManager::Find(sound), players[1]);
    // The config comes from one of the players being stopped, and the other one that shares it has
    // to stop as well.
    AudioManager::Stop(players[1]->Config(), true);
    EXPECT_FALSE(AudioManager::Find(sound));
    EXPECT_TRUE(other->AudioSource().IsPlaying());

    AudioManager::StopAll();
    // Stopping again must not put the players into the pool a second time, or two sounds could get
    // the same one.
    AudioManager::StopAll();
    // A pooled player can be destroyed from outside, and Play then has to pass it over. The three
    // others are handed out again, and the fourth sound gets a new one.
    other->object.DestroyImmediate();
    for (int i = 0; i < 3; ++i) EXPECT_THAT(players, testing::Contains(AudioManager::Play(sound)));
    EXPECT_THAT(players, testing::Not(testing::Contains(AudioManager::Play(sound))));
    EXPECT_THROW(AudioManager::Play(nullptr), std::invalid_argument);
    EXPECT_THROW(AudioManager::Stop(nullptr), std::invalid_argument);
}

TEST_F(AudioManagerTest, ABoundLoopFollowsItsTargetAndEndsWithIt) {
    SceneObject& target = SceneObject::Create("target");
    const AudioPlayer& player = AudioManager::Play(sound, true)->BindTo(target.transform);
    target.transform.SetPosition({1, 2, 3});
    game.Frames(2);
    EXPECT_THAT(player.transform.Position(), support::Near({1, 2, 3}));
    target.Destroy();
    game.Frames(2);
    // The player ended with its target but was not destroyed, so it can still be asked.
    EXPECT_FALSE(player.Config());
}

TEST_F(AudioManagerTest, FadesInFromSilenceAndOutFromWhereItStands) {
    AudioPlayer& player = AudioManager::Play(sound, true)->FadeIn(2, Ease::Linear);
    // Silent at once, before a frame has run, so that no full volume is heard at the start.
    EXPECT_EQ(player.AudioSource().volume, 0);
    game.Run(1);
    player.FadeOut(1, Ease::Linear);
    game.Run(0.5);
    // Half of the fade in reached 0.5 * 0.5 = 0.25, and half of the fade out from there leaves
    // 0.125.
    EXPECT_NEAR(player.AudioSource().volume, 0.125f, 0.01f);
    game.Run(0.6);
    // A finished fade out ends even a looping sound.
    EXPECT_FALSE(player.Config());
}

}  // namespace
}  // namespace Ostrel
