#pragma once
// The guidance windows in the registry.

#include "core/ui/window_id.h"

namespace sertavo::guide_windows {

inline constexpr WindowId frmHint{"frmHint"};             // register hint window
inline constexpr WindowId frmNavigation{"frmNavigation"}; // tour window
inline constexpr WindowId frmNaviList{"frmNaviList"};     // tour list

} // namespace sertavo::guide_windows
