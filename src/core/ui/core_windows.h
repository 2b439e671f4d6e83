#pragma once
// The core's own window in the registry.

#include "core/ui/window_id.h"

namespace sertavo::core_windows {

inline constexpr WindowId frmVersion{"frmVersion"}; // version window and start-up splash

} // namespace sertavo::core_windows
