#pragma once
// The routines around the three memory windows: reaching a window by its area, the
// refresh of the shown ones after each tick, the layout for the bus type, showing a
// window, and opening the Memory Write dialog below a cell.

#include "core/services.h"
#include "memwin/dump_cells.h"

namespace sertavo {

class App;
class FrmDump;

// The memory window of area (0 control+DI+DO, 1 C1～C7, 2 DRC), created hidden when it
// does not exist; nullptr when no memory window is registered.
FrmDump* dumpWindow(App& app, int area);

// Redraws one window if it is shown: the bytes that changed, or every byte.
void refreshDump(App& app, int area, DumpRedraw redraw = DumpRedraw::Changed);
// refreshDump for areas 0, 1 and 2.
void refreshAllDumps(App& app, DumpRedraw redraw = DumpRedraw::Changed);
// Lays out the window of area (MemoryWindowServices::kEveryArea: all three) for the bus type, then
// redraws every shown window in full.
void initDumpLayout(App& app, int area);
// Shows the window of area or brings it to the front, laid out for the bus and redrawn.
void showDumpWindow(App& app, int area);

// Opens the Memory Write dialog just below cell `cell` of `window`; `left` is where the
// dialog's left edge goes (twips). Returns when the dialog has closed.
void openEditMemory(App& app, FrmDump& window, int cell, int left);

} // namespace sertavo
