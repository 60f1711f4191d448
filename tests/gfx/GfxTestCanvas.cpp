/*
 * Gives graphics tests a white image to paint on and ways to measure what was drawn. Painting
 * comes first: each query and the save go through Finish(), which destroys the painter, so
 * Painter() must not be used after them. The Qt application is created on demand before the first
 * image and deleted by a googletest environment when the run ends.
 */
#include "GfxTestCanvas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>

namespace
{

// Stays null when the application was created elsewhere, so TearDown then deletes nothing.
QGuiApplication* g_application = nullptr;

/// Destroys the application at the end of the run, while Qt's per-thread data still exists.
class CApplicationEnvironment : public testing::Environment
{
public:
    void TearDown() override
    {
        delete g_application;
        g_application = nullptr;
    }
};

// Registered during static initialisation, before the tests run; googletest takes ownership of the
// environment.
[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new CApplicationEnvironment);

} // namespace

void GfxTestEnsureApplication()
{
    if (QGuiApplication::instance() == nullptr)
    {
        // Qt keeps references to argc and argv for the application's whole life, hence the
        // statics.
        static int argc = 1;
        static char name[] = "gfx_tests";
        static char* argv[] = {name, nullptr};
        g_application = new QGuiApplication(argc, argv);
    }
}

namespace
{

/// A white image, made once the application exists (it gives the image its resolution).
QImage WhiteImage(int width, int height)
{
    GfxTestEnsureApplication();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

CGfxTestCanvas::CGfxTestCanvas(int width, int height) : m_image(WhiteImage(width, height))
{
    m_painter = std::make_unique<QPainter>(&m_image);
}

const QImage& CGfxTestCanvas::Finish()
{
    // A second call finds a null pointer and does nothing, so queries can be mixed freely.
    m_painter.reset();
    return m_image;
}

void CGfxTestCanvas::Save(const std::string& name)
{
    Finish();
    QDir().mkpath(J9_SCREENSHOT_DIR);
    const QString path = QString(J9_SCREENSHOT_DIR) + "/" + QString::fromStdString(name) + ".png";
    EXPECT_TRUE(m_image.save(path)) << path.toStdString();
}

int CGfxTestCanvas::CountNonWhite(int left, int top, int right, int bottom)
{
    Finish();
    int count = 0;
    // The area is clamped to the image: on one 10 pixels wide, left -5 and right 20 read x from 0
    // to 9.
    for (int y = std::max(top, 0); y < std::min(bottom, m_image.height()); ++y)
    {
        for (int x = std::max(left, 0); x < std::min(right, m_image.width()); ++x)
        {
            count += (m_image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        }
    }
    return count;
}

QRect CGfxTestCanvas::InkBounds()
{
    Finish();
    // The box starts inside out, so the first pixel found sets all four sides; any hit makes right
    // at least 1.
    int left = m_image.width(), top = m_image.height(), right = 0, bottom = 0;
    for (int y = 0; y < m_image.height(); ++y)
    {
        for (int x = 0; x < m_image.width(); ++x)
        {
            if ((m_image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // QRect includes its corner points, hence the -1: a lone pixel at (3, 4) has left 3 and right
    // 4 here, giving a width of 1.
    return right == 0 ? QRect() : QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
