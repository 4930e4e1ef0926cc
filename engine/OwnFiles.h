// Reading and writing the program's own files in the folder it runs in, a
// folder other people may be able to write to. Whatever was planted under one
// of the names, the program neither blocks on it nor writes through it:
// - a file is read only when it turns out to be a regular file once opened
//   without blocking (a FIFO, a device or a folder is refused), and never more
//   than the caller's limit;
// - a file is written only as a regular file of this user: a symbolic link is
//   not followed, another user's file is not replaced. The new text goes to a
//   fresh file beside it, renamed over the old one, so a write cut short leaves
//   the last good file; where no file can be made in the folder, a file of this
//   user that is already there is rewritten in place.
// Plain POSIX, no Qt: the solver's tables are read through it as well.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavio {

enum class ReadStatus {
    Read,        // `bytes` holds the file (its first `maxBytes` when `truncated`)
    Missing,     // nothing by that name
    NotRegular,  // a FIFO, socket, device or folder
    Unreadable,  // it could not be opened or read
};

struct ReadOutcome {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    bool truncated = false;  // the file goes on past `maxBytes`
};

// What a file larger than the limit gives.
enum class Oversize {
    ReadFirstBytes,  // its first `maxBytes`, `truncated` saying there is more
    // nothing: `truncated` with no bytes, the opened file's size judged before
    // any read (one that grows past the limit while read gives nothing either)
    Refuse,
};

// Opens without blocking and without waiting on a writer, then reads at most
// `maxBytes` bytes.
ReadOutcome readRegularFile(const std::string& path, std::size_t maxBytes,
                            Oversize oversize = Oversize::ReadFirstBytes);

enum class WriteStatus {
    Written,
    NotRegular,  // a symbolic link, FIFO, device or folder stands under the name
    NotOwned,    // another user's file stands under the name
    Failed,      // the folder and the file refuse, or the disk is full
};

WriteStatus writeOwnFile(const std::string& path, std::string_view bytes);

}  // namespace tavio
