#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace fletchwold {

/// The local store's record of paid transactions that the game has not yet answered as processed, one
/// JSON line each, in a file of the data folder. A transaction is written here before the game hears of
/// it and removed once the game has processed it, so a purchase paid while the game was killed is
/// delivered at the next start, and a processed one never again. Every change rewrites the file whole.
class StoreJournal {
  public:
    struct Entry {
        std::string transaction;
        std::string product;
    };

    /// A journal in `file`; an empty path keeps the journal in memory only.
    explicit StoreJournal(std::filesystem::path file = {});

    /// Reads the file again. Lines that cannot be read are skipped (and reported in the log).
    void Load();
    const std::vector<Entry>& entries() const { return entries_; }
    /// Records a paid transaction; false, and nothing recorded, when the record did not reach the disk.
    bool Add(Entry entry);
    /// Forgets a processed transaction; false when the change did not reach the disk.
    bool Remove(const std::string& transaction);
    /// True when the file does not hold the entries (the last change failed to reach the disk).
    bool dirty() const { return dirty_; }
    /// Writes the entries again if the last change did not reach the disk; true when the file holds
    /// them now.
    bool Sync();

  private:
    bool Write();

    std::filesystem::path file_;
    std::vector<Entry> entries_;
    bool dirty_ = false;
};

}  // namespace fletchwold
