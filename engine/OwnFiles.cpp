#include "engine/OwnFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tavio {
namespace {

// Closes the descriptor however the function leaves.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes now, so that a failure to close (a full disk on some file systems) is seen.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether `st` may be replaced or rewritten by this user.
WriteStatus checkExisting(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return WriteStatus::NotRegular;
    if (st.st_uid != ::geteuid()) return WriteStatus::NotOwned;
    return WriteStatus::Written;
}

// A new file beside `path` that no one else can have made: created, not opened.
int createBeside(const std::string& path, std::string& tempPath) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[40];
        std::snprintf(suffix, sizeof suffix, ".%d-%08x.tmp", static_cast<int>(::getpid()),
                      static_cast<unsigned>(entropy()));
        tempPath = path + suffix;
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Where no file can be made in the folder: the user's own regular file, rewritten.
WriteStatus writeInPlace(const std::string& path, std::string_view bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok()) return errno == ELOOP ? WriteStatus::NotRegular : WriteStatus::Failed;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return WriteStatus::Failed;
    if (const WriteStatus refused = checkExisting(st); refused != WriteStatus::Written) return refused;
    if (::ftruncate(fd.get(), 0) != 0 || !writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close())
        return WriteStatus::Failed;
    return WriteStatus::Written;
}

}  // namespace

ReadOutcome readRegularFile(const std::string& path, std::size_t maxBytes, Oversize oversize) {
    ReadOutcome out;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.ok()) {
        out.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        return out;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        out.status = ReadStatus::Unreadable;
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.status = ReadStatus::NotRegular;
        return out;
    }
    // The file's own size is only a hint: it may grow or shrink while read.
    const auto hint = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
    if (oversize == Oversize::Refuse && hint > maxBytes) {
        out.status = ReadStatus::Read;
        out.truncated = true;
        return out;
    }
    out.bytes.resize(std::min(maxBytes, hint) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == out.bytes.size()) {
            if (have > maxBytes) break;
            out.bytes.resize(std::min(maxBytes + 1, have * 2 + 4096));
        }
        const ssize_t n = ::read(fd.get(), out.bytes.data() + have, out.bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.status = ReadStatus::Unreadable;
            out.bytes.clear();
            return out;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    out.truncated = have > maxBytes;
    out.bytes.resize(oversize == Oversize::Refuse && out.truncated ? 0 : std::min(have, maxBytes));
    out.status = ReadStatus::Read;
    return out;
}

WriteStatus writeOwnFile(const std::string& path, std::string_view bytes) {
    struct stat st {};
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists) {
        if (S_ISLNK(st.st_mode)) return WriteStatus::NotRegular;  // never written through
        if (const WriteStatus refused = checkExisting(st); refused != WriteStatus::Written) return refused;
    }

    std::string tempPath;
    Descriptor fd(createBeside(path, tempPath));
    if (!fd.ok()) return exists ? writeInPlace(path, bytes) : WriteStatus::Failed;
    // The replaced file's permissions carry over; a new file gets the umask's.
    const bool written = (!exists || ::fchmod(fd.get(), st.st_mode & 07777) == 0) && writeAll(fd.get(), bytes) &&
                         ::fsync(fd.get()) == 0 && fd.close();
    // rename() replaces whatever stands under the name now, a link planted
    // since the check included, without following it.
    if (!written || ::rename(tempPath.c_str(), path.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return WriteStatus::Failed;
    }
    return WriteStatus::Written;
}

}  // namespace tavio
