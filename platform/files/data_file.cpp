/*
 * Reads and writes whole files or single lines, reporting failure by an empty result or false.
 * Replace writes a neighbouring .tmp file, flushes it, renames it over the target and then flushes
 * the folder, while AppendLine adds to the file in place without a flush. An empty path, which
 * InDataFolder gives when there is no data folder, is refused by readers and writers alike.
 */
#include "platform/files/data_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "engine/storage/data_folder.h"

namespace fletchwold {

namespace {

// One write may take fewer bytes than asked: of 10 bytes with 4 taken, the next call gets the
// other 6. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename is only durable once the folder that holds the name is flushed too.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path DataFile::InDataFolder(std::string_view name) {
    const std::filesystem::path folder = fw::DataFolder::Get();
    if (folder.empty()) return {};
    return folder / std::filesystem::path(name);
}

std::optional<std::string> DataFile::Read(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

std::vector<std::string> DataFile::ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    const auto content = Read(file);
    if (!content) return lines;
    std::istringstream in(*content);
    std::string line;
    while (std::getline(in, line)) {
        // Files with CR LF line ends lose the CR too, so a line holding only a CR counts as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

bool DataFile::Replace(const std::filesystem::path& file, std::string_view content) {
    if (file.empty()) return false;
    // Kept beside the target because a rename is atomic only within one file system.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool DataFile::AppendLine(const std::filesystem::path& file, std::string_view line) {
    if (file.empty()) return false;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    std::string whole(line);
    whole += '\n';
    const bool written = WriteAll(fd, whole);
    return ::close(fd) == 0 && written;
}

}  // namespace fletchwold
