// The shaped button: its shape cut from the key colour, its press and hover looks, the owner
// bar's prompt, and the caption pill composed without a widget.

#include "DialogWidgetTest.h"

#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/dialogs/IIhmN7ButtonOwner.h"
#include "ihm/dialogs/IhmBarPictures.h"
#include "platform/ProgramFolders.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace
{

// Checks the shaped button on small one-colour pictures, so each expected pixel is known without
// picture files. Pixels of this key colour, opaque red, are cut out of the shape: clicks there
// must go to the widget behind. A fake owner bar counts what the button asks of it, which shows
// when hovering prompts, when leaving restarts the check and when a new caption requests a layout.
// The last tests call the caption functions directly, with no button at all.
constexpr QRgb kKey = 0xFFFF0000;

/// A 20 x 12 picture of one colour whose left column is the key colour.
QImage Picture(QColor colour)
{
    // This format stores opaque pixels, so the key written below compares equal to kKey, alpha
    // included.
    QImage image(20, 12, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < image.height(); ++y)
    {
        image.setPixel(0, y, kKey);
    }
    return image;
}

// Records the button's requests without acting on them, so a test can tell one request from two.
class FakeOwner : public IIhmN7ButtonOwner
{
public:
    void ShowButtonPrompt(u32 commandId) override { prompts.push_back(commandId); }
    void RestartFlyByCheck() override { ++flyBys; }
    void LayoutItems() override { ++layouts; }
    std::string GetButtonTooltip(u32) override { return "tip"; }

    std::vector<u32> prompts;
    int flyBys = 0;
    int layouts = 0;
};

// Places the shaped button over a plain one in the same window, both with their corner at (10,
// 10). The button is created second, so it is stacked on top, and the window owns both as their
// parent.
class N7ButtonTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        // Folder and language are process-wide: they are set before the pictures are loaded and
        // put back in TearDown for the tests that follow.
        ProgramFolders::SetProgramFolder(J9_PROGRAM_DIR "/");
        g_Ressources.SetLanguage(0);
        m_window.resize(100, 60);
        m_below = new QPushButton(&m_window);
        m_below->setGeometry(10, 10, 40, 30);
        m_button = new CIhmN7Button(&m_window);
        m_button->SetOwnerBar(&m_owner);
        ASSERT_TRUE(m_button->CreateWithImages(10, 10, kKey, 32980, Picture(Qt::green),
                                               Picture(Qt::blue), Picture(Qt::yellow),
                                               Picture(Qt::gray)));
        QObject::connect(m_button, &QAbstractButton::clicked, [this] { ++m_clicks; });
        m_window.show();
    }
    void TearDown() override
    {
        ProgramFolders::SetProgramFolder("");
        g_Ressources.SetLanguage(0);
        DialogWidgetTest::TearDown();
    }

    QWidget m_window;
    QPushButton* m_below = nullptr;
    CIhmN7Button* m_button = nullptr;
    FakeOwner m_owner;
    int m_clicks = 0;
};

} // namespace

TEST_F(N7ButtonTest, TakesTheSizeOfItsPictureLessTheKeyColour)
{
    EXPECT_EQ(m_button->size(), QSize(20, 12));
    // Column 0 is the key colour and column 1 is not, so the shape starts at x = 1 and reaches the
    // last pixel, (19, 11).
    EXPECT_FALSE(m_button->GetShape().contains(QPoint(0, 5)));
    EXPECT_TRUE(m_button->GetShape().contains(QPoint(1, 5)));
    EXPECT_TRUE(m_button->GetShape().contains(QPoint(19, 11)));
}

TEST_F(N7ButtonTest, AClickOnAKeyColourPixelReachesTheWidgetBelow)
{
    int belowClicks = 0;
    QObject::connect(m_below, &QPushButton::clicked, [&] { ++belowClicks; });
    const QPoint edge(10, 15); // the button's key-colour column, in the window
    QWidget* target = m_window.childAt(edge);
    // Point (10, 15) in the window is (0, 5) in the button, which is in the cut column, so the hit
    // test must pass through to the plain button.
    ASSERT_EQ(target, m_below);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&m_window, edge));
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(m_clicks, 0);

    // Five pixels further right the point is (5, 5) in the button, inside the shape, and the click
    // stays there.
    const QPoint inside(15, 15);
    ASSERT_EQ(m_window.childAt(inside), m_button);
    QTest::mouseClick(m_button, Qt::LeftButton, {}, m_button->mapFrom(&m_window, inside));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(N7ButtonTest, PressSlideOffAndReleaseClicksNothing)
{
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(m_button->CurrentState(), CIhmN7Button::kPressed);
    QTest::mouseMove(m_button, QPoint(0, 5)); // off the shape, still in the rectangle
    EXPECT_FALSE(m_button->isDown());
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(0, 5));
    EXPECT_EQ(m_clicks, 0);
    // Only the pressed look is ruled out, since the pointer's place decides between the hover and
    // the normal one.
    EXPECT_NE(m_button->CurrentState(), CIhmN7Button::kPressed);
}

TEST_F(N7ButtonTest, EnterAndLeaveSwapTheHoverAndNormalPictures)
{
    QTest::mouseMove(m_button, QPoint(8, 6));
    EXPECT_EQ(m_button->CurrentState(), CIhmN7Button::kHover);
    EXPECT_EQ(m_owner.prompts, std::vector<u32>{32980});
    // The event is sent directly, so the test does not depend on where the real pointer is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_button, &leave);
    EXPECT_EQ(m_button->CurrentState(), CIhmN7Button::kNormal);
    EXPECT_EQ(m_owner.flyBys, 1);
}

