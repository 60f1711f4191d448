// Guards the small user-interface helpers: the version of a library read through its own entry
// (0 whenever it cannot be), a window centred on its screen without being resized, a text drawn
// in its rectangle with the height it took.
#include "app/gui/IhmWindowHelpers.h"

#include "app/gui/CFabriumApp.h"
#include "gfx/GfxFonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class IhmWindowHelpersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "FabriumWorkbenchJ9";
        static char* argv[] = {name, nullptr};
        s_app = std::make_unique<CFabriumApp>(argc, argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    static std::string Fixture(const char* variant)
    {
        return std::string(J9_VERSION_FIXTURE_DIR) + "/version_" + variant + ".so";
    }

    static std::unique_ptr<CFabriumApp> s_app;
};

std::unique_ptr<CFabriumApp> IhmWindowHelpersTest::s_app;

} // namespace

TEST_F(IhmWindowHelpersTest, TheVersionIsMajorTimes65536PlusMinorOr0)
{
    struct Case
    {
        const char* name;
        std::string file;
        uint32_t version;
    } const cases[] = {
        {"2.5", Fixture("answers"), 2 * 65536 + 5},
        {"the call fails", Fixture("fails"), 0},
        {"no entry", Fixture("no_entry"), 0},
        {"no library", Fixture("absent"), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IhmGetDllVersion(c.file), c.version);
    }
}

TEST_F(IhmWindowHelpersTest, AWindowIsCentredOnItsScreenWithItsSize)
{
    QWidget window;
    window.resize(200, 100);
    window.move(0, 0);
    IhmCenterWindow(window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.size(), QSize(200, 100));
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 1);
    EXPECT_FALSE(window.isActiveWindow());
}

TEST_F(IhmWindowHelpersTest, ATextIsDrawnInItsRectangleWithItsHeight)
{
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(GfxTextFont(9));
    ASSERT_EQ(QFontInfo(painter.font()).family().toStdString(), kGfxTextFace);
    const int one = IhmDrawText(painter, "Sortie", QRect(10, 10, 280, 80), Qt::AlignLeft);
    const int two =
        IhmDrawText(painter, "Entr\xE9\x65\nSortie", QRect(10, 10, 280, 80), Qt::AlignLeft);
    painter.end();
    // 9 points at 96 dpi, 12 px to the em; the face's ascent, descent and line gap of 1854, 434
    // and 67 in 2048ths make a 13.41 px line (14 once rounded up) and a second line that starts
    // at 14 and ends at 27.41 (28).
    EXPECT_EQ(one, 14);
    EXPECT_EQ(two, 28);
    bool inked = false;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const bool dark = image.pixelColor(x, y) != QColor(Qt::white);
            inked = inked || dark;
            if (dark)
            {
                EXPECT_TRUE(QRect(10, 10, 280, 80).contains(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(inked);
}
