#pragma once
// A small reader and writer of profile files ("[section]" headers and key=value
// lines) that behaves like the Windows profile functions for what the simulator uses.

#include <cstddef>
#include <string>

namespace sertavo {

// The value of key in section (names matched without regard to case), with the
// blanks around it removed and cut to bufferSize - 1 characters; defaultValue when the
// file, the section or the key is missing.
std::string readProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::size_t bufferSize = 256);

// Writes key=value into section: replaces the key's line where it stands, appends a
// missing key at the end of its section, a missing section at the end of the file, and
// creates a missing file. Every other line is kept; lines end in CR LF. The new file
// replaces the old one only once it is complete. Returns false when it could not write.
bool writeProfileString(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value);

} // namespace sertavo
