#pragma once

// The set-up of the FBD view's tests: a new project whose FBD view is shown by a canvas widget
// offscreen, blocks placed on its sheet, their pins found by kind and index, and the pointer
// gestures a person makes on the canvas (press, move with the button held, release).

#include "ViewFixture.h"

#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditView.h"

#include <QPoint>

#include <memory>
#include <string>

class CGfxConnexion;
class CGfxLien;
class QWidget;

class FbdTest : public ViewTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CIhmEditView& View() const;
    /// The pin of that kind and index of a block frame; null when none.
    static CGfxConnexion* Pin(CGfxFonction& frame, u32 kind, u32 index = 0);
    static QPoint Centre(const CGfxObjet& graphic);
    /// The links on the view's sheet.
    std::vector<CGfxLien*> Links() const;
    int UndoDepth() const;

    void Press(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void Move(QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void Release(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier);
    /// Press on one pin, move onto the other and release there.
    void Wire(CGfxConnexion& from, CGfxConnexion& to, Qt::KeyboardModifiers keys = Qt::NoModifier);

    /// Where the gestures go: the pane set by the test, else the fixture's canvas.
    CIhmCanvasWidget& Pane() const { return pane != nullptr ? *pane : *canvas; }

    std::unique_ptr<SViewHarness> harness;
    std::unique_ptr<CIhmCanvasWidget> canvas;
    CIhmCanvasWidget* pane = nullptr;
};

void Screenshot(QWidget& widget, const char* name);
