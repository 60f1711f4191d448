// Guards a drawn FBD sheet through a save and a reopen: blocks with their frames (one with its
// comment hidden), a rectangle, a free text, a terminal and a picture come back where they were,
// the picture from the project's own copy once its file is gone, and the reopened project saves
// to the same bytes.
#include "ViewFixture.h"

#include "ihm/views/fbd/CIhmEditView.h"

#include "gfx/CGfxBitmap.h"
#include "gfx/CGfxBitmapInfo.h"
#include "gfx/CGfxComment.h"
#include "gfx/CGfxGestBitmap.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/CGfxShapes.h"
#include "gfx/CGfxTexte.h"
#include "gfx/GfxViewTypes.h"

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <map>

namespace
{

using SheetRoundTrip = ViewTest;

constexpr u16 kTypeInput = 35;
constexpr u16 kTypeOutput = 38;

std::vector<u8> BmpBytes()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return std::vector<u8>(bytes.begin(), bytes.end());
}

/// How many graphics of each class the sheet holds.
std::map<u32, int> ClassesOf(CIhmBaseView& sheet)
{
    std::map<u32, int> classes;
    CGfxGestVue& graphics = sheet.GetGraphics();
    for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
    {
        ++classes[graphics.GetNext(at)->GetType()];
    }
    return classes;
}

template <class T> T* FirstOf(CIhmBaseView& sheet)
{
    CGfxGestVue& graphics = sheet.GetGraphics();
    for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
    {
        if (auto* found = dynamic_cast<T*>(graphics.GetNext(at)))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(SheetRoundTrip, EveryKindOfGraphicSavesReopensAndSavesTheSame)
{
    const u32 firstId = g_NextObjectId + 1;
    const std::string picturePath = TempPath("logo.bmp");
    const std::vector<u8> picture = BmpBytes();
    WriteFileBytes(picturePath, picture);

    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& sheet = harness.Fbd();
    ASSERT_NE(PlaceBlock(*harness.document, sheet, kTypeInput, {40, 60}), nullptr);
    ASSERT_NE(PlaceBlock(*harness.document, sheet, kTypeOutput, {400, 60}), nullptr);
    sheet.GetGraphics().Add(
        GfxNewRectangle(POINT{40, 200}, POINT{100, 60}, false, true, 2, 0x0000FF, 0xFFFFFF));
    auto* text = new CGfxTexte();
    text->MoveTo({200, 200});
    text->SetSize({120, 30});
    text->SetTextFrom("Pompe de relevage");
    sheet.GetGraphics().Add(text);
    CGfxPlotES* terminal = GfxNewPlotES(POINT{0, 100}, CGfxPlotES::kSize);
    terminal->SetName("Niveau_haut");
    sheet.GetGraphics().Add(terminal);
    // Where the FBD view keeps its terminals, and puts them back after a load: against the
    // sheet's edge, drawn first.
    auto& fbd = dynamic_cast<CIhmEditView&>(sheet);
    fbd.AlignTerminal(*terminal);
    sheet.GetGraphics().MoveBefore(terminal, sheet.GetGraphics().GetHead());
    CGfxBitmap* shown = GfxNewBitmapFromFile(POINT{360, 200}, POINT{60, 40}, picturePath);
    sheet.GetGraphics().Add(shown);
    ASSERT_NE(shown->Bind(*harness.document->GetImageStore()), nullptr);
    // A block's comment hidden: its box stays shown with the icon alone. The point the last
    // drag took the selection from, with nothing selected any more.
    CGfxComment* comment = FirstOf<CGfxComment>(sheet);
    ASSERT_NE(comment, nullptr);
    comment->SetVisible(false);
    ASSERT_TRUE(comment->IsVisible());
    sheet.GetSelection().SetOrigin(POINT{123, 45});
    const std::map<u32, int> drawn = ClassesOf(sheet);
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("drawn.pj9")));
    std::filesystem::remove(picturePath);

    SViewHarness reopened;
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("drawn.pj9")))
        << ::testing::PrintToString(Messages());
    CIhmBaseView& again = reopened.Fbd();
    EXPECT_EQ(ClassesOf(again), drawn);
    const auto* readText = FirstOf<CGfxTexte>(again);
    ASSERT_NE(readText, nullptr);
    EXPECT_EQ(readText->GetText(), "Pompe de relevage");
    CGfxBitmap* readPicture = FirstOf<CGfxBitmap>(again);
    ASSERT_NE(readPicture, nullptr);
    const CGfxBitmapInfo* entry =
        reopened.document->GetImageStore()->FindById(readPicture->GetPictureId());
    ASSERT_NE(entry, nullptr) << "the picture is the project's own copy";
    EXPECT_EQ(entry->GetBytes(), picture);
    EXPECT_EQ(entry->GetUserCount(), 1u) << "taken on reading, before any drawing";
    CGfxComment* readComment = FirstOf<CGfxComment>(again);
    ASSERT_NE(readComment, nullptr);
    EXPECT_TRUE(readComment->IsVisible()) << "the box of a hidden comment is still shown";
    EXPECT_EQ(again.GetSelection().GetOrigin(), (POINT{123, 45}));

    // Saved again without ever being drawn: nothing is lost, nothing changes.
    ASSERT_TRUE(reopened.document->OnSaveDocument(TempPath("again.pj9")));
    const u32 lastId = g_NextObjectId;
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("again.pj9")), firstId, lastId),
              WithStableIds(FileBytes(TempPath("drawn.pj9")), firstId, lastId));
}
