// The audio controller against the null audio output, which records every request: the settings'
// gates, the clip cache, the music rules and the haptics through the desktop stand-in.
#include "services/audio_controller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data_resources.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/resources/resources.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "platform/haptics/desktop_haptics.h"
#include "tests/support/game_globals.h"

namespace fletchwold {
namespace {

using AUDIO = DATA_RESOURCES::AUDIO;
using Kind = fw::AudioEvent::Kind;

class AudioControllerTest : public ::testing::Test {
  protected:
    // The globals are reset before the store, the haptics and the controller are put in place. No
    // frame is stepped here, so tests call the controller straight after it is added.
    void SetUp() override {
        GameGlobals::Reset();
        fw::KeyValueStore::SetCurrent(&store_);
        Haptics::SetCurrent(&haptics);
        audio = fw::GameObject::Create("AudioController")->AddComponent<AudioController>();
    }
    void TearDown() override { GameGlobals::Reset(); }

    // A reference to the live settings: a change made through it counts from the controller's next
    // request, with no further call.
    static SettingConfig& Settings() { return Preference::Instance().DataGame.SettingConfig; }
    static void Set(bool music, bool sound, bool vibrate) {
        Settings().IsMusic = music;
        Settings().IsSound = sound;
        Settings().IsVibrate = vibrate;
    }
    /// The recorded requests of one kind, by clip.
    std::vector<std::string> Requests(Kind kind) const {
        std::vector<std::string> clips;
        // The log covers the whole test and is not cleared between steps, so callers compare
        // totals or subtract an earlier count.
        for (const fw::AudioEvent& e : sound->log()) {
            if (e.kind == kind) clips.push_back(e.clip);
        }
        return clips;
    }

    fw::Engine engine;
    // The engine owns the system and this pointer just observes it. It must be declared after
    // engine, which its initializer uses.
    fw::AudioSystem* sound = engine.AddSystem(std::make_unique<fw::AudioSystem>());
    DesktopHaptics haptics;
    AudioController* audio = nullptr;

  private:
    fw::MemoryKeyValueStore store_;
};

// The table has everything on, each output off alone, and several outputs off together, so a gate
// that reads another output's setting fails in at least one row.
TEST_F(AudioControllerTest, EachKindOfOutputFollowsItsOwnSetting) {
    struct Case {
        bool music, sound, vibrate;
    } cases[] = {{true, true, true},   {false, true, true},   {true, false, true}, {true, true, false},
                 {false, false, true}, {false, false, false}, {true, false, false}};
    // Loaded here, outside the controller, so that the overload taking a clip is tested against
    // the sound setting as well as the one taking a path.
    const fw::AudioClipPtr clip = fw::AudioClip::Load(AUDIO::EFFECT_BLADE);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "music " << c.music << " sound " << c.sound << " vibrate " << c.vibrate);
        Set(c.music, c.sound, c.vibrate);
        // Counts before this case, because the log keeps the earlier ones. After the first case
        // there is one Play; the second has music off, so the count stays at one and the
        // difference is 0. The haptics are reset instead.
        const size_t plays = Requests(Kind::Play).size(), shots = Requests(Kind::OneShot).size();
        haptics.Reset();
        audio->PlayLoop(AUDIO::MENU_BACKGROUND);
        audio->PlayOneShot(AUDIO::EFFECT_ARROW);
        audio->PlayOneShot(clip);
        audio->PlayVibrate();
        audio->PlayDeadVibrate();
        EXPECT_EQ(Requests(Kind::Play).size() - plays, c.music ? 1u : 0u);
        // Two when sound is on: one request by path and one by clip.
        EXPECT_EQ(Requests(Kind::OneShot).size() - shots, c.sound ? 2u : 0u);
        EXPECT_EQ(haptics.Count(HapticImpact::MEDIUM), c.vibrate ? 1 : 0);
        EXPECT_EQ(haptics.Count(HapticImpact::HEAVY), c.vibrate ? 1 : 0);
    }
}

