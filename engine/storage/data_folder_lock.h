#pragma once
#include <filesystem>
#include <string>

namespace fw {

/// An advisory lock on a data folder, held for as long as the object lives: a second copy of the game
/// started on the same folder cannot take it, so two copies never write over each other's saves. The
/// lock is the operating system's on a file in the folder, released when the process ends, however it
/// ends. In the browser, where a page has no such locks, it always succeeds.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = ".lock";

    /// Tries to lock `folder`. Check Held(); Error() says why not.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return held_; }
    /// True when another process holds the lock (rather than the lock file failing).
    bool HeldElsewhere() const { return heldElsewhere_; }
    const std::string& Error() const { return error_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    bool heldElsewhere_ = false;
    std::string error_;
};

}  // namespace fw
