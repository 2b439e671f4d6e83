#pragma once
// The memory and register windows in the registry.

#include "core/ui/window_id.h"

namespace sertavo::memwin_windows {

inline constexpr WindowId frmRegister{"frmRegister"};         // register window
inline constexpr WindowId frmDumpCDIO{"frmDumpCDIO"};         // memory window: control, DI and DO
inline constexpr WindowId frmDumpC17{"frmDumpC17"};           // memory window: C1～C7
inline constexpr WindowId frmDumpDRC{"frmDumpDRC"};           // memory window: DRC
inline constexpr WindowId frmDumpSel{"frmDumpSel"};           // memory-window selector
inline constexpr WindowId frmEditMemory{"frmEditMemory"};     // Memory Write dialog
inline constexpr WindowId frmEditRegister{"frmEditRegister"}; // Register Write dialog
inline constexpr WindowId frmMemoryRead{"frmMemoryRead"};     // Memory Read window

} // namespace sertavo::memwin_windows
