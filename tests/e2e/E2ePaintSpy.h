#pragma once

// Watches the paints of a widget in the end-to-end tests: each paint's region is handed on, so
// that a test sees whether an area was painted again after a step.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

#include <functional>

/// Hands on the region of every paint of the widget it watches.
class CPaintSpy : public QObject
{
public:
    std::function<void(const QRegion&)> onPaint;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && onPaint)
            onPaint(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};
