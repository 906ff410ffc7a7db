#pragma once
#include <memory>
#include <string>

#include "core/data_game.h"

namespace fletchwold {

/// The single owner of the saved game: loads it (or creates and stores a new one) on first use and
/// writes it back under one key of the engine's key-value store. Main thread only.
class Preference {
  public:
    /// The storage key.
    static constexpr const char* DATA = "Fletchwold";
    /// Where an entry that cannot be read is kept, unchanged; later copies get ".2", ".3", ...
    static constexpr const char* UNREADABLE = "Fletchwold.unreadable";

    /// The instance, created on first access from fw::KeyValueStore::Current().
    static Preference& Instance();
    /// Drops the instance, so the next Instance() loads afresh from the current store.
    static void ResetForTests();

    /// The tree in use.
    fletchwold::DataGame DataGame;

    /// Loads the stored tree, or creates and stores a new one. An unreadable entry is copied aside
    /// first and the game goes on with a new game.
    void LoadData();
    /// Pads ListStages to the game's stage count.
    void FixData();
    /// Writes the whole tree to storage (nothing before the tree was loaded or created). True when the
    /// tree landed in storage.
    bool SaveData();

    Preference(const Preference&) = delete;
    Preference& operator=(const Preference&) = delete;

  private:
    Preference();
    bool KeepUnreadable(const std::string& text);

    static std::unique_ptr<Preference> _instance;
    bool _isLoad = false;
};

}  // namespace fletchwold
