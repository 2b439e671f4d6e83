#pragma once
// Saving a whole file so that no reader ever sees half of it: the new contents go to a
// temporary file beside the old one ("<name>.tmp<pid>-<tick>-<attempt>"), which then
// replaces it in one rename.
//
// The save behaves as a plain write of the file would where the learner can tell: a
// file without write permission is left alone, and a symbolic link keeps pointing
// where it did while the file it names gets the new contents. A hard link does not:
// the saved name gets a new file of its own, and the file's other names keep the old
// contents; keeping the link would mean writing in place, which can leave half a file.
// Temporary files that a killed save left behind are removed by the next save of the
// same file.

#include <string>
#include <string_view>

namespace sertavo {

// How a save puts its bytes into the temporary file: all of data, or false. Tests
// pass their own to fail as a full disk does.
using WriteBytes = bool (*)(int fd, std::string_view data);

// Writes all of data to fd, retrying short writes.
bool writeAllBytes(int fd, std::string_view data);

// The file a save of path writes: path itself, or the file its chain of symbolic links
// ends at (which need not exist yet). Empty when the chain cannot be followed.
std::string saveTarget(const std::string& path);

// Whether the existing file at target may be written: the system grants it, and its
// mode has a write bit at all (so a read-only file stays so even for the superuser,
// whom the system lets write anything).
bool mayWriteFile(const std::string& target);

// Replaces the contents of the file at target (a saveTarget, not a link) with data,
// keeping its permissions and, where allowed, its owner; creates it when it does not
// exist. Returns false, with the old file untouched, when it could not.
bool replaceFileContents(const std::string& target, std::string_view data,
                         WriteBytes write = writeAllBytes);

} // namespace sertavo
