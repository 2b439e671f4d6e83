#pragma once
// A window of the registry, named by its window name ("frmVersion"), which is also the
// object name of the window the registry makes. Each subsystem names its own windows in
// its ui/<subsystem>_windows.h and registers them; no list of every window exists, so
// the core knows only its own.

#include <string_view>

namespace sertavo {

class WindowId {
public:
    constexpr explicit WindowId(const char* name) : name_(name) {}
    constexpr const char* name() const { return name_; }
    friend constexpr bool operator==(WindowId a, WindowId b) {
        return std::string_view(a.name_) == std::string_view(b.name_);
    }

private:
    const char* name_;
};

constexpr const char* windowName(WindowId id) {
    return id.name();
}

} // namespace sertavo
