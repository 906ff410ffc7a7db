#pragma once
#include <memory>
#include <string>

#include "core/data_game.h"
#include "engine/tasks/coalescing_worker.h"

namespace fletchwold {

/// The single owner of the saved game: loads it (or creates and stores a new one) on first use and
/// writes it back under one key of the engine's key-value store. A save copies the tree on the main
/// thread; the document is written and stored by a background worker, at most one write at a time, the
/// newest tree replacing one not yet written. Moments that must not go on before the game is stored (a
/// purchase's grant, going to the background, quitting, a new scene after a result) wait for it.
/// Main thread only.
class Preference {
  public:
    /// The storage key.
    static constexpr const char* DATA = "Fletchwold";
    /// Where an entry that cannot be read is kept, unchanged; later copies get ".2", ".3", ...
    static constexpr const char* UNREADABLE = "Fletchwold.unreadable";
    /// Reads of the stored game tried before a failing store counts as failed.
    static constexpr int kReadAttempts = 3;

    /// What this run can do with storage.
    enum class Storage {
        /// Saves reach the installed store.
        Kept,
        /// No store could be installed: saves go to the in-memory fallback, which keeps nothing.
        NotKept,
        /// The stored game could not be read: nothing is written, so the stored game stays as it is.
        Closed,
    };

    /// The instance, created on first access from fw::KeyValueStore::Current().
    static Preference& Instance();
    /// Drops the instance (after its writes landed), so the next Instance() loads afresh.
    static void ResetForTests();
    /// Waits for the writes under way, if there is an instance.
    static void FinishWrites();

    /// The tree in use.
    fletchwold::DataGame DataGame;

    /// Loads the stored tree, or creates and stores a new one. An unreadable entry is copied aside
    /// first and the game goes on with a new game. A store that fails to answer is asked again; if it
    /// keeps failing the game runs on a new game and writes nothing this run.
    void LoadData();
    /// Pads ListStages to the game's stage count.
    void FixData();
    /// Starts writing the whole tree to storage in the background (nothing before the tree was loaded
    /// or created). False when nothing can be kept this run; a failed write is reported when it ends.
    bool SaveData();
    /// Writes the whole tree and waits until it is stored. True only when it landed in a store that
    /// keeps it.
    bool SaveDataAndWait();
    /// Waits for the writes already started. True when the newest landed in a store that keeps it.
    bool WaitForSaves();
    /// Saves when the tree differs from the one last saved (progress made between the save moments), and
    /// reports a background write that failed.
    void SaveIfChanged();
    Storage storage() const { return _storage; }

    Preference(const Preference&) = delete;
    Preference& operator=(const Preference&) = delete;
    ~Preference();

  private:
    Preference();
    bool KeepUnreadable(const std::string& text);
    /// Tells the player once, and logs why, that progress is not being kept.
    void SaveFailed(const std::string& why);
    void ShowPendingToast();
    /// Reports the background writes that ended since the last look.
    void CheckWrites();

    static std::unique_ptr<Preference> _instance;
    bool _isLoad = false;
    Storage _storage = Storage::Kept;
    bool _toldNotKept = false;
    bool _toastPending = false;
    bool _toldItemsDropped = false;
    /// The tree as last handed to the writer (for SaveIfChanged), shared with the writer, never changed.
    std::shared_ptr<const fletchwold::DataGame> _lastSaved;
    fw::CoalescingWorker::Ticket _lastTicket = 0;
    fw::CoalescingWorker::Ticket _checkedTicket = 0;
    std::unique_ptr<fw::CoalescingWorker> _writer;
};

}  // namespace fletchwold
