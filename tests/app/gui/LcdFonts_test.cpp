// Guards the three installed LCD fonts: each loads through the font database under the family
// name that the views ask for, every character code of the two LCD fonts' maps has a glyph at
// its glyph code (reached through the Windows-1252 character of that code), the cells are
// fixed-pitch and fit the panel's 4 x 18 screen, and the characters the simulated panel writes
// are told apart (set and clear inputs, the bits, the bar, the overflow fills).
#include "app/gui/CFabriumApp.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

QString InstalledFont(const char* file)
{
    return QString::fromStdString(std::string(J9_PROGRAM_DIR) + "/" + file);
}

/// The font file read straight from the program folder, at the given pixel size.
QRawFont RawFont(const char* file, double pixelSize)
{
    QFile in(InstalledFont(file));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
    return QRawFont(in.readAll(), pixelSize);
}

char32_t GlyphCodePoint(int glyphCode)
{
    return Cp1252ToCodePoint(static_cast<unsigned char>(glyphCode));
}

quint32 GlyphIndex(const QRawFont& font, char32_t codePoint)
{
    const QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
    return indexes.isEmpty() ? 0 : indexes.front();
}

/// The outline of a code of a font at 16 pixels per em, where one LCD pixel is one pixel.
QPainterPath Outline(const QRawFont& font, int glyphCode)
{
    return font.pathForGlyph(GlyphIndex(font, GlyphCodePoint(glyphCode)));
}

/// The codes that the normal LCD font draws as themselves.
std::vector<int> NormalCodes()
{
    std::vector<int> codes;
    auto range = [&](int first, int last)
    {
        for (int c = first; c <= last; ++c)
            codes.push_back(c);
    };
    range(16, 29);
    range(32, 37);
    range(39, 127);
    for (int c : {129, 141, 143, 144, 157})
        codes.push_back(c);
    range(160, 255);
    return codes;
}

struct SpecialEntry
{
    int code;
    int glyphCode;
};

/// The symbol font's map: character code, glyph code.
constexpr SpecialEntry kSpecialMap[] = {
    {0, 48},    {1, 49},    {2, 50},    {3, 51},    {4, 52},    {5, 53},    {6, 54},    {7, 55},
    {8, 56},    {9, 57},    {11, 59},   {12, 60},   {13, 61},   {14, 62},   {15, 63},   {30, 62},
    {31, 79},   {38, 70},   {128, 160}, {130, 162}, {131, 163}, {132, 164}, {133, 165}, {134, 166},
    {135, 167}, {136, 168}, {137, 169}, {138, 170}, {139, 171}, {140, 172}, {142, 174}, {145, 177},
    {146, 178}, {147, 179}, {148, 180}, {149, 181}, {150, 182}, {151, 183}, {152, 184}, {153, 185},
    {154, 186}, {155, 187}, {156, 188}, {158, 190}, {159, 191}};

/// The fonts are read by the platform's font database, which lives with the application.
class LcdFontsTest : public ::testing::Test
{
protected:
    int m_argc = 1;
    char m_name[13] = "LcdFontsTest";
    char* m_argv[2] = {m_name, nullptr};
    QGuiApplication m_app{m_argc, m_argv};
};

TEST_F(LcdFontsTest, EachFontLoadsUnderItsFamilyName)
{
    struct Case
    {
        const char* file;
        const char* family;
    };
    const Case cases[] = {
        {"J9normal.ttf", "J9normalFont"}, {"J9special.ttf", "J9specialFont"}, {"Eva1.ttf", "Eva1"}};
    ASSERT_EQ(std::size(cases), CFabriumApp::kFontFiles.size());
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.file);
        EXPECT_STREQ(CFabriumApp::kFontFiles[i], c.file);
        const int id = QFontDatabase::addApplicationFont(InstalledFont(c.file));
        ASSERT_GE(id, 0);
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList(c.family));
        EXPECT_TRUE(QFontDatabase::isFixedPitch(c.family));
        EXPECT_TRUE(QFontDatabase::isScalable(c.family));
    }
}

TEST_F(LcdFontsTest, NormalFontHasEveryCodeOfItsMapAtTheCodeItself)
{
    const QRawFont font = RawFont("J9normal.ttf", 16);
    ASSERT_TRUE(font.isValid());
    for (int code : NormalCodes())
    {
        SCOPED_TRACE(code);
        EXPECT_TRUE(font.supportsCharacter(static_cast<uint>(GlyphCodePoint(code))));
    }
}

TEST_F(LcdFontsTest, SpecialFontHasEveryCodeOfItsMapAtItsGlyphCode)
{
    const QRawFont font = RawFont("J9special.ttf", 16);
    ASSERT_TRUE(font.isValid());
    for (const SpecialEntry& e : kSpecialMap)
    {
        SCOPED_TRACE(e.code);
        EXPECT_TRUE(font.supportsCharacter(static_cast<uint>(GlyphCodePoint(e.glyphCode))));
    }
}

TEST_F(LcdFontsTest, TextFontHasThePrintableCharacters)
{
    const QRawFont font = RawFont("Eva1.ttf", 16);
    ASSERT_TRUE(font.isValid());
    for (char32_t c = 0x20; c <= 0x7E; ++c)
    {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_TRUE(font.supportsCharacter(static_cast<uint>(c)));
    }
}

