#pragma once
#include <string>
#include <string_view>

#include "core/data_game_document.h"
#include "core/data_manager.h"
#include "core/preference.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"

namespace fletchwold {

/// Loads any text as the stored game, the way the game does at start-up (Preference over a fresh
/// store), and says what went wrong beyond a crash: shared by the fuzzer and the corpus replay.
class StoredGameLoad {
  public:
    /// Empty when every promise of the load held for `text`, else the first one broken.
    /// How much of the load a refused text goes through.
    enum class Refusals {
        /// Every refused text through the whole load, as the game would take it.
        LoadEach,
        /// Only the first: the load takes every refused text the same way (copied aside, a new game
        /// written), so the fuzzer checks that once and spends its time on texts that read.
        LoadFirst,
    };

    /// Empty when every promise of the load held for `text`, else the first one broken.
    static std::string Fault(std::string_view text, Refusals refusals = Refusals::LoadEach) {
        static bool refusalLoaded = false;
        DataGame direct;
        if (!DataGameDocument::Read(text, direct) && refusals == Refusals::LoadFirst) {
            if (refusalLoaded) return "";
            refusalLoaded = true;
        }
        fw::MemoryKeyValueStore store;
        fw::KeyValueStore::SetCurrent(&store);
        store.Set(Preference::DATA, text);
        Preference::ResetForTests();
        const std::string fault = Check(text, Preference::Instance().DataGame, store);
        Preference::ResetForTests();
        fw::KeyValueStore::SetCurrent(nullptr);
        return fault;
    }

  private:
    static std::string Check(std::string_view text, const DataGame& loaded, fw::KeyValueStore& store) {
        const std::string stored = store.Get(Preference::DATA).value_or("");
        if (!store.Has(Preference::UNREADABLE)) {
            // A readable save is never rewritten just by loading it.
            if (stored != text) return "a readable save was rewritten by loading it";
        } else {
            // Nothing of the player's is lost: the text is kept as it was, and a new game goes on.
            if (store.Get(Preference::UNREADABLE).value_or("") != text)
                return "an unreadable save was not kept";
            if (!(loaded == NewGame())) return "an unreadable save did not give a new game";
            if (stored != NewGameText()) return "the new game was not stored";
            return "";
        }
        if (loaded.ListStages.size() < static_cast<size_t>(DataManager::MaxStage)) {
            return "fewer stages than the game has";
        }
        UseAsTheGameDoes(loaded);

        // Whatever was loaded must survive its own save: the repairs leave nothing a save cannot
        // carry (a NaN would compare unequal here).
        DataGame again;
        std::string error;
        if (!DataGameDocument::Read(DataGameDocument::Write(loaded), again, &error)) {
            return "the loaded game, saved, cannot be read: " + error;
        }
        if (!(again == loaded)) return "the loaded game, saved and read, is not the same game";
        return "";
    }

    static const DataGame& NewGame() {
        static const DataGame game;
        return game;
    }
    static const std::string& NewGameText() {
        static const std::string text = DataGameDocument::Write(NewGame());
        return text;
    }

    // The values the screens and battles derive from the items, where a bad stored value would
    // index out of range, divide by zero or overflow a conversion.
    static void UseAsTheGameDoes(const DataGame& game) {
        PlayerInfo player = game.PlayerInfo;
        player.SortProperty();
        float sum = player.GetBonusHp() + player.GetBonusDmg() + player.GetBonusMana() + player.GetHPPoint() +
                    player.GetDMGPoint() + player.GetManaPoint();
        for (const auto& item : player.PropertyInfo) {
            const CharacterProperty& definition = item->CharacterProperty;
            // Each int on its own: the displays of a huge stored bonus rightly stand at the int's end.
            for (const int value :
                 {item->Priority(), item->RankId(), item->MaxLevel(),
                  definition.GetDamageDisplay(item->Level), definition.GetHPDisplay(item->Level),
                  definition.GetManaDisplay(item->Level)}) {
                sum += static_cast<float>(value);
            }
            sum += item->GetDamage() + item->GetHP() + item->GetMana();
            for (const SkillInfo& skill : item->GetSkillAndLevel()) sum += skill.GetValue(item->Level);
        }
        for (const StageInfo& stage : game.ListStages) sum += static_cast<float>(stage.MissionsStatus.at(2));
        // Keeps the work from being optimised away.
        volatile float sink = sum;
        (void)sink;
    }
};

}  // namespace fletchwold
