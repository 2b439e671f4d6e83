#include "platform/profile_file.h"

#include "platform/ascii_text.h"

#include <string_view>

namespace sertavo {

namespace {

constexpr std::string_view kCrLf = "\r\n";
// Editors may start a file with a UTF-8 byte-order mark; it is no part of the first line.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view withoutBom(std::string_view content) {
    if (content.substr(0, kUtf8Bom.size()) == kUtf8Bom) content.remove_prefix(kUtf8Bom.size());
    return content;
}

struct LineView {
    std::string_view text; // without its line end
    std::string_view eol;  // "\r\n", "\n", "\r" or "" for a last line without one
};

// Calls visit(LineView) for each line; stops early when visit returns false.
template <class Visit> void forEachLine(std::string_view content, Visit visit) {
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::size_t end = content.find_first_of("\r\n", pos);
        LineView line;
        if (end == std::string_view::npos) {
            line = {content.substr(pos), {}};
            pos = content.size();
        } else {
            const std::size_t eolLen =
                (content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n') ? 2
                                                                                               : 1;
            line = {content.substr(pos, end - pos), content.substr(end, eolLen)};
            pos = end + eolLen;
        }
        if (!visit(line)) return;
    }
}

enum class LineKind { Other, Section, Key, Comment };

struct LineInfo {
    LineKind kind = LineKind::Other;
    std::string_view name;  // section or key name
    std::string_view value; // key lines only
};

LineInfo classify(std::string_view line) {
    const std::string_view t = trimBlanks(line);
    if (t.empty()) return {};
    if (t.front() == '[') {
        const std::string_view inner = t.substr(1);
        return {LineKind::Section, trimBlanks(inner.substr(0, inner.find(']'))), {}};
    }
    if (t.front() == ';') return {LineKind::Comment, {}, {}};
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return {};
    return {LineKind::Key, trimBlanks(t.substr(0, eq)), trimBlanks(t.substr(eq + 1))};
}

bool hasLineBreakOrNul(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool validSection(std::string_view section) {
    const std::string_view name = trimBlanks(section);
    return !name.empty() && !hasLineBreakOrNul(section) && name.find(']') == std::string::npos;
}

bool validEntry(std::string_view key, std::string_view value) {
    const std::string_view name = trimBlanks(key);
    return !name.empty() && !hasLineBreakOrNul(key) && !hasLineBreakOrNul(value) &&
           name.find('=') == std::string::npos && name.front() != ';' && name.front() != '[';
}

// A profile file held as lines, edited in memory and written back in one piece.
class ProfileDocument {
public:
    explicit ProfileDocument(std::string_view content) {
        const std::string_view body = withoutBom(content);
        prefix_ = content.substr(0, content.size() - body.size());
        forEachLine(body, [this](const LineView& l) {
            lines_.push_back({std::string(l.text), std::string(l.eol)});
            return true;
        });
    }

    void set(std::string_view section, std::string_view key, std::string_view value) {
        bool inSection = false;
        bool inFirstSection = false;
        std::size_t insertAfter = std::string::npos; // in the first matching section
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const LineInfo info = classify(lines_[i].text);
            if (info.kind == LineKind::Section) {
                inSection = equalsNoCase(info.name, section);
                inFirstSection = inSection && insertAfter == std::string::npos;
                if (inFirstSection) insertAfter = i;
            } else if (inSection && info.kind == LineKind::Key) {
                if (equalsNoCase(info.name, key)) {
                    // The key keeps the spelling it has in the file.
                    std::string replaced = std::string(info.name) + '=' + std::string(value);
                    lines_[i] = {std::move(replaced), std::string(kCrLf)};
                    return;
                }
                if (inFirstSection) insertAfter = i;
            }
        }
        std::string line = std::string(key) + '=' + std::string(value);
        if (insertAfter != std::string::npos) {
            terminate(insertAfter);
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAfter) + 1,
                          {std::move(line), std::string(kCrLf)});
            return;
        }
        if (!lines_.empty()) {
            terminate(lines_.size() - 1);
            if (!trimBlanks(lines_.back().text).empty()) lines_.push_back({{}, std::string(kCrLf)});
        }
        lines_.push_back({"[" + std::string(section) + "]", std::string(kCrLf)});
        lines_.push_back({std::move(line), std::string(kCrLf)});
    }

    std::string text() const {
        std::size_t size = 0;
        for (const auto& l : lines_)
            size += l.text.size() + l.eol.size();
        std::string out = prefix_;
        out.reserve(prefix_.size() + size);
        for (const auto& l : lines_) {
            out += l.text;
            out += l.eol;
        }
        return out;
    }

private:
    struct Line {
        std::string text;
        std::string eol;
    };

    // A line that gets a successor needs a line end of its own.
    void terminate(std::size_t i) {
        if (lines_[i].eol.empty()) lines_[i].eol = kCrLf;
    }

    std::string prefix_; // a byte-order mark, kept as it was
    std::vector<Line> lines_;
};

} // namespace

ProfileText readProfileFile(const std::string& path, std::size_t maxBytes) noexcept {
    FileBytes file = readOutsideFile(path, maxBytes);
    return {file.status, std::move(file.bytes)};
}

std::string readProfileString(const ProfileText& file, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::size_t bufferSize) {
    const std::size_t maxChars = bufferSize == 0 ? 0 : bufferSize - 1;
    std::string result = defaultValue.substr(0, maxChars);
    if (file.status != FileReadStatus::Read) return result;
    // Names are compared as the file's own are read: without the blanks around them.
    const std::string_view sectionName = trimBlanks(section);
    const std::string_view keyName = trimBlanks(key);
    bool inSection = false;
    forEachLine(withoutBom(file.content), [&](const LineView& l) {
        const LineInfo info = classify(l.text);
        if (info.kind == LineKind::Section) {
            inSection = equalsNoCase(info.name, sectionName);
        } else if (inSection && info.kind == LineKind::Key && equalsNoCase(info.name, keyName)) {
            result = std::string(info.value.substr(0, maxChars));
            return false;
        }
        return true;
    });
    return result;
}

std::string readProfileString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::size_t bufferSize) {
    return readProfileString(readProfileFile(path), section, key, defaultValue, bufferSize);
}

bool writeProfileStrings(const std::string& path, const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& entries,
                         WriteBytes write, std::size_t maxBytes) {
    if (!validSection(section)) return false;
    for (const auto& [key, value] : entries) {
        if (!validEntry(key, value)) return false;
    }
    try {
        // A link keeps its place; the file it names is the one read and replaced.
        const std::string target = saveTarget(path);
        const ProfileText old = readProfileFile(target, maxBytes);
        if (target.empty() || old.status == FileReadStatus::Unreadable) return false;
        ProfileDocument doc(old.content);
        for (const auto& [key, value] : entries)
            doc.set(trimBlanks(section), trimBlanks(key), value);
        // A file its reader refuses would lose every value in it at the next start.
        const std::string text = doc.text();
        if (text.size() > maxBytes) return false;
        return replaceFileContents(target, text, write);
    } catch (...) {
        return false; // out of memory: the old file stays as it was
    }
}

bool writeProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
    return writeProfileStrings(path, section, {{key, value}});
}

} // namespace sertavo
