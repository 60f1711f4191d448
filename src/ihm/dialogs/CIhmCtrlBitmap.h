#pragma once

// One picture shown stretched, white being transparent: block images, wizard and macro pictures.

#include "base/BaseTypes.h"

#include <QImage>
#include <QWidget>

class CIhmCtrlBitmap : public QWidget
{
public:
    explicit CIhmCtrlBitmap(QWidget* parent = nullptr);

    /// Picture "%04d" of that number; 0 keeps the current picture.
    void SetImageId(u32 imageId);
    /// Takes that picture in place of the current one.
    void SetImageHandle(const QImage& picture);
    /// Both non-zero: the picture fills (0, 0)-(width, height), else the whole control.
    void SetDisplaySize(int width, int height);

    u32 ImageId() const { return m_imageId; }
    const QImage& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    u32 m_imageId = 0;
    QImage m_picture;
    int m_displayWidth = 0;
    int m_displayHeight = 0;
};
