// Guards the start-up window: it appears only once allowed and only with its picture, never
// twice, closes by itself, and draws the version line in white with its box ending ten pixels
// left of and above the picture's lower right corner.
#include "../AppTestFolders.h"

#include "app/CBaseRessources.h"
#include "app/gui/CIhmSplashWnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace
{

class SplashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CIhmSplashWnd::EnableSplash(false);
        // The installed texts, in French.
        std::filesystem::create_directory_symlink(std::string(J9_PROGRAM_DIR) + "/texts",
                                                  m_folders.ProgramFolder() + "texts");
        g_Ressources.Load();
        g_Ressources.SetModule(CLanguageModule::Load(m_folders.ProgramFolder(), 0));
    }
    void TearDown() override
    {
        CIhmSplashWnd::HideSplash();
        CIhmSplashWnd::EnableSplash(false);
        g_Ressources.ResetModule();
    }

    /// A black picture 357 of that size among the program's own pictures.
    void WritePicture(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::black);
        std::filesystem::create_directories(m_folders.ProgramFolder() + "pictures");
        ASSERT_TRUE(picture.save(
            QString::fromStdString(m_folders.ProgramFolder() + "pictures/0357.bmp"), "BMP"));
    }

    AppTestFolders m_folders;
    int m_argc = 1;
    char m_name[11] = "SplashTest";
    char* m_argv[2] = {m_name, nullptr};
    QApplication m_app{m_argc, m_argv};
};

TEST_F(SplashTest, ShowsOnlyWhenAllowedAndOnlyOnce)
{
    WritePicture(200, 120);
    CIhmSplashWnd::ShowSplash(nullptr);
    EXPECT_EQ(CIhmSplashWnd::Instance(), nullptr);

    CIhmSplashWnd::EnableSplash(true);
    CIhmSplashWnd::ShowSplash(nullptr);
    CIhmSplashWnd* first = CIhmSplashWnd::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(200, 120));
    CIhmSplashWnd::ShowSplash(nullptr);
    EXPECT_EQ(CIhmSplashWnd::Instance(), first);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);

    CIhmSplashWnd::HideSplash();
    EXPECT_EQ(CIhmSplashWnd::Instance(), nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(SplashTest, WithoutItsPictureNothingShows)
{
    CIhmSplashWnd::EnableSplash(true);
    CIhmSplashWnd::ShowSplash(nullptr);
    EXPECT_EQ(CIhmSplashWnd::Instance(), nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(SplashTest, ClosesByItself)
{
    WritePicture(200, 120);
    CIhmSplashWnd::EnableSplash(true);
    CIhmSplashWnd::ShowSplash(nullptr);
    ASSERT_NE(CIhmSplashWnd::Instance(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(CIhmSplashWnd::Instance() == nullptr, 10000);
}

TEST_F(SplashTest, VersionLineSitsTenPixelsFromTheLowerRightCorner)
{
    EXPECT_EQ(CIhmSplashWnd::VersionText(), QStringLiteral("Version: 2.3.1"));

    WritePicture(300, 160);
    CIhmSplashWnd::EnableSplash(true);
    CIhmSplashWnd::ShowSplash(nullptr);
    ASSERT_NE(CIhmSplashWnd::Instance(), nullptr);
    const QImage shown = CIhmSplashWnd::Instance()->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(300, 160));
    // The text's box ends at x = 290 and y = 150 (exclusive): nothing is drawn past it, and the
    // text is drawn in white in the lower right part of the picture.
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
        {
            if (qGray(shown.pixel(x, y)) < 128)
                continue;
            ++lit;
            EXPECT_LT(x, 290) << x << "," << y;
            EXPECT_LT(y, 150) << x << "," << y;
            EXPECT_GT(x, 150) << x << "," << y;
            EXPECT_GT(y, 100) << x << "," << y;
        }
    EXPECT_GT(lit, 0);
    const QRect box = CIhmSplashWnd::Instance()->VersionTextRect();
    EXPECT_EQ(box.right() + 1, 290);
    EXPECT_EQ(box.bottom() + 1, 150);
}

TEST_F(SplashTest, InstalledPictureScreenshotIsKept)
{
    std::filesystem::create_directory_symlink(std::string(J9_PROGRAM_DIR) + "/pictures",
                                              m_folders.ProgramFolder() + "pictures");
    CIhmSplashWnd::EnableSplash(true);
    CIhmSplashWnd::ShowSplash(nullptr);
    ASSERT_NE(CIhmSplashWnd::Instance(), nullptr);
    const QPixmap shown = CIhmSplashWnd::Instance()->grab();
    EXPECT_EQ(shown.size(), CIhmSplashWnd::Instance()->GetPicture().size());
    std::filesystem::create_directories(J9_SCREENSHOT_DIR);
    ASSERT_TRUE(shown.save(QString(J9_SCREENSHOT_DIR) + "/splash.png", "PNG"));
}

} // namespace
