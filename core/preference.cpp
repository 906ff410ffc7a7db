#include "core/preference.h"

#include "core/data_game_document.h"
#include "core/data_manager.h"
#include "core/moment.h"
#include "core/text_data.h"
#include "core/toast_sink.h"
#include "engine/app/log.h"
#include "engine/storage/key_value_store.h"

namespace fletchwold {

namespace {
// The writer serialises its own copy while the game goes on changing the live tree, so the copy shares
// no item with it.
std::shared_ptr<const fletchwold::DataGame> Detached(const fletchwold::DataGame& game) {
    auto copy = std::make_shared<fletchwold::DataGame>(game);
    for (auto& item : copy->PlayerInfo.PropertyInfo) {
        if (item) item = std::make_shared<PropertyInfo>(*item);
    }
    return copy;
}
// The longest wait of each rule that keeps a moment, in seconds: one energy point, and each free
// chest's wait (common, rare, legend) as the shop offers them.
constexpr int64_t kEnergyPointSeconds = 180;
constexpr int64_t kChestWaitSeconds[] = {10 * 60, 4 * 3600, 12 * 3600};
constexpr int64_t kTicksPerSecond = 10'000'000;

bool IsTagged(int64_t moment) {
    const auto bits = static_cast<uint64_t>(moment);
    return (bits >> 63) == 1 && ((bits >> 62) & 1) == 0;
}

// A moment stored while the device clock ran ahead would hold its rule back until the clock gets there
// again, years perhaps. No rule waits longer than its own full wait, so a moment further ahead of now
// than that is brought back to it; a clock set back by less keeps the rules' own handling.
void BringBackFromTheFuture(fletchwold::DataGame& game) {
    const int64_t now = Moment::LocalNow();
    const auto bound = [now](const char* name, int64_t& moment, int64_t waitSeconds) {
        if (!IsTagged(moment)) return;
        const int64_t latest = now + waitSeconds * kTicksPerSecond;
        if (Moment::DecodeTagged(moment) <= latest) return;
        moment = Moment::EncodeTagged(latest);
        fw::Log::Warn(std::string("saved game: ") + name +
                      " lay ahead of the clock; brought back to one full wait");
    };
    bound("TimeEnergy", game.PlayerInfo.TimeEnergy, kEnergyPointSeconds);
    bound("TimeOpenNormalBox", game.TimeOpenNormalBox, kChestWaitSeconds[0]);
    bound("TimeOpenRareBox", game.TimeOpenRareBox, kChestWaitSeconds[1]);
    bound("TimeOpenLegendBox", game.TimeOpenLegendBox, kChestWaitSeconds[2]);
}
}  // namespace

std::unique_ptr<Preference> Preference::_instance;

Preference& Preference::Instance() {
    if (!_instance) {
        _instance.reset(new Preference());
    }
    return *_instance;
}

void Preference::ResetForTests() { _instance.reset(); }

Preference::Preference() : _writer(std::make_unique<fw::CoalescingWorker>()) {
    // A write under way must land before the store it writes to is replaced.
    fw::KeyValueStore::SetBeforeChange(&FinishWrites);
    LoadData();
}

Preference::~Preference() {
    _writer->Flush();
    fw::KeyValueStore::SetBeforeChange(nullptr);
}

void Preference::FinishWrites() {
    if (_instance) _instance->_writer->Flush();
}

void Preference::LoadData() {
    fw::KeyValueStore& store = fw::KeyValueStore::Current();
    _storage = fw::KeyValueStore::HasInstalled() ? Storage::Kept : Storage::NotKept;
    fw::KeyValueStore::Lookup found;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        found = store.Find(DATA);
        if (found.status != fw::KeyValueStore::Lookup::Status::Failed) break;
    }
    if (found.status == fw::KeyValueStore::Lookup::Status::Failed) {
        // Whatever is stored may be perfectly good: never write over what could not be read.
        _storage = Storage::Closed;
        DataGame = fletchwold::DataGame();
        _lastSaved = Detached(DataGame);
        _isLoad = true;
        SaveFailed("the saved game could not be read (" + store.LastError() + ")");
        return;
    }
    if (found.status == fw::KeyValueStore::Lookup::Status::Missing) {
        _isLoad = true;
        SaveDataAndWait();
        return;
    }
    fletchwold::DataGame loaded;
    std::string error;
    if (!DataGameDocument::Read(found.value, loaded, &error)) {
        fw::Log::Error("The saved game cannot be read (" + error + ").");
        // Without a safe copy of the stored text, saving would destroy it: refuse to save this run.
        if (!KeepUnreadable(found.value)) {
            _storage = Storage::Closed;
            _isLoad = true;
            SaveFailed("the unreadable saved game could not be copied aside");
            return;
        }
        DataGame = fletchwold::DataGame();
        _isLoad = true;
        SaveDataAndWait();
        return;
    }
    DataGame = std::move(loaded);
    FixData();
    BringBackFromTheFuture(DataGame);
    _lastSaved = Detached(DataGame);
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
    if (_storage == Storage::Closed) {
        SaveFailed("this run writes nothing, so the stored game is kept as it is");
        return false;
    }
    const size_t items = DataGame.PlayerInfo.PropertyInfo.size();
    if (items > DataGameDocument::kMaxItems && !_toldItemsDropped) {
        _toldItemsDropped = true;
        fw::Log::Error("The inventory holds " + std::to_string(items) + " items; only the " +
                       std::to_string(DataGameDocument::kMaxItems) + " the game keeps are saved.");
    }
    _lastSaved = Detached(DataGame);
    fw::KeyValueStore* store = &fw::KeyValueStore::Current();
    const bool kept = _storage == Storage::Kept;
    CheckWrites();
    _lastTicket = _writer->Submit(
        [store, game = _lastSaved] { return store->Set(DATA, DataGameDocument::Write(*game)); });
    if (!kept) SaveFailed("no store could be opened; nothing is kept after this run");
    return kept;
}

bool Preference::SaveDataAndWait() {
    if (!SaveData()) return false;
    return WaitForSaves();
}

bool Preference::WaitForSaves() {
    const bool ok = _writer->Wait(_lastTicket);
    CheckWrites();
    return ok && _storage == Storage::Kept;
}

void Preference::SaveIfChanged() {
    CheckWrites();
    if (_isLoad && _storage != Storage::Closed && (!_lastSaved || !(DataGame == *_lastSaved))) SaveData();
}

void Preference::CheckWrites() {
    ShowPendingToast();
    const auto [ticket, ok] = _writer->LastFinished();
    if (ticket == _checkedTicket || _storage != Storage::Kept) return;
    _checkedTicket = ticket;
    if (ok) {
        // Told again if saving fails again later.
        _toldNotKept = false;
        _toastPending = false;
        return;
    }
    SaveFailed(fw::KeyValueStore::Current().LastError());
}

void Preference::SaveFailed(const std::string& why) {
    if (!_toldNotKept) {
        _toldNotKept = true;
        _toastPending = true;
        fw::Log::Error("The game is not being saved: " +
                       (why.empty() ? std::string("the store refused it") : why));
    }
    ShowPendingToast();
}

// The game may find out before any screen can show a toast (a store that fails at start): the toast then
// waits for the first look after one can.
void Preference::ShowPendingToast() {
    if (_toastPending && ToastSink::Show(TextData::PROGRESS_NOT_KEPT)) _toastPending = false;
}

}  // namespace fletchwold
