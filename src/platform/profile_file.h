#pragma once
// A small reader and writer of profile files ("[section]" headers and key=value
// lines) that behaves like the Windows profile functions for what the simulator uses.
//
// Lines may end in CR LF, LF or a lone CR. A line whose first non-blank character is
// '[' is a section header (the name runs to the first ']', blanks around it ignored);
// one whose first non-blank character is ';' is a comment; any other line holding '='
// is a key line, its key the text before the first '=' and its value the text after
// it, both with the blanks and tabs around them removed. Names are matched without
// regard to ASCII case or to blanks around them; bytes beyond ASCII compare as they are.
// When a section or key occurs more than once, the first key line found in a matching
// section counts.

#include "platform/file_replace.h"
#include "platform/outside_file.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace sertavo {

// Far above any profile file the program writes (a few hundred bytes); a larger file
// reads as unreadable, is not rewritten, and is never written.
inline constexpr std::size_t kMaxProfileFileBytes = 4u << 20;

// A profile file as read once, for as many look-ups as its reader makes. A missing,
// unreadable or too large file holds nothing.
struct ProfileText {
    FileReadStatus status = FileReadStatus::Missing;
    std::string content;
};

ProfileText readProfileFile(const std::string& path,
                            std::size_t maxBytes = kMaxProfileFileBytes) noexcept;

// The value of key in section, cut to bufferSize - 1 characters; defaultValue (cut the
// same way) when the file, the section or the key is missing. A key whose value is
// empty gives an empty text, not the default.
std::string readProfileString(const ProfileText& file, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::size_t bufferSize = 256);
std::string readProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::size_t bufferSize = 256);

// Writes key=value into section: replaces the key's line where it stands, or adds the
// key right after the last key line of its section (after the header when the section
// has no key yet, so blank lines and comments that close the section stay after it),
// or adds the section at the end of the file (after one blank line when the file does
// not already end in one), or creates the file. Every other line is kept byte for byte;
// the lines written end in CR LF.
//
// The file is saved by replaceFileContents (file_replace.h): an interrupted save leaves
// either the old file or the new one, a read-only file is left alone and a symbolic
// link is written through. Returns false when nothing was written: the file could not
// be read (a folder, a pipe, too large) or replaced (no permission, a full disk), the
// new file would be larger than its reader accepts (kMaxProfileFileBytes), or a name or
// the value would break the file's structure (a line break or NUL anywhere; an empty
// section or key; ']' in the section; '=' in the key or a key starting with ';' or
// '[').
bool writeProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);

// Writes several keys of one section in a single replacement of the file, with the
// same result as writing them one after another. Writes nothing when any entry is
// refused. write puts the bytes into the new file; maxBytes is the largest file read
// and written.
bool writeProfileStrings(const std::string& path, const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& entries,
                         WriteBytes write = writeAllBytes,
                         std::size_t maxBytes = kMaxProfileFileBytes);

} // namespace sertavo
