// Draws a few block faces through the painter surface into PNG files of the build folder, so that
// a person can look at them: a Boolean block with its truth table, a timer with its parameter
// text, a comparator with its sign, an LCD display preview, a text block's preview with its
// field lines and a message block's face. It also guards what the model's layout relies on:
// tabs expanded and one line per "\n" in the measure, as drawn, and pictures whose white is
// transparent. Texts are drawn and measured in the program's own face and the LCD font of the
// program folder, never in what fontconfig happens to match on a machine.
#include "templates/FctTypeFixture.h"

#include "fct/drawing/FctBlockGeometry.h"
#include "fct/drawing/FctDrawing.h"
#include "fct/mixins/CFctDisplayBase.h"
#include "fct/mixins/CFctMessageBase.h"
#include "gfx/CGfxPainterSurface.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/GfxFonts.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <QColor>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace
{

using GfxBlockFacesTest = FctTypeTest;

/// The test program's application, made before the first test with the controller's LCD font of
/// the program folder that the display preview draws in (as the program adds it), and destroyed
/// after the last while Qt's own globals still live: a static one would outlive them and crash
/// removing those fonts at exit.
class CApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
        EXPECT_GE(QFontDatabase::addApplicationFont(J9_PROGRAM_DIR "/J9normal.ttf"), 0);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[10] = "gfx_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

[[maybe_unused]] ::testing::Environment* const g_applicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new CApplicationEnvironment);

/// A canvas with a painter surface on it, written to the screenshot folder at the end.
class CCanvas
{
public:
    /// 96 dots per inch, whatever the screen.
    static constexpr int kDotsPerMeter = 3780;

    CCanvas(int width, int height) : image(width, height, QImage::Format_ARGB32)
    {
        image.setDotsPerMeterX(kDotsPerMeter);
        image.setDotsPerMeterY(kDotsPerMeter);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        surface = std::make_unique<CGfxPainterSurface>(*painter);
        surface->SetFont({kGfxTextFace, 90});
    }
    void Save(const char* name)
    {
        surface.reset();
        painter.reset();
        QDir().mkpath(J9_SCREENSHOT_DIR);
        const QString path = QString(J9_SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    }
    /// Some pixel of the area is not white.
    bool Drawn(const QRect& area) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
        {
            for (int x = area.left(); x <= area.right(); ++x)
            {
                if (image.pixel(x, y) != QColor(Qt::white).rgb())
                {
                    return true;
                }
            }
        }
        return false;
    }

    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<CGfxPainterSurface> surface;
};

/// The frame and pins of a block at (x, y), zoom 1.
void DrawFrame(CCanvas& canvas, CFctBase& block, int x, int y)
{
    int width = 0;
    int height = 0;
    block.GetSize(width, height);
    canvas.painter->drawRect(x, y, width, height);
    for (const SFctPinPlacement& pin : FctPlaceBlockPins(block, width, height, 1, 1))
    {
        canvas.painter->fillRect(x + pin.x, y + pin.y, pin.width, pin.height, Qt::darkBlue);
    }
    canvas.surface->DrawText(block.GetLabel(true), RECT{x + 2, y + 2, x + width, y + height});
}

TEST_F(GfxBlockFacesTest, MeasureExpandsTabsAndBreaksLines)
{
    CCanvas canvas(10, 10);
    ASSERT_EQ(QFontInfo(canvas.painter->font()).family().toStdString(), kGfxTextFace)
        << "the program's face is not installed (make test installs it)";
    // The face at 9 points on a 96 dpi image has 12 pixels to the em. In 2048ths of an em its
    // ascent is 1854, its descent 434 and its line gap 67, "a" and "b" advance by 1139: a line is
    // 13.41 px high, so one line measures 14; the second starts at 13.41 + 0.39 rounded up to the
    // next pixel, 14, and ends at 27.41, so two lines measure 28; "a" is 6.67 px wide, 7.
    const RECT one = canvas.surface->MeasureText("a");
    const RECT tabbed = canvas.surface->MeasureText("a\tb");
    const RECT twoLines = canvas.surface->MeasureText("a\nb");
    EXPECT_EQ(one.right, 7);
    EXPECT_EQ(one.bottom, 14);
    EXPECT_GT(tabbed.right, 2 * one.right) << "a tab is wider than one character";
    EXPECT_EQ(twoLines.bottom, 28);
    EXPECT_EQ(twoLines.right, one.right);
}

TEST_F(GfxBlockFacesTest, BooleanBlockWithItsTruthTable)
{
    CCanvas canvas(320, 200);
    std::unique_ptr<CFctBase> source = Make(2);
    std::unique_ptr<CFctBase> block = Make(3);
    block->SetInputSourceOutput(source->GetOutputLinks(0), 0);
    block->SetInputSourceOutput(source->GetOutputLinks(0), 1);
    std::string table;
    block->GetPreviewText(table);
    DrawFrame(canvas, *block, 20, 20);
    const RECT size = FctMeasureTabbedText(*canvas.surface, table, 1, false);
    FctDrawTabbedText(*canvas.surface, table, RECT{80, 20, 80 + size.right, 20 + size.bottom}, 1,
                      false);
    EXPECT_TRUE(canvas.Drawn(QRect(80, 20, size.right, size.bottom)));
    block->SetInputSourceOutput(nullptr, 0);
    block->SetInputSourceOutput(nullptr, 1);
    canvas.Save("block_boolean");
}

