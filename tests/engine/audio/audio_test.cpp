/*
 * Tests sound at three levels: sources playing through an AudioSystem, clips loaded from files,
 * and the SDL mixer output. The source tests step an Engine and read the system's event log, so
 * they check which sounds were asked for, when and how loud, without listening to anything. The
 * clip tests write small WAV files into a temporary asset root and load them by resource path. The
 * mixer test uses such files too, but plays them on SDL's dummy driver.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer/mixer_audio_backend.h"
#include "engine/object/game_object.h"
#include "engine/resources/resources.h"

namespace fw {
namespace {

using Kind = AudioEvent::Kind;

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        audio_ = engine_.AddSystem(std::make_unique<AudioSystem>());
        source_ = GameObject::Create("AudioController")->AddComponent<AudioSource>();
    }
    // Reduces the log to the kinds of its events, so that a test can compare the whole sequence at
    // once.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const auto& e : audio_->log()) kinds.push_back(e.kind);
        return kinds;
    }

    Engine engine_;
    AudioSystem* audio_ = nullptr;
    AudioSource* source_ = nullptr;
    // The lengths are given by hand, 8 s and 0.3 s, and the tests count their frames of 1/60 s
    // against them.
    AudioClipPtr music_ = std::make_shared<AudioClip>("Audios/fight", "fight.wav", 8.0f);
    AudioClipPtr arrow_ = std::make_shared<AudioClip>("Audios/Effect/arrow", "arrow.wav", 0.3f);
};

TEST_F(AudioSourceTest, OneShotsPlayOverLoopingMusic) {
    source_->SetClip(music_);
    source_->SetLoop(true);
    source_->Play();
    engine_.StepFrames(30);
    source_->PlayOneShot(arrow_);
    source_->PlayOneShot(arrow_, 0.5f);
    // 600 frames are 10 s, more than the 8 s of music. The log still holds a single Play, as
    // starting another pass adds no event.
    engine_.StepFrames(600);  // far past the music's length: a loop keeps playing

    EXPECT_TRUE(source_->isPlaying());
    ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::OneShot, Kind::OneShot}));
    const auto& log = audio_->log();
    EXPECT_EQ(log[0].clip, "Audios/fight");
    EXPECT_TRUE(log[0].loop);
    EXPECT_EQ(log[1].clip, "Audios/Effect/arrow");
    // The first shot came after 30 frames, so its time is 30 / 60 = 0.5 s.
    EXPECT_NEAR(log[1].time, 0.5, 1e-4);
    EXPECT_FLOAT_EQ(log[2].volume, 0.5f);

    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(Kinds().back(), Kind::Stop);
}

TEST_F(AudioSourceTest, PlayRestartsAndAClipEndsAfterItsLength) {
    source_->SetClip(arrow_);  // 0.3 s = 18 frames
    source_->Play();
    engine_.StepFrames(10);
    source_->Play();  // restarts from the beginning
    // 17 frames after the restart the clip has one left. Without a restart it would have played 27
    // of its 18 frames and be over.
    engine_.StepFrames(17);
    EXPECT_TRUE(source_->isPlaying());
    engine_.StepFrames(2);
    EXPECT_FALSE(source_->isPlaying());
    // Restarting logs a Stop before the new Play, whereas a clip that reaches its end by itself
    // logs nothing.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCount) {
    source_->SetClip(arrow_);
    source_->Play();
    engine_.StepFrames(12);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    audio_->SetApplicationPaused(true);
    engine_.StepFrames(60);
    // The source's own pause and the application's are separate, and either one keeps the clip
    // still. Lifting the first changes nothing until the second is lifted too.
    source_->UnPause();  // still frozen: the application is in the background
    EXPECT_FALSE(source_->isPlaying());
    engine_.StepFrames(60);
    audio_->SetApplicationPaused(false);
    EXPECT_TRUE(source_->isPlaying());
    // 12 frames before the pause and 5 after it make 17; the 120 in between are not counted. Two
    // more pass the 18th and end the clip.
    engine_.StepFrames(5);  // 17 of 18 frames played
    EXPECT_TRUE(source_->isPlaying());
    engine_.StepFrames(2);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheOutput) {
    source_->SetVolume(0.8f);
    source_->PlayOneShot(arrow_, 0.5f);
    source_->SetMute(true);
    source_->PlayOneShot(arrow_);
    // A volume above 1 is cut to 1. The shots already logged keep theirs: 0.8 * 0.5 = 0.4 for the
    // first, and 0 for the muted one, which is logged all the same.
    source_->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source_->volume(), 1.0f);
    const auto& log = audio_->log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_FLOAT_EQ(log[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(log[1].volume, 0.0f);
}

TEST_F(AudioSourceTest, AnInactiveSourceIsSilentAndDisablingStopsTheMusic) {
    source_->SetClip(music_);
    source_->SetLoop(true);
    source_->Play();
    source_->gameObject()->SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
    // On an inactive object both calls are ignored and leave no event, so the log ends with the
    // Stop that the deactivation caused.
    source_->Play();
    source_->PlayOneShot(arrow_);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));

    source_->gameObject()->SetActive(true);
    source_->Play();
    Destroy(source_->gameObject());
    // Destroy is carried out at the end of a frame, so one has to run before the Stop can be seen.
    engine_.StepFrames(1);
    EXPECT_EQ(Kinds().back(), Kind::Stop);
}

// No AudioSystem is added to this engine: the calls must do no harm, and the source must not claim
// to be playing.
TEST(AudioSourceWithoutSystemTest, StaysSilent) {
    Engine engine;
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>("Audios/win", "win.wav", 1.0f));
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_FALSE(source->isPlaying());
}

// A 16-bit PCM WAV of `frames` silent frames.
void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes for each sample of each channel: 11025 mono frames take 22050 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data chunk's header and then the samples, hence 36 plus the data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format chunk has 16 bytes: the PCM tag, channels, rate, bytes per second, bytes per
    // frame and bits per sample. For 44100 Hz stereo, a second takes 176400 bytes and a frame 4.
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), dataBytes);
}

class AudioClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test gets a directory of its own, named after it, and empties it first, so that
        // files left by an earlier run cannot be found.
        root_ = std::filesystem::temp_directory_path() /
                ("fw_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        Resources::SetRoot(root_.string());
        Log::SetSink([this](Log::Level, const std::string& message) { messages_.push_back(message); });
    }
    // The sink and the asset root are global and outlive the fixture. The sink must go because it
    // holds this fixture's address, and the root goes back to the real assets for later tests.
    void TearDown() override {
        Log::SetSink({});
        Resources::SetRoot(FW_ASSETS_DIR);
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
    std::vector<std::string> messages_;
};

TEST_F(AudioClipTest, KnowsItsLengthFromTheFile) {
    WriteWav(root_ / "Audios/Effect/arrow.wav", 22050, 1, 11025);
    // Three seconds of stereo: the length comes from frames over rate, so counting the samples of
    // both channels would give 6.
    WriteWav(root_ / "Audios/fight.wav", 44100, 2, 44100 * 3);
    const auto arrow = AudioClip::Load("Audios/Effect/arrow");
    const auto fight = AudioClip::Load("Audios/fight");
    ASSERT_TRUE(arrow && fight);
    EXPECT_FLOAT_EQ(arrow->length(), 0.5f);
    EXPECT_FLOAT_EQ(fight->length(), 3.0f);
    EXPECT_EQ(arrow->resourcePath(), "Audios/Effect/arrow");
    EXPECT_EQ(std::filesystem::path(arrow->filePath()), root_ / "Audios/Effect/arrow.wav");
}

TEST_F(AudioClipTest, AMissingClipLogsOnceAndIsLookedForAgain) {
    EXPECT_EQ(AudioClip::Load("Audios/Effect/missing_once"), nullptr);
    EXPECT_EQ(AudioClip::Load("Audios/Effect/missing_once"), nullptr);
    // The repeated failure adds no second message. The failure itself is not kept as an answer,
    // though: once the file exists, the same path loads, with 2205 / 22050 = 0.1 s.
    EXPECT_EQ(messages_.size(), 1u);

    std::filesystem::create_directories(root_ / "Audios/Effect");
    std::ofstream(root_ / "Audios/Effect/broken.wav") << "not a sound";
    EXPECT_EQ(AudioClip::Load("Audios/Effect/broken"), nullptr);

    WriteWav(root_ / "Audios/Effect/missing_once.wav", 22050, 1, 2205);
    const auto clip = AudioClip::Load("Audios/Effect/missing_once");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
}

TEST_F(AudioClipTest, RefusesPathsOutsideTheAssets) {
    // The file does exist, and both paths below lead to it, so a null result means the path was
    // refused and not that nothing was found.
    WriteWav(root_ / "outside.wav", 22050, 1, 100);
    Resources::SetRoot((root_ / "Audios").string());
    EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
    EXPECT_EQ(AudioClip::Load((root_ / "outside").string()), nullptr);
}

// The real output on SDL's dummy device: voices keep their own channels apart from the one-shots.
TEST_F(AudioClipTest, MixerKeepsMusicPlayingUnderOneShots) {
    // Must come before the mixer is created, because SDL chooses its driver when audio is opened.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = MixerAudioBackend::Create();
    ASSERT_NE(mixer, nullptr) << "the dummy audio driver should always open";
    WriteWav(root_ / "Audios/menu.wav", 44100, 2, 44100);
    WriteWav(root_ / "Audios/Effect/click.wav", 44100, 1, 441);
    const auto music = AudioClip::Load("Audios/menu");
    const auto click = AudioClip::Load("Audios/Effect/click");
    ASSERT_TRUE(music && click);

    const int voice = mixer->Play(*music, true, 1.0f);
    ASSERT_NE(voice, AudioBackend::kNoVoice);
    // With every one-shot channel in use, further shots must not take over the channel of the
    // music.
    for (int i = 0; i < 40; ++i) mixer->PlayOneShot(*click, 1.0f);  // more than there are channels
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->SetPaused(voice, true);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    mixer->SetPaused(voice, false);
    // A second voice gets its own number, so stopping the first leaves it playing.
    const int second = mixer->Play(*music, false, 0.5f);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    EXPECT_TRUE(mixer->IsPlaying(second));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    EXPECT_TRUE(mixer->IsPlaying(second));
    // A number that was never handed out counts as not playing.
    EXPECT_FALSE(mixer->IsPlaying(voice + 100));
}

}  // namespace
}  // namespace fw
