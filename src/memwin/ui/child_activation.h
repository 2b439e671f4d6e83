#pragma once
// Which child window of the main window's client area is active once the active one
// goes away.

class QMdiArea;
class QMdiSubWindow;

namespace sertavo {

// When `leaving`, the active child window, is hidden, closed or taken out of the client
// area, the front-most of the other shown child windows becomes the active one, as the
// window system does for child windows. The client area by itself keeps a hidden window
// active (and, on the main window's next activation, brings whichever window held the
// keyboard focus to the front), leaves none active after a close, or picks the next
// window by creation order and brings it over the others. Nothing happens while another
// child window is the active one.
void passActivationOn(QMdiArea* area, const QMdiSubWindow* leaving);

} // namespace sertavo
