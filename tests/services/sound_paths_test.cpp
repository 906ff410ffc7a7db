// Every sound the game names loads through the audio layer from the built assets, with a length that
// fits its moment: effects short, the two music loops long enough to loop unnoticed.
#include <gtest/gtest.h>

#include <string>

#include "core/data_resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"

namespace fletchwold {
namespace {

using AUDIO = DATA_RESOURCES::AUDIO;

// Walks one table of clips. A clip that fails to load ends the test there, while a length outside
// its range is recorded and the walk goes on, so one run can report several misfit lengths. Each
// message carries the path, since the loop gives no other clue to which clip it was on.
TEST(SoundPathsTest, EveryGameSoundLoadsWithAFittingLength) {
    // Must come before the first Load, so that the clips are looked up among the built assets.
    fw::Resources::SetRoot(FW_ASSETS_DIR);
    struct Case {
        const char* path;
        float minSeconds;
        float maxSeconds;
    };
    // Both bounds are inclusive, in seconds. The 0.05 floor makes an effect with no samples fail,
    // as its length would be 0.
    const Case cases[] = {
        {AUDIO::MENU_BACKGROUND, 30, 120},      {AUDIO::PLAY_BACKGROUND, 30, 120},
        {AUDIO::EFFECT_CLICK, 0.05f, 0.5f},     {AUDIO::EFFECT_CHEST, 0.05f, 3},
        {AUDIO::EFFECT_EQUIP, 0.05f, 2},        {AUDIO::EFFECT_CARD, 0.05f, 2},
        {AUDIO::EFFECT_STAR, 0.05f, 2},         {AUDIO::EFFECT_UPGRADE, 0.05f, 3},
        {AUDIO::EFFECT_UPGRADE_RANK, 0.05f, 4}, {AUDIO::EFFECT_UNLOCK, 0.05f, 3},
        {AUDIO::EFFECT_FLY_ENTER, 0.05f, 2},    {AUDIO::EFFECT_FLY_EXIT, 0.05f, 2},
        {AUDIO::EFFECT_BLADE, 0.05f, 1},        {AUDIO::EFFECT_ARROW, 0.05f, 1},
        {AUDIO::EFFECT_CHAR_HIT, 0.05f, 2},     {AUDIO::EFFECT_COIN_COLLECT, 0.05f, 2},
        {AUDIO::EFFECT_FIRING, 0.05f, 2},       {AUDIO::EFFECT_VICTORY, 0.05f, 6},
        {AUDIO::EFFECT_LOSE, 0.05f, 6},         {AUDIO::EFFECT_AURA, 0.05f, 4},
        {AUDIO::EFFECT_BONUS, 0.05f, 3},        {AUDIO::EFFECT_CHAR_DEAD, 0.05f, 2},
        {AUDIO::EFFECT_COIN_FLY, 0.05f, 2},     {AUDIO::EFFECT_BOMB, 0.05f, 4},
        {AUDIO::EFFECT_COIN_BONUS, 0.05f, 3},   {AUDIO::EFFECT_EXP, 0.05f, 4},
    };
    for (const Case& c : cases) {
        const fw::AudioClipPtr clip = fw::AudioClip::Load(c.path);
        // The length checks dereference the clip, so a null one has to stop the test here.
        ASSERT_NE(clip, nullptr) << c.path;
        EXPECT_GE(clip->length(), c.minSeconds) << c.path;
        EXPECT_LE(clip->length(), c.maxSeconds) << c.path;
    }
}

}  // namespace
}  // namespace fletchwold
