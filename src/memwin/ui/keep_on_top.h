#pragma once
// The keep-on-top switch of a memory window. The window leaves the main window's client
// area and floats over it as a child of the main window itself, above every other child
// window, at the same place on the screen; switched off, it goes back among them, again
// where it stood.

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace sertavo {

// frame: the memory window's frame; mainWindow: the main window; clientArea: the client
// area it goes back to. The window is hidden while it changes parent and shown again.
void setTopMost(QMdiSubWindow* frame, QWidget* mainWindow, QMdiArea* clientArea, bool on);

// Whether the frame floats above the client area.
bool isTopMost(const QMdiSubWindow* frame);

} // namespace sertavo
