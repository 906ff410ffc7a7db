#include "core/preference.h"

#include "core/data_game_document.h"
#include "core/data_manager.h"
#include "engine/app/log.h"
#include "engine/storage/key_value_store.h"

namespace fletchwold {

std::unique_ptr<Preference> Preference::_instance;

Preference& Preference::Instance() {
    if (!_instance) {
        _instance.reset(new Preference());
    }
    return *_instance;
}

void Preference::ResetForTests() { _instance.reset(); }

Preference::Preference() { LoadData(); }

void Preference::LoadData() {
    fw::KeyValueStore& store = fw::KeyValueStore::Current();
    std::optional<std::string> text = store.Get(DATA);
    if (!text) {
        _isLoad = true;
        SaveData();
        return;
    }
    fletchwold::DataGame loaded;
    std::string error;
    if (!DataGameDocument::Read(*text, loaded, &error)) {
        fw::Log::Error("The saved game cannot be read (" + error + ").");
        // Without a safe copy of the stored text, saving would destroy it: refuse to save this run.
        if (!KeepUnreadable(*text)) {
            fw::Log::Error("The unreadable saved game could not be copied aside; nothing is saved this run.");
            return;
        }
        DataGame = fletchwold::DataGame();
        _isLoad = true;
        SaveData();
        return;
    }
    DataGame = std::move(loaded);
    FixData();
    _isLoad = true;
}

bool Preference::KeepUnreadable(const std::string& text) {
    fw::KeyValueStore& store = fw::KeyValueStore::Current();
    std::string key = UNREADABLE;
    for (int n = 2; store.Has(key); ++n) {
        key = std::string(UNREADABLE) + "." + std::to_string(n);
    }
    if (!store.Set(key, text)) {
        return false;
    }
    fw::Log::Error("The unreadable saved game is kept unchanged under \"" + key + "\"; a new game starts.");
    return true;
}

void Preference::FixData() {
    std::vector<StageInfo>& stages = DataGame.ListStages;
    if (stages.size() >= static_cast<size_t>(DataManager::MaxStage)) {
        return;
    }
    const size_t stored = stages.size();
    stages.resize(DataManager::MaxStage);
    for (size_t i = stored; i < stages.size(); ++i) {
        stages[i] = StageInfo(static_cast<int>(i));
    }
}

bool Preference::SaveData() {
    if (!_isLoad) {
        return false;
    }
    if (!fw::KeyValueStore::Current().Set(DATA, DataGameDocument::Write(DataGame))) {
        fw::Log::Error("The saved game could not be written.");
        return false;
    }
    return true;
}

}  // namespace fletchwold
