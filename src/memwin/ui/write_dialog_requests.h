#pragma once
// What the memory and register windows hand the Memory Write and Register Write dialogs
// when a double-click opens one. The windows create the dialog through its registry
// slot, place it, hand it the request, hide the message window and show it modal; the
// dialog takes the request in the two functions below.

#include <QPointer>
#include <QString>

namespace sertavo {

class App;
class FrmDump;

// The dialog's public members pfOwnerForm, piClickIndex and psStartAddress, and its
// access: 16-bit access offered (opnAccess(0) enabled) and selected only on a 16-bit bus,
// 8-bit access (opnAccess(1)) selected otherwise.
struct MemoryWriteRequest {
    QPointer<FrmDump> pfOwnerForm;
    int piClickIndex = 0;
    QString psStartAddress; // the owner's first row label, e.g. "18x"
    bool sixteenBitBus = false;
};

// The dialog's public members psRegName, piAdress, piIndex and piHL, and its access as
// for the Memory Write dialog.
struct RegisterWriteRequest {
    QString psRegName; // "SCR" .. "BCR"
    int piAdress = 0;  // 580H .. 58EH
    int piIndex = 0;   // the register window's row, 1 .. 8
    int piHL = 0;      // 0 high byte, 1 low byte
    bool sixteenBitBus = false;
};

// Hand the request to the dialog in its registry slot, before it is shown.
void prepareMemoryWriteDialog(App& app, const MemoryWriteRequest& request);
void prepareRegisterWriteDialog(App& app, const RegisterWriteRequest& request);

// Where the dialogs open below a double-clicked row: the screen Top (twips) of the client
// area of a window whose frame stands windowTopPx below the top of the main window's
// client area. The main window's caption and tool bar and the window's own caption lie
// above it.
int clientTopTwips(App& app, int windowTopPx);

} // namespace sertavo