TEST_F(GfxBlockFacesTest, TimerWithItsParameterText)
{
    CCanvas canvas(360, 160);
    std::unique_ptr<CFctBase> block = Make(6);
    DrawFrame(canvas, *block, 20, 20);
    RECT rect;
    block->MeasureParamText(*canvas.surface, rect);
    rect = RECT{70, 20, 70 + rect.right - rect.left, 20 + rect.bottom - rect.top};
    block->DrawParamText(*canvas.surface, rect);
    EXPECT_TRUE(canvas.Drawn(QRect(70, 20, rect.right - 70, rect.bottom - 20)));
    canvas.Save("block_timer");
}

TEST_F(GfxBlockFacesTest, ComparatorWithItsSign)
{
    CCanvas canvas(260, 100);
    std::unique_ptr<CFctBase> block = Make(4);
    DrawFrame(canvas, *block, 20, 20);
    FctDrawComparison(*canvas.surface, 80, 20, block->GetInputName(0), kCompareGreaterOrEqual,
                      block->GetInputName(1));
    EXPECT_TRUE(canvas.Drawn(QRect(80, 20, 150, 32)));
    canvas.Save("block_compare");
}

/// A display that shows a fixed text with one editable field.
class CPreviewDisplay : public CFctDisplayBase
{
public:
    void GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM&) override
    {
        out = {3, 1};
    }
    void GetText(std::string& out, const FCTMET_DES_PARAM&) override { out = "Niveau cuve"; }
    int GetMarker(int n) override { return n == 0 ? 1 : -1; }
    void GetEditPosition(SFctScreenPosition& out, int) override { out = {18, 4}; }
};

TEST_F(GfxBlockFacesTest, DisplayPreview)
{
    CCanvas canvas(560, 200);
    ASSERT_EQ(QFontInfo(QFont(QString::fromStdString(CFctDisplayBase::PreviewFont().face)))
                  .family()
                  .toStdString(),
              CFctDisplayBase::PreviewFont().face);
    std::unique_ptr<CFctBase> block = Make(7);
    CPreviewDisplay display;
    RECT rect;
    display.MeasurePreview(*block, *canvas.surface, rect);
    display.DrawPreview(*block, *canvas.surface, 10, 10);
    EXPECT_GT(rect.right, 0);
    EXPECT_TRUE(canvas.Drawn(QRect(10, 10, rect.right, rect.bottom)));
    canvas.Save("block_display_preview");
}

TEST_F(GfxBlockFacesTest, TextBlockPreview)
{
    CCanvas canvas(560, 200);
    std::unique_ptr<CFctBase> block = Make(98);
    const std::string fixed = "Niveau cuve";
    const int length = static_cast<int>(fixed.size());
    block->SetParam(0, 0x40);
    block->SetParam(1, 19);
    block->SetParam(2, length);
    CFctDisplayBase::UpdateTextParamCount(*block);
    for (int i = 0; i < length; ++i)
    {
        block->SetParam(3 + i, static_cast<u8>(fixed[static_cast<std::size_t>(i)]));
    }
    // Field 0 a modifiable time at line 3, field 1 a calibration; the others not placed.
    const s32 records[4][3] = {{0x83, 40, 2}, {0x82, 58, 30}, {0x80, 255, 20}, {0x80, 255, 20}};
    for (int field = 0; field < 4; ++field)
    {
        for (int i = 0; i < 3; ++i)
        {
            block->SetParam(length + 12 - 3 * field + i, records[field][i]);
        }
    }
    RECT rect{10, 10, 10, 10};
    block->MeasurePreview(*canvas.surface, rect);
    block->DrawPreview(*canvas.surface, RECT{10, 10, 10, 10});
    EXPECT_GT(rect.bottom, 10);
    EXPECT_TRUE(canvas.Drawn(QRect(10, 10, rect.right - 10, rect.bottom - 10)));
    canvas.Save("block_text_preview");
}

TEST_F(GfxBlockFacesTest, MessageFace)
{
    CCanvas canvas(520, 260);
    std::unique_ptr<CFctBase> block = Make(87);
    auto& message = dynamic_cast<CFctMessageBase&>(*block);
    message.SetMessageText("Cuve haute");
    message.SetMessageType(CFctMessageBase::kAlarm);
    auto recipient = std::make_unique<CBaseDestinataire>();
    recipient->name = "Astreinte";
    recipient->address = "0611223344";
    message.GetRecipientBook().Add(std::move(recipient));
    RECT rect{};
    block->MeasurePreview(*canvas.surface, rect);
    block->DrawPreview(*canvas.surface, RECT{10, 10, 10, 10});
    EXPECT_GT(rect.right, 10);
    EXPECT_TRUE(canvas.Drawn(QRect(10, 10, rect.right, rect.bottom)));
    canvas.Save("block_message_face");
}

TEST(GfxBitmap, WhiteIsTransparent)
{
    const QString path = QString(J9_SCREENSHOT_DIR) + "/two_colours.bmp";
    QDir().mkpath(J9_SCREENSHOT_DIR);
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(3, 0, QColor(Qt::red).rgb());
    ASSERT_TRUE(picture.save(path));

    CGfxPixmapLoader loader;
    const std::unique_ptr<IFctBitmap> bitmap = loader.LoadBitmapFile(path.toStdString());
    ASSERT_NE(bitmap, nullptr);
    QImage canvas(4, 2, QImage::Format_ARGB32);
    canvas.fill(Qt::blue);
    {
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, static_cast<const CGfxPixmap&>(*bitmap).GetPixmap());
    }
    EXPECT_EQ(canvas.pixel(0, 0), QColor(Qt::blue).rgb()) << "white lets the canvas through";
    EXPECT_EQ(canvas.pixel(3, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(loader.LoadBitmapFile("/nonexistent/icone.bmp"), nullptr);
}

} // namespace
