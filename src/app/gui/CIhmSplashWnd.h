#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

/// The window shown while the workbench starts: picture 357 with the version text in its lower
/// right corner. It closes after one second, at the end of start-up, or when a list dialog
/// opens; only one exists at a time.
class CIhmSplashWnd : public QWidget
{
public:
    /// Numbers of the program version that the window shows.
    static constexpr int kVersion[3] = {2, 3, 1};
    /// How long the window stays up, in ms.
    static constexpr int kDuration = 1000;
    /// Margin between the version text and the picture's lower right corner, in pixels.
    static constexpr int kTextMargin = 10;

    /// Allows or forbids the window; forbidden until called with true.
    static void EnableSplash(bool enabled);
    /// Shows the window over the parent (none: a window of its own) when it is allowed, none is
    /// up and its picture can be loaded.
    static void ShowSplash(QWidget* parent);
    /// Closes the window when one is up, then repaints the main window at once.
    static void HideSplash();
    /// The window that is up, or null.
    static CIhmSplashWnd* Instance();

    /// The version line: text 34014 followed by the three version numbers.
    static QString VersionText();
    /// Where the version text is drawn in a picture of that size with the splash font.
    QRect VersionTextRect() const;

    const QPixmap& GetPicture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CIhmSplashWnd(QWidget* parent, QPixmap picture);
    ~CIhmSplashWnd() override;

    QPixmap m_picture;
    QFont m_font;
};
