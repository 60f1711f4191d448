/*
 * Gives each test a new project with its FBD view on a canvas, and plays pointer gestures on that
 * canvas. SetUp builds the harness first because the canvas is constructed on the harness's view,
 * and TearDown drops them in the opposite order. A test finds a pin or link, turns it into a point
 * with Centre and passes that to Press, Move and Release, which post to the viewport of Pane().
 */
#include "FbdFixture.h"

#include "base/BaseSubscriptions.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxClassCodes.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QtTest/QTest>

void FbdTest::SetUp()
{
    ViewTest::SetUp();
    harness = std::make_unique<SViewHarness>();
    ASSERT_TRUE(harness->NewProject());
    ASSERT_TRUE(View().SetSheetSize(RECT{80, 20, 800, 500}));
    canvas = std::make_unique<CIhmCanvasWidget>(View());
    canvas->resize(860, 540);
    canvas->show();
}

void FbdTest::TearDown()
{
    canvas.reset();
    harness.reset();
    ViewTest::TearDown();
}

CIhmEditView& FbdTest::View() const
{
    return dynamic_cast<CIhmEditView&>(harness->Fbd());
}

CGfxConnexion* FbdTest::Pin(CGfxFonction& frame, u32 kind, u32 index)
{
    CBaseGestObjet pins(false);
    BaseCollectSubscribers(&frame, &pins, 1, GfxClass::kConnexion);
    for (POSITION position = pins.GetHeadPosition(); position != nullptr;)
    {
        auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(position));
        if (pin->GetKind() == kind && pin->GetIndex() == index)
        {
            return pin;
        }
    }
    return nullptr;
}

QPoint FbdTest::Centre(const CGfxObjet& graphic)
{
    const RECT r = const_cast<CGfxObjet&>(graphic).GetRect();
    // Integer halves: a rectangle from 80 to 101 across gives x = 90.
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

std::vector<CGfxLien*> FbdTest::Links() const
{
    std::vector<CGfxLien*> links;
    for (POSITION position = View().GetGraphics().GetHeadPosition(); position != nullptr;)
    {
        // The sheet mixes kinds of graphics; the cast gives null for one that is not a link, which
        // skips it.
        if (auto* link = dynamic_cast<CGfxLien*>(View().GetGraphics().GetNext(position)))
        {
            links.push_back(link);
        }
    }
    return links;
}

int FbdTest::UndoDepth() const
{
    return harness->document->GetUndoHistory().GetDepth();
}

void FbdTest::Press(QPoint at, Qt::KeyboardModifiers keys)
{
    QTest::mousePress(Pane().viewport(), Qt::LeftButton, keys, at);
}

void FbdTest::Move(QPoint to, Qt::KeyboardModifiers keys)
{
    // Built by hand because QTest::mouseMove takes neither held buttons nor modifiers. A move has
    // no button of its own, so the left one appears only in the held set.
    QMouseEvent move(QEvent::MouseMove, to, Pane().viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, keys);
    QApplication::sendEvent(Pane().viewport(), &move);
}

void FbdTest::Release(QPoint at, Qt::KeyboardModifiers keys)
{
    QTest::mouseRelease(Pane().viewport(), Qt::LeftButton, keys, at);
}

void FbdTest::Wire(CGfxConnexion& from, CGfxConnexion& to, Qt::KeyboardModifiers keys)
{
    Press(Centre(from), keys);
    Move(Centre(to), keys);
    Release(Centre(to), keys);
}

void Screenshot(QWidget& widget, const char* name)
{
    // QPixmap::save does not create missing folders.
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
}
