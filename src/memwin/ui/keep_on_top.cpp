/*
 * Moves a memory window's frame between the client area and the main window. It records the
 * frame's screen corner before hiding it, then maps that point into the new parent so the window
 * stays where it was.
 */
#include "memwin/ui/keep_on_top.h"

#include "memwin/ui/child_activation.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace sertavo {

void setTopMost(QMdiSubWindow* frame, QWidget* mainWindow, QMdiArea* clientArea, bool on) {
    // When the frame already is in the asked state nothing happens, so a repeated call does not
    // hide and reshow it.
    if (!frame || !mainWindow || !clientArea || on == isTopMost(frame)) return;
    const QPoint onScreen = frame->mapToGlobal(QPoint(0, 0));
    frame->hide();
    if (on) {
        if (QMdiArea* area = frame->mdiArea()) {
            passActivationOn(area, frame);
            area->removeSubWindow(frame);
        }
        frame->setParent(mainWindow, frame->windowFlags());
        frame->move(mainWindow->mapFromGlobal(onScreen));
        frame->raise();
    } else {
        clientArea->addSubWindow(frame);
        frame->move(clientArea->viewport()->mapFromGlobal(onScreen));
    }
    frame->show();
}

bool isTopMost(const QMdiSubWindow* frame) {
    return frame && frame->parentWidget() && !frame->mdiArea();
}

} // namespace sertavo
