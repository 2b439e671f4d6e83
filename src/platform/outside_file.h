#pragma once
// Reading the files that lie beside the program. They are outside input: anything may
// stand under their names (a folder, a named pipe, a device, a sparse file of a
// terabyte, a link into another folder), so every reader goes through here.
//
// A file is opened without blocking, and only a regular file of at most the caller's
// size limit is read; anything else reads as unreadable. Links to regular files are
// followed, as a learner who links a file in expects. Nothing here throws.

#include <cstddef>
#include <string>
#include <string_view>

namespace sertavo {

enum class FileReadStatus {
    Read,       // the whole file (or the start asked for) is in bytes
    Missing,    // nothing of that name exists
    Unreadable, // something of that name exists but is no regular file within the limit,
                // or reading it failed
};

struct FileBytes {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes; // empty unless status is Read
};

// Reads the regular file at path if it holds at most maxBytes bytes. An empty path, or
// one with a NUL, names nothing.
FileBytes readOutsideFile(const std::string& path, std::size_t maxBytes) noexcept;
// The same, but only the first startBytes bytes of the file (all of a shorter one): a
// look at a file's header before the whole file is worth reading.
FileBytes readOutsideFileStart(const std::string& path, std::size_t startBytes,
                               std::size_t maxBytes) noexcept;

// Whether a regular file (after links) exists at path. Never blocks.
bool isRegularFile(const std::string& path) noexcept;

// Whether name, taken from a list file, is a plain file name that stays inside the
// folder it is looked up in: not empty, not "." or "..", and without '/', '\\' or NUL.
bool isPlainFileName(std::string_view name) noexcept;

} // namespace sertavo