// The paths are all different, so the cache must end with one entry for each. The single
// AudioSource shows that overlapping effects share one component instead of adding their own.
TEST_F(AudioControllerTest, EverySoundTheGameNamesPlaysOnceOnTheOneSource) {
    const char* paths[] = {AUDIO::EFFECT_CLICK,        AUDIO::EFFECT_CHEST,        AUDIO::EFFECT_EQUIP,
                           AUDIO::EFFECT_CARD,         AUDIO::EFFECT_STAR,         AUDIO::EFFECT_UPGRADE,
                           AUDIO::EFFECT_UPGRADE_RANK, AUDIO::EFFECT_UNLOCK,       AUDIO::EFFECT_FLY_ENTER,
                           AUDIO::EFFECT_FLY_EXIT,     AUDIO::EFFECT_BLADE,        AUDIO::EFFECT_ARROW,
                           AUDIO::EFFECT_CHAR_HIT,     AUDIO::EFFECT_COIN_COLLECT, AUDIO::EFFECT_FIRING,
                           AUDIO::EFFECT_VICTORY,      AUDIO::EFFECT_LOSE,         AUDIO::EFFECT_AURA,
                           AUDIO::EFFECT_BONUS,        AUDIO::EFFECT_CHAR_DEAD,    AUDIO::EFFECT_COIN_FLY,
                           AUDIO::EFFECT_BOMB,         AUDIO::EFFECT_COIN_BONUS,   AUDIO::EFFECT_EXP};
    for (const char* path : paths) audio->PlayOneShot(path);
    const std::vector<std::string> played = Requests(Kind::OneShot);
    // Fatal on a mismatch, because the loop below indexes paths by the position in played.
    ASSERT_EQ(played.size(), std::size(paths));
    for (size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i], paths[i]);
    EXPECT_EQ(audio->AudioClips.size(), std::size(paths));
    EXPECT_EQ(audio->gameObject()->GetComponents<fw::AudioSource>().size(), 1u);
}

// The empty cache shows that the setting is checked before the clip is loaded, not just before it
// is played.
TEST_F(AudioControllerTest, WithSoundOffAOneShotIsNotEvenLoaded) {
    Set(true, false, true);
    audio->PlayOneShot(AUDIO::EFFECT_STAR);
    EXPECT_TRUE(audio->AudioClips.empty());
    EXPECT_TRUE(Requests(Kind::OneShot).empty());
}

TEST_F(AudioControllerTest, AClipIsLoadedOnceAndServedFromTheCacheAfterwards) {
    audio->PlayOneShot(AUDIO::EFFECT_COIN_FLY);
    // Throws if the first request did not cache its clip. Comparing the pointers afterwards shows
    // that the second request kept the same clip object, while both requests still reached the
    // output.
    const fw::AudioClipPtr first = audio->AudioClips.at(AUDIO::EFFECT_COIN_FLY);
    audio->PlayOneShot(AUDIO::EFFECT_COIN_FLY);
    EXPECT_EQ(audio->AudioClips.at(AUDIO::EFFECT_COIN_FLY), first);
    EXPECT_EQ(Requests(Kind::OneShot).size(), 2u);
}

// A failed lookup must leave no entry in the cache. A stored null clip would be found by the next
// request and keep the sound silent even after the file had appeared.
TEST_F(AudioControllerTest, AMissingClipPlaysNothingAndIsLookedForAgainNextTime) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folders.
    // The folder is removed first in case an earlier process with the same id left one behind.
    const fs::path root = fs::temp_directory_path() / ("fw_audio_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Audios" / "Effect");
    // From here clips are looked up in the empty folder, not among the real assets.
    fw::Resources::SetRoot(root.string());
    EXPECT_FALSE(audio->CheckClipExist(AUDIO::EFFECT_STAR));
    audio->PlayOneShot(AUDIO::EFFECT_STAR);
    EXPECT_TRUE(Requests(Kind::OneShot).empty());
    EXPECT_TRUE(audio->AudioClips.empty());
    // The clip turns up: the next request finds it.
    fs::copy_file(fs::path(FW_ASSETS_DIR) / "Audios" / "Effect" / "star.wav",
                  root / "Audios" / "Effect" / "star.wav");
    audio->PlayOneShot(AUDIO::EFFECT_STAR);
    EXPECT_EQ(Requests(Kind::OneShot), std::vector<std::string>{AUDIO::EFFECT_STAR});
    fs::remove_all(root);
}

