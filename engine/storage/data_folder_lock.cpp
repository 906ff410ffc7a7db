/*
 * Marks a data folder as in use through an flock on a file inside it, kept for the object's
 * lifetime; the browser build simply counts as holding it.
 */
#include "engine/storage/data_folder_lock.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace fw {

#ifdef __EMSCRIPTEN__

DataFolderLock::DataFolderLock(const std::filesystem::path&) : held_(true) {}
DataFolderLock::~DataFolderLock() = default;

#else

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK instead of blocking the
    // start.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
    }
    heldElsewhere_ = errno == EWOULDBLOCK;
    error_ = heldElsewhere_ ? "another copy of the game is running on " + folder.string()
                            : "cannot lock " + file.string() + ": " + std::strerror(errno);
    ::close(fd_);
    // Keeps the destructor from closing this number again, when it may already belong to another
    // file.
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    // Closing the file releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

#endif

}  // namespace fw
