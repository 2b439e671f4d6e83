#pragma once
// Every window that the registry holds, by its window name. The list below is the one
// place a window is named: the enum, the names and the registry's slots follow it, so
// a new window of any subsystem is already here and only registers its factory.

#include <array>
#include <cstddef>

namespace sertavo {

// X(name) for each window.
#define SERTAVO_WINDOW_LIST(X)                                                                     \
    X(frmHard)         /* board window */                                                          \
    X(frmRegister)     /* register window */                                                       \
    X(frmDumpCDIO)     /* memory window: control, DI and DO */                                     \
    X(frmDumpC17)      /* memory window: C1～C7 */                                                \
    X(frmDumpDRC)      /* memory window: DRC */                                                    \
    X(frmDumpSel)      /* memory-window selector */                                                \
    X(frmHint)         /* register hint window */                                                  \
    X(frmDefault)      /* default-settings window */                                               \
    X(frmKAIROZU)      /* circuit-diagram window */                                                \
    X(frmPelmo)        /* strobe-timing commentary */                                              \
    X(frmEditSerial)   /* serial data generator */                                                 \
    X(frmEditMemory)   /* Memory Write dialog */                                                   \
    X(frmEditRegister) /* Register Write dialog */                                                 \
    X(frmMemoryRead)   /* Memory Read window */                                                    \
    X(frmNavigation)   /* tour window */                                                           \
    X(frmNaviList)     /* tour list */                                                             \
    X(frmVersion)      /* version window and start-up splash */

enum class WindowId : int {
#define SERTAVO_WINDOW_ENUMERATOR(name) name,
    SERTAVO_WINDOW_LIST(SERTAVO_WINDOW_ENUMERATOR) // the windows, then their number
    Count,
#undef SERTAVO_WINDOW_ENUMERATOR
};

inline constexpr std::size_t kWindowCount = static_cast<std::size_t>(WindowId::Count);

inline constexpr std::array<const char*, kWindowCount> kWindowNames = {
#define SERTAVO_WINDOW_NAME(name) #name,
    SERTAVO_WINDOW_LIST(SERTAVO_WINDOW_NAME)
#undef SERTAVO_WINDOW_NAME
};

// The window's name ("frmHard"), also the object name of the window the registry makes.
constexpr const char* windowName(WindowId id) {
    return kWindowNames[static_cast<std::size_t>(id)];
}

} // namespace sertavo
