#pragma once

// The column-header bar of the ladder frame: the titles of the sheet's columns, drawn by the
// sheet over the band of its own width, above the program view.

#include <QWidget>

class CGfxLdFond;

class CIhmLdColumnHeader : public QWidget
{
public:
    explicit CIhmLdColumnHeader(CGfxLdFond& sheet, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CGfxLdFond& m_sheet;
};
