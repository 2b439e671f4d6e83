#pragma once
// The board subsystem's windows in the registry.

#include "core/ui/window_id.h"

namespace sertavo::board_windows {

inline constexpr WindowId frmHard{"frmHard"};             // board window
inline constexpr WindowId frmKAIROZU{"frmKAIROZU"};       // circuit-diagram window
inline constexpr WindowId frmPelmo{"frmPelmo"};           // strobe-timing commentary
inline constexpr WindowId frmEditSerial{"frmEditSerial"}; // serial data generator
inline constexpr WindowId frmDefault{"frmDefault"};       // default-settings window

} // namespace sertavo::board_windows
