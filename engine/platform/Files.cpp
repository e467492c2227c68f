/*
 * Replaces whole files and reads whole files. A write goes to a sibling temporary file that is
 * flushed and closed before it is renamed over the target, so the target path holds either the old
 * content or the new. A read collects into a local buffer and hands it over only on success. The
 * two functions share no state; the reason for a failure travels through the optional error
 * string.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    // Same folder as the target, so the rename never crosses a file system.
    std::filesystem::path temp = path;
    // Appends to the full file name, so "a.json" gives "a.json.tmp".
    temp += ".tmp";

    // O_TRUNC discards whatever an interrupted run may have left in the temporary file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create " + temp.string() + ": " + ErrnoText());
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            // The message is built before close and unlink, since either call may overwrite errno.
            SetError(error, "cannot write " + temp.string() + ": " + ErrnoText());
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        // A write may take fewer bytes than asked: after 4096 of 10000, the loop goes on with the
        // remaining 5904.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The content has to reach the disk before the rename, or a crash could leave the target name
    // on incomplete data.
    if (::fsync(fd) != 0) {
        SetError(error, "cannot flush " + temp.string() + ": " + ErrnoText());
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // close can report a delayed write error, so its result decides whether the rename may happen.
    if (::close(fd) != 0) {
        SetError(error, "cannot close " + temp.string() + ": " + ErrnoText());
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot replace " + path.string() + ": " + ErrnoText());
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

ReadResult ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                           std::string* error) {
    // Cleared first, so every result other than Ok leaves the output empty.
    out.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return ReadResult::Missing;
    if (std::filesystem::is_directory(path, ec)) {
        SetError(error, path.string() + " is a folder, not a file");
        return ReadResult::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path.string());
        return ReadResult::Failed;
    }
    // Read in chunks up to one byte past the limit rather than trusting the reported size,
    // which can change under us or lie for special files.
    std::string data;
    char chunk[65536];
    while (in && data.size() <= maxBytes) {
        // With a limit of 100000, the first pass asks for 65536 bytes and the second for 34465, at
        // most 100001 in all; that one extra byte proves the file too large.
        std::size_t want = std::min(sizeof chunk, maxBytes + 1 - data.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        data.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of the file sets the eof and fail bits but not bad, so a short last chunk
    // is no error.
    if (in.bad()) {
        SetError(error, "cannot read " + path.string());
        return ReadResult::Failed;
    }
    if (data.size() > maxBytes) {
        SetError(error, path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
        return ReadResult::TooLarge;
    }
    out = std::move(data);
    return ReadResult::Ok;
}

}  // namespace engine