// PlayLoop remembers music whose clip it could not find, and PlayMissedLoop tries that request
// again. Success or StopBackgroundMusic clears the memory, and another failed try keeps it.
TEST_F(AudioControllerTest, MusicWhoseClipArrivesLateStartsWhenAskedAgainUnlessStoppedMeanwhile) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("fw_music_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Audios");
    fw::Resources::SetRoot(root.string());
    audio->PlayLoop(AUDIO::MENU_BACKGROUND);
    // The file is still missing, so this try plays nothing, but the request must survive it for
    // the later one to succeed.
    audio->PlayMissedLoop();
    EXPECT_TRUE(Requests(Kind::Play).empty());
    fs::copy_file(fs::path(FW_ASSETS_DIR) / "Audios" / "choosestage.wav",
                  root / "Audios" / "choosestage.wav");
    audio->PlayMissedLoop();
    EXPECT_EQ(Requests(Kind::Play), std::vector<std::string>{AUDIO::MENU_BACKGROUND});
    audio->PlayMissedLoop();  // it plays now: nothing is missed any more
    EXPECT_EQ(Requests(Kind::Play).size(), 1u);

    // Music stopped while its clip was missing stays stopped when the clip arrives.
    fs::remove(root / "Audios" / "choosestage.wav");
    // The clip was cached when it played above. Without clearing the cache, PlayLoop would find it
    // there and start at once, and nothing would be missed.
    audio->AudioClips.clear();
    audio->PlayLoop(AUDIO::MENU_BACKGROUND);
    audio->StopBackgroundMusic(AUDIO::MENU_BACKGROUND);
    fs::copy_file(fs::path(FW_ASSETS_DIR) / "Audios" / "choosestage.wav",
                  root / "Audios" / "choosestage.wav");
    audio->PlayMissedLoop();
    // Still the single Play from the first half: stopping has cancelled the remembered request.
    EXPECT_EQ(Requests(Kind::Play).size(), 1u);
    fs::remove_all(root);
}

// Asking for the music that already plays is not ignored: three calls give three Play requests,
// the last two for the same clip. Since there is one source, the last clip is the one it holds.
TEST_F(AudioControllerTest, MusicLoopsFromItsStartAndEnteringTheMenuAgainRestartsIt) {
    audio->PlayLoop(AUDIO::PLAY_BACKGROUND);
    audio->PlayLoop(AUDIO::MENU_BACKGROUND);
    audio->PlayLoop(AUDIO::MENU_BACKGROUND);
    const std::vector<std::string> started = Requests(Kind::Play);
    EXPECT_EQ(started, (std::vector<std::string>{AUDIO::PLAY_BACKGROUND, AUDIO::MENU_BACKGROUND,
                                                 AUDIO::MENU_BACKGROUND}));
    for (const fw::AudioEvent& e : sound->log()) {
        if (e.kind == Kind::Play) {
            EXPECT_TRUE(e.loop);
        }
    }
    EXPECT_TRUE(audio->audioSource()->isPlaying());
    EXPECT_EQ(audio->audioSource()->clip()->resourcePath(), AUDIO::MENU_BACKGROUND);
}