TEST_F(N7ButtonTest, DisabledLooksWinOverEverything)
{
    // The arguments are enabled, pressed and hovered, and the first match wins in the order
    // disabled, pressed, hover, normal.
    EXPECT_EQ(CIhmN7Button::ChooseState(false, true, true), CIhmN7Button::kDisabled);
    EXPECT_EQ(CIhmN7Button::ChooseState(true, true, true), CIhmN7Button::kPressed);
    EXPECT_EQ(CIhmN7Button::ChooseState(true, false, true), CIhmN7Button::kHover);
    EXPECT_EQ(CIhmN7Button::ChooseState(true, false, false), CIhmN7Button::kNormal);
    // A checked button looks pressed with no mouse button held down.
    m_button->setCheckable(true);
    m_button->setChecked(true);
    EXPECT_EQ(m_button->CurrentState(), CIhmN7Button::kPressed);
}

TEST_F(N7ButtonTest, ALoneNormalPictureServesEveryState)
{
    CIhmN7Button lone(&m_window);
    // Missing pictures fall back to the normal one, which is why that one alone is required: a
    // null image, or number 0, makes creation fail even when the other numbers are given.
    ASSERT_TRUE(lone.CreateWithImages(0, 0, kKey, 1, Picture(Qt::green), {}, {}, {}));
    for (auto state : {CIhmN7Button::kPressed, CIhmN7Button::kHover, CIhmN7Button::kDisabled})
    {
        EXPECT_EQ(lone.GetPicture(state), lone.GetPicture(CIhmN7Button::kNormal)) << state;
    }
    CIhmN7Button none(&m_window);
    EXPECT_FALSE(none.CreateWithImages(0, 0, kKey, 1, QImage(), {}, {}, {}));
    EXPECT_FALSE(none.CreateWithPictures(0, 0, kKey, 1, 0, 831, 833, 832));
}

TEST_F(N7ButtonTest, LoadsItsNumberedPicturesWithTheMarker)
{
    CIhmN7Button coherence(&m_window);
    coherence.SetMarkerPicture(1081);
    ASSERT_TRUE(coherence.CreateWithPictures(0, 0, kKey, 32980, 1082, 1085, 1085, 1084));
    // The size comes from the first number, the normal picture; the marker does not change it.
    EXPECT_EQ(coherence.size(), IhmLoadBarPicture(1082).size());
    EXPECT_FALSE(coherence.GetMarkerImage().isNull());
    // The round picture's corners are the key colour.
    EXPECT_FALSE(coherence.GetShape().contains(QPoint(0, 0)));
}

TEST_F(N7ButtonTest, TheSameCaptionAndSetChangeNothing)
{
    CIhmN7Button caption(&m_window);
    caption.SetOwnerBar(&m_owner);
    ASSERT_TRUE(caption.CreateWithCaption(0, 0, 0xFFC0C0C0, 32915, QString(), QColor(70, 70, 70)));
    // With no text the button has no width at all, and no layout has been requested of the owner
    // yet.
    EXPECT_EQ(caption.width(), 0);
    const CIhmN7Button::SPictureSet set = {851,  1068, 853,  1075, 1073, 1074,
                                           1078, 1076, 1077, 851,  1068, 853};
    caption.SetCaption(set, QStringLiteral("PROGRAMME"));
    EXPECT_EQ(m_owner.layouts, 1);
    const int width = caption.width();
    EXPECT_GT(width, 0);
    // Repeating the same set and text must return early: a second layout request would show as a
    // count of 2.
    caption.SetCaption(set, QStringLiteral("PROGRAMME"));
    EXPECT_EQ(m_owner.layouts, 1);
    EXPECT_EQ(caption.width(), width);
}

TEST(IhmComposeCaptionPicture, AnEmptyCaptionIsAsHighAsTheTallestPartAndHasNoWidth)
{
    // Heights of 20, 24 and 18 give 24. The ends, 9 and 7 wide, are not counted when there is no
    // text, and an image of width 0 is null.
    QImage left(9, 20, QImage::Format_RGB32), middle(1, 24, QImage::Format_RGB32),
        right(7, 18, QImage::Format_RGB32);
    EXPECT_EQ(IhmCaptionPictureSize(QString(), left, middle, right, QFont()), QSize(0, 24));
    EXPECT_TRUE(
        IhmComposeCaptionPicture(QString(), Qt::black, Qt::gray, left, middle, right, QFont())
            .isNull());
}

TEST(IhmComposeCaptionPicture, ACaptionAddsItsEndsAndAMarginOfFiveOnEachSide)
{
    // No fixture here, so the test creates the application that font metrics need, before the bar
    // font is asked for.
    int argc = 1;
    char name[] = "pill";
    char* argv[] = {name};
    QApplication app(argc, argv);
    QImage left(9, 20, QImage::Format_RGB32), middle(1, 20, QImage::Format_RGB32),
        right(7, 20, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    left.fill(Qt::white);
    middle.fill(Qt::white);
    right.fill(Qt::white);
    const QFont& font = IhmBarFont();
    const QString text = QStringLiteral("V: 0.0");
    const QImage pill =
        IhmComposeCaptionPicture(text, Qt::black, Qt::red, left, middle, right, font);
    // The fixed parts add up to 26: ends of 9 and 7 plus two margins of 5.
    EXPECT_EQ(pill.width(), 9 + 5 + QFontMetrics(font).horizontalAdvance(text) + 5 + 7);
    EXPECT_EQ(pill.height(), std::max(20, QFontMetrics(font).height()));
    // The middle fills the whole span between the ends: no background shows on the top row.
    for (int x = 0; x < pill.width(); ++x)
    {
        EXPECT_EQ(pill.pixel(x, 0), QColor(Qt::white).rgb()) << x;
    }
}
