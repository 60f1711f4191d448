#pragma once

#include "app/IMessageSink.h"

#include <QMessageBox>

/// The message boxes of the program, shown as Qt message boxes: the caption is the application
/// title, the buttons and icon follow the box type (a type without an icon gets the exclamation
/// icon for OK, OK/Cancel, Yes/No/Cancel and Yes/No, none for Abort/Retry/Ignore and
/// Retry/Cancel), and the box belongs to the active window. Boxes and splashes asked on another
/// thread are shown on the GUI thread while the asking thread waits for them, so the GUI thread
/// must not be waiting for that thread meanwhile.
class CQtMessageBoxSink : public IMessageSink
{
public:
    int ShowMessage(const std::string& text, unsigned type) override;
    void ShowSplash(const std::string& text, unsigned durationMs) override;

    static QMessageBox::Icon IconFor(unsigned type);
    static QMessageBox::StandardButtons ButtonsFor(unsigned type);
    /// The answer (IDOK, IDNO, ...) of the button pressed; IDCANCEL for none.
    static int AnswerFor(QMessageBox::StandardButton button);
    /// Caption of the boxes: the application title.
    static QString Caption();
};
