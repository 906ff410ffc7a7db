/*
 * Builds a filled-in game for tests that store one and read it back. Most item and stage values
 * are worked out from the index by remainders, so a given count gives the same game on each call
 * while neighbouring items still differ in kind and stars.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "core/data_game.h"

namespace fletchwold {

/// A game that has been played for a while: `items` items of every kind and grade, skills, worn
/// items, negative tagged moments, stars won, settings changed. Deterministic.
inline DataGame UsedGame(int items) {
    const auto tagged = [](int64_t utcTicks) {
        // The bit is set in unsigned arithmetic because it is the sign bit, which makes the result
        // negative.
        return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | (uint64_t{1} << 63));
    };
    DataGame game;
    game.ShopWarning = true;
    // Tagged UTC moments of late 2022 and a chest never started.
    game.TimeOpenNormalBox = tagged(638'000'000'000'000'000);
    game.TimeOpenRareBox = tagged(638'050'000'000'000'000);
    game.TimeOpenLegendBox = -1;
    game.IsMakePurchase = true;
    game.GameConfig.TimeCanWatchAds = 45.5f;
    game.GameConfig.ShowBanner = true;
    PlayerInfo& player = game.PlayerInfo;
    player.FreeGemCount = 2;
    player.Energy = 27;
    player.Gem = 1234;
    player.Gold = 987654;
    player.TimeEnergy = tagged(638'010'000'000'000'000);
    player.ManaBotle = 3;
    player.TowerLevel = 17;
    for (int i = 0; i < items; ++i) {
        auto item = std::make_shared<PropertyInfo>();
        const int star = i % 6;
        item->Rank = star;
        // Rank must be set first, since the cap depends on it: item 6 has rank 0 and cap 10, so 42
        // % 10 gives level 2.
        item->Level = (i * 7) % item->MaxLevel();
        // The first three items are one of each kind, so no kind is worn twice.
        item->InUse = i < 3;
        CharacterProperty& definition = item->CharacterProperty;
        definition.Id = i;
        definition.Star = star;
        definition.IdAvatar = (i * 5) % 13;
        definition.PropertyType = static_cast<PropertyType>(i % 3);
        definition.BonusDamage = 1 + i % 4;
        definition.BonusHp = definition.PropertyType == PropertyType::BOW ? 0 : 8 + i % 3;
        definition.BonusMana = 4 + i % 7;
        definition.InscreaseBonusDamage = 0.25f + 0.1f * static_cast<float>(i % 2);
        definition.InscreaseBonusHp = 2;
        definition.InscreaseBonusMana = 1.5f;
        // At most four skills, and steps of three modulo 13 keep their types distinct: item 5 gets
        // 5, 8, 11 and 1.
        for (int s = 0; s < star && s < 4; ++s) {
            SkillInfo skill;
            skill.SkillType = static_cast<SkillType>((i + s * 3) % 13);
            skill.Level = item->Level;
            skill.Value = 0.05f;
            skill.InCreaseValue = 0.0025f;
            definition.AddSkill(skill);
        }
        player.PropertyInfo.push_back(item);
    }
    player.LastId = items;
    for (int s = 0; s < 37; ++s) {
        game.ListStages[s].IsOpen = true;
        game.ListStages[s].MissionsStatus = {true, s % 2 == 0, s % 3 == 0};
    }
    game.SettingConfig.IsMusic = false;
    game.SettingConfig.IsVibrate = false;
    game.IsTutorial = false;
    game.DailyRewardLastTime(638'011'234'567'890'123);
    return game;
}

}  // namespace fletchwold
