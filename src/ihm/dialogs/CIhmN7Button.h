#pragma once

// A button drawn entirely from pictures: a normal, pressed, hover and disabled picture and an
// optional marker picture, its shape the normal picture less every pixel of the key colour, so
// that clicks there go to the window below. A caption button is a pill of three pictures with
// its caption drawn on it. Its tooltip and status prompt are the owner bar's.

#include "base/BaseTypes.h"

#include <QAbstractButton>
#include <QImage>
#include <QRegion>

#include <array>

class IIhmN7ButtonOwner;

class CIhmN7Button : public QAbstractButton
{
public:
    /// The state pictures, in the order of a picture set.
    enum EState
    {
        kNormal = 0,
        kPressed = 1,
        kHover = 2,
        kDisabled = 3,
    };
    /// Three picture numbers (left end, middle, right end) per state, in state order.
    using SPictureSet = std::array<u32, 12>;
    /// The picture shown: disabled, then pressed or checked, then hover, then the marker.
    static EState ChooseState(bool enabled, bool pressedOrChecked, bool hover);

    explicit CIhmN7Button(QWidget* parent);

    void SetOwnerBar(IIhmN7ButtonOwner* owner) { m_owner = owner; }
    /// The marker's picture number, read by CreateWithPictures.
    void SetMarkerPicture(u32 number) { m_markerNumber = number; }
    void SetMarker(bool on);
    bool IsMarkerOn() const { return m_markerOn; }
    /// Every pixel of the key colour leaves the shape only when the test is exact (the default);
    /// otherwise the bounding box is hit.
    void SetExactHitTest(bool exact) { m_exactHit = exact; }

    /// Loads the pictures (a state number of 0 takes the normal picture), cuts the shape out of
    /// the normal picture and sizes the button to it, at (x, y). False without a normal picture
    /// number or when it cannot be loaded.
    bool CreateWithPictures(int x, int y, QRgb keyColour, u32 commandId, u32 normal, u32 pressed,
                            u32 hover, u32 disabled);
    /// The same from pictures already loaded (a null one takes the normal picture).
    bool CreateWithImages(int x, int y, QRgb keyColour, u32 commandId, const QImage& normal,
                          const QImage& pressed, const QImage& hover, const QImage& disabled,
                          const QImage& marker = QImage());
    /// A caption button of the pill 851-853 in one caption colour for every state.
    bool CreateWithCaption(int x, int y, QRgb keyColour, u32 commandId, const QString& caption,
                           QColor captionColour);
    /// New caption pictures from the set, state by state, in each state's caption colour;
    /// nothing when the caption and the set are unchanged. The owner bar lays out again.
    void SetCaption(const SPictureSet& set, const QString& caption);
    /// Draws the caption centred on each state picture in the four colours, clipped to the shape.
    void DrawCaption(const QString& caption, const std::array<QColor, 4>& colours);

    u32 GetCommandId() const { return m_commandId; }
    const QString& GetCaption() const { return m_caption; }
    const QRegion& GetShape() const { return m_shape; }
    bool IsHovering() const { return m_hover; }
    /// The picture of a state; the normal picture serves a state without its own.
    const QImage& GetPicture(EState state) const { return m_pictures[state]; }
    const QImage& GetMarkerImage() const { return m_marker; }
    /// The state whose picture the next paint shows.
    EState CurrentState() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildShape();
    void HoverTest(const QPoint& pos);
    void SetHover(bool hover);

    IIhmN7ButtonOwner* m_owner = nullptr;
    std::array<QImage, 4> m_pictures;
    std::array<QColor, 4> m_captionColours;
    QImage m_marker;
    QRgb m_key = 0;
    QString m_caption;
    QRegion m_shape;
    SPictureSet m_set{};
    bool m_hasSet = false;
    u32 m_commandId = 0;
    u32 m_markerNumber = 0;
    bool m_markerOn = false;
    bool m_exactHit = true;
    bool m_hover = false;
    bool m_hasTooltip = false;
};
