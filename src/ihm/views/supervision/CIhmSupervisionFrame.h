#pragma once

// The sub-window of the supervision sheet: closing it only minimises it (it goes with its
// project), its title is always "Supervision", and the macro commands are disabled in it.

#include "base/BaseTypes.h"

#include <QMdiSubWindow>

class CIhmSupervisionFrame : public QMdiSubWindow
{
public:
    /// Holds the view's widget (owned from now on).
    explicit CIhmSupervisionFrame(QWidget* view, QWidget* parent = nullptr);

    /// The title 38004 when `addToTitle`, whatever the project's name.
    void UpdateFrameTitle(bool addToTitle);
    /// The macro commands (42000 make a macro, 42002 show its contents) are always disabled
    /// here; false for a command the frame leaves to the others.
    static bool UpdatesCommand(u32 commandId, bool& enabled);

protected:
    void closeEvent(QCloseEvent* event) override;
};