TEST_F(LcdFontsTest, CellsAreFixedAndFitThePanelScreen)
{
    // The panel's screen is 235 x 90 pixels for 4 lines of 18 cells, in a font of 26 points,
    // 34.67 pixels at 96 pixels per inch.
    const double panelPixels = 26.0 * 96.0 / 72.0;
    for (const char* file : CFabriumApp::kFontFiles)
    {
        SCOPED_TRACE(file);
        const QRawFont font = RawFont(file, panelPixels);
        ASSERT_TRUE(font.isValid());
        const QList<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("0123456789?FOW"));
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        ASSERT_FALSE(advances.isEmpty());
        for (const QPointF& advance : advances)
            EXPECT_DOUBLE_EQ(advance.x(), advances.front().x());
        EXPECT_LE(18 * advances.front().x(), 235.0);
        EXPECT_LE(4 * (font.ascent() + font.descent()), 90.0);
    }
}

TEST_F(LcdFontsTest, BarAndCursorFillCoverTheWholeCell)
{
    // At 16 pixels per em one LCD pixel is one pixel: a cell of 5 x 8 pixels, seven rows above
    // the baseline and one below it, in a pitch of 6.
    const QRawFont normal = RawFont("J9normal.ttf", 16);
    const QRawFont special = RawFont("J9special.ttf", 16);
    const QRectF cell(0, -7, 5, 8);
    EXPECT_EQ(Outline(normal, 218).boundingRect(), cell);
    EXPECT_EQ(Outline(special, 79).boundingRect(), cell);
    const QList<QPointF> advances =
        normal.advancesForGlyphIndexes({GlyphIndex(normal, GlyphCodePoint(218))});
    ASSERT_EQ(advances.size(), 1);
    EXPECT_DOUBLE_EQ(advances.front().x(), 6.0);
}

TEST_F(LcdFontsTest, PanelCharactersAreToldApart)
{
    const QRawFont font = RawFont("J9normal.ttf", 16);
    // Each input or output name in its set state (the name) and its clear state (name + 128).
    for (const char* p = "123456789ABCDEFGHIJKLMNPQRSTUVWX"; *p != '\0'; ++p)
    {
        const int name = static_cast<unsigned char>(*p);
        SCOPED_TRACE(*p);
        const QPainterPath set = Outline(font, name);
        const QPainterPath clear = Outline(font, name + 128);
        EXPECT_FALSE(set.isEmpty());
        EXPECT_FALSE(clear.isEmpty());
        EXPECT_NE(set, clear);
    }
    // The overflow fills, the clear and set bits and the bar.
    const int symbols[] = {16, 17, 207, 217, 218};
    for (int a : symbols)
    {
        EXPECT_FALSE(Outline(font, a).isEmpty()) << a;
        for (int b : symbols)
        {
            if (a < b)
            {
                EXPECT_NE(Outline(font, a), Outline(font, b)) << a << " " << b;
            }
        }
    }
}

TEST_F(LcdFontsTest, CharacterSheetIsKept)
{
    // Every code drawn as the panel draws it, 16 to a row, in a picture a person can look at.
    int ids[2];
    ids[0] = QFontDatabase::addApplicationFont(InstalledFont("J9normal.ttf"));
    ids[1] = QFontDatabase::addApplicationFont(InstalledFont("J9special.ttf"));
    ASSERT_GE(ids[0], 0);
    ASSERT_GE(ids[1], 0);
    QFont normal(QStringLiteral("J9normalFont"));
    QFont special(QStringLiteral("J9specialFont"));
    for (QFont* font : {&normal, &special})
    {
        font->setPixelSize(32);
        font->setStyleStrategy(QFont::NoFontMerging);
    }
    const int cell = 24;
    QImage sheet(16 * cell + 8, 16 * cell * 3 / 2 + 8, QImage::Format_RGB32);
    sheet.fill(QColor(150, 190, 120));
    QPainter painter(&sheet);
    painter.setPen(QColor(20, 40, 30));
    for (int code = 0; code < 256; ++code)
    {
        int glyph = code;
        QFont* font = &normal;
        for (const SpecialEntry& e : kSpecialMap)
            if (e.code == code)
            {
                glyph = e.glyphCode;
                font = &special;
            }
        if (code == 10)
            continue;
        painter.setFont(*font);
        const char32_t point = GlyphCodePoint(glyph);
        painter.drawText(4 + code % 16 * cell, 4 + (code / 16 + 1) * cell * 3 / 2 - 8,
                         QString::fromUcs4(&point, 1));
    }
    painter.end();
    // A code drawn in the wrong font or missing from its font leaves its cell empty or shows
    // another font's shape: the sheet is there to be looked at.
    std::filesystem::create_directories(J9_SCREENSHOT_DIR);
    const std::string path = std::string(J9_SCREENSHOT_DIR) + "/lcd_characters.png";
    ASSERT_TRUE(sheet.save(QString::fromStdString(path), "PNG"));
}

} // namespace
