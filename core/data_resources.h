/*
 * Groups path strings by resource kind in nested structs that serve purely as scopes; nothing is
 * stored per object, and several sources can include the header without a separate definition,
 * since static constexpr data members are implicitly inline.
 */
#pragma once

namespace fletchwold {

/// Resource paths of templates, data and sounds, relative to the resource root. The sound constants are
/// what the game hands to the audio controller; note that EFFECT_CHAR_HIT plays "monster_die" and
/// EFFECT_CHAR_DEAD plays "playerhit" (the clip names predate the constants).
struct DATA_RESOURCES {
    // Both prefixes end in a slash, so a resource name can be appended directly.
    struct PREFAB {
        static constexpr const char* BASE = "Prefabs/";
        static constexpr const char* EFFECT_BASE = "Prefabs/Effect/";
    };
    struct DATA {
        static constexpr const char* BASE = "Data/";
    };
    struct AUDIO {
        // The EFFECT_ constants below spell this prefix out in full and are not built from it, so
        // a change of folder has to be entered in each of them as well.
        static constexpr const char* BASE = "Audios/Effect/";
        // The two background tracks lie directly in Audios/, outside BASE, so BASE plus a clip
        // name does not reach them. Like the effects, they are written without a file extension.
        static constexpr const char* MENU_BACKGROUND = "Audios/choosestage";
        static constexpr const char* PLAY_BACKGROUND = "Audios/fight";
        static constexpr const char* EFFECT_CLICK = "Audios/Effect/click_button";
        static constexpr const char* EFFECT_CHEST = "Audios/Effect/chest";
        static constexpr const char* EFFECT_EQUIP = "Audios/Effect/equip";
        static constexpr const char* EFFECT_CARD = "Audios/Effect/card";
        static constexpr const char* EFFECT_STAR = "Audios/Effect/star";
        static constexpr const char* EFFECT_UPGRADE = "Audios/Effect/upgrade";
        static constexpr const char* EFFECT_UPGRADE_RANK = "Audios/Effect/role_up";
        static constexpr const char* EFFECT_UNLOCK = "Audios/Effect/unlock";
        static constexpr const char* EFFECT_FLY_ENTER = "Audios/Effect/fly_enter";
        static constexpr const char* EFFECT_FLY_EXIT = "Audios/Effect/fly_exit";
        static constexpr const char* EFFECT_BLADE = "Audios/Effect/blade";
        static constexpr const char* EFFECT_ARROW = "Audios/Effect/arrow";
        static constexpr const char* EFFECT_CHAR_HIT = "Audios/Effect/monster_die";
        static constexpr const char* EFFECT_COIN_COLLECT = "Audios/Effect/coin_collect";
        static constexpr const char* EFFECT_FIRING = "Audios/Effect/firing";
        static constexpr const char* EFFECT_VICTORY = "Audios/Effect/win";
        static constexpr const char* EFFECT_LOSE = "Audios/Effect/lose";
        static constexpr const char* EFFECT_AURA = "Audios/Effect/super";
        static constexpr const char* EFFECT_BONUS = "Audios/Effect/bonus";
        static constexpr const char* EFFECT_CHAR_DEAD = "Audios/Effect/playerhit";
        static constexpr const char* EFFECT_COIN_FLY = "Audios/Effect/coin_fly";
        // A different clip from EFFECT_EXP below, which plays "explosion2"; the two are not
        // interchangeable.
        static constexpr const char* EFFECT_BOMB = "Audios/Effect/explosion";
        static constexpr const char* EFFECT_COIN_BONUS = "Audios/Effect/coins_bonus";
        static constexpr const char* EFFECT_EXP = "Audios/Effect/explosion2";
    };
};

}  // namespace fletchwold
