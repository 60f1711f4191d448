#pragma once

// The view bar of the ladder frame: the program, parameters and comments view buttons, each
// captioned with its command's text, on a tiled background.

#include "ihm/frame/bars/CIhmN7ToolBar.h"

#include <QImage>

class CIhmN7BarEdit : public CIhmN7ToolBar
{
public:
    static constexpr u32 kBackgroundTile = 834;

    explicit CIhmN7BarEdit(u32 barId, QWidget* parent = nullptr);

protected:
    void DrawItemCaptions() override;
    void PaintBackground(QPainter& painter, const QRect& area) override;

private:
    QImage m_tile;
};