// The volume goes from 0.3 back to 1 whatever the setting says, while the choice of clip is
// skipped entirely. There is no Stop, the old clip plays on, and the new one is not even loaded.
TEST_F(AudioControllerTest, WithMusicOffStartingMusicLeavesWhatPlaysAndOnlyResetsTheVolume) {
    audio->PlayLoop(AUDIO::PLAY_BACKGROUND);
    audio->audioSource()->SetVolume(0.3f);
    Settings().IsMusic = false;
    audio->PlayLoop(AUDIO::MENU_BACKGROUND);
    EXPECT_TRUE(Requests(Kind::Stop).empty());
    EXPECT_TRUE(audio->audioSource()->isPlaying());
    EXPECT_EQ(audio->audioSource()->clip()->resourcePath(), AUDIO::PLAY_BACKGROUND);
    EXPECT_EQ(audio->audioSource()->volume(), 1.0f);
    EXPECT_EQ(audio->AudioClips.count(AUDIO::MENU_BACKGROUND), 0u);
}

TEST_F(AudioControllerTest, StoppingTheMusicStopsTheSourceAndEndsTheLoopedEffectOfThatName) {
    audio->PlayLoop(AUDIO::MENU_BACKGROUND);
    audio->audioSource()->SetVolume(0.5f);
    // The list is filled directly, so no repetition is running. The second name is there to show
    // that stopping the music removes the matching name and leaves the others.
    audio->SoundEffectLoop = {AUDIO::MENU_BACKGROUND, AUDIO::EFFECT_COIN_BONUS};
    audio->StopBackgroundMusic(AUDIO::MENU_BACKGROUND);
    EXPECT_FALSE(audio->audioSource()->isPlaying());
    EXPECT_EQ(audio->audioSource()->volume(), 1.0f);
    EXPECT_EQ(audio->SoundEffectLoop, std::vector<std::string>{AUDIO::EFFECT_COIN_BONUS});
    audio->StopAllLoopSoundEffect();
    EXPECT_TRUE(audio->SoundEffectLoop.empty());
}

// The list of names is what keeps a repetition alive, so removing the name ends it. The repeated
// call must not start a second repetition, which would double the number of requests.
TEST_F(AudioControllerTest, ALoopedEffectRepeatsClipAfterClipUntilItsNameLeavesTheList) {
    audio->PlayLoopSoundEffect(AUDIO::EFFECT_COIN_BONUS);
    audio->PlayLoopSoundEffect(AUDIO::EFFECT_COIN_BONUS);  // again: still one repetition
    const float length = audio->AudioClips.at(AUDIO::EFFECT_COIN_BONUS)->length();
    // Rounded up to whole frames, since a pass cannot end between two frames.
    const int framesPerPass = static_cast<int>(std::ceil(length * 60.0f));
    // Stops about halfway through the third pass, far from either boundary, so a frame of rounding
    // cannot change the count. With a clip of 0.5 s a pass is 30 frames and this steps 75: plays
    // start near frames 0, 30 and 60, and the fourth would be due near 90.
    engine.StepFrames(framesPerPass * 3 - framesPerPass / 2);
    EXPECT_EQ(Requests(Kind::OneShot).size(), 3u);
    audio->StopLoopSoundEffect(AUDIO::EFFECT_COIN_BONUS);
    // Three more passes would have added three requests if the repetition were still running.
    engine.StepFrames(framesPerPass * 3);
    EXPECT_EQ(Requests(Kind::OneShot).size(), 3u);
}

// The choice is random, so the test accepts either name for each request and does not require both
// to turn up.
TEST_F(AudioControllerTest, PlayRandomPlaysOneOfItsNames) {
    const std::vector<std::string> names = {AUDIO::EFFECT_CARD, AUDIO::EFFECT_CHEST};
    for (int i = 0; i < 10; ++i) audio->PlayRandom(names);
    // An empty list must play nothing and must not fail, so the total stays at the ten requests
    // from the loop.
    audio->PlayRandom({});
    const std::vector<std::string> played = Requests(Kind::OneShot);
    ASSERT_EQ(played.size(), 10u);
    for (const std::string& clip : played) EXPECT_TRUE(clip == names[0] || clip == names[1]) << clip;
}

}  // namespace
}  // namespace fletchwold
