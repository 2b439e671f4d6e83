#pragma once
// The line rules that the tour index and the hint list share.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace sertavo {

// A line that holds no entry: a comment (';' as its very first character; a blank in
// front of the ';' makes it an entry), or a line short of the list's `fields` fields
// that holds nothing but blanks and TABs. A line with all its fields is an entry even
// when they are blank, so that the entries after it keep their positions.
inline bool isSkippedListLine(std::string_view line, std::size_t fields) {
    if (line.starts_with(';')) return true;
    const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    return tabs + 1 < fields && line.find_first_not_of(" \t") == std::string_view::npos;
}

// The first N TAB-separated fields of line; the last one holds the whole rest of the
// line, TABs included, and fields the line lacks are empty.
template <std::size_t N> std::array<std::string_view, N> tabFields(std::string_view line) {
    std::array<std::string_view, N> fields{};
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const std::size_t tab = line.find('\t');
        fields[i] = line.substr(0, tab);
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
    fields[N - 1] = line;
    return fields;
}

} // namespace sertavo
