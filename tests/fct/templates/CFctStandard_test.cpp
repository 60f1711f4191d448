// Guards what the layers make of a type's catalogue texts and description: names, keys and
// fields by line (255 as line 0), the model name, the values dialog only for blocks with a word
// output, the icon mode read from the block's graphic, and the pins of picture-shaped blocks.
#include "FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/templates/CFctStandardFBD.h"

namespace
{

constexpr const char* kCatalogue = "ENTREE TOR;Entrée tout ou rien\nI1 ; Entrée I1 \nI2;Entrée I2";

/// A block graphic whose icon mode the fake drawing layer reads from its id's low byte.
class CGraphicProbe : public CBaseAbonne
{
public:
    CGraphicProbe() { SetType(kTypeBlockGraphic); }
    int Notify(CBaseObjet*, u32, void*, u32) override { return 0; }
};

using FctStandardTest = FctTypeTest;

TEST_F(FctStandardTest, CatalogueNamesKeysAndFieldsByLine)
{
    const std::unique_ptr<CFctBase> block = Make(35);
    block->SetCatalogueTexts(kCatalogue, "", "SORTIE");
    EXPECT_EQ(block->GetName(), "ENTREE TOR");
    EXPECT_EQ(block->GetDescription(0), "ENTREE TOR");
    EXPECT_EQ(block->GetDescription(1), "I1");
    EXPECT_EQ(block->GetDescription(255), "ENTREE TOR");
    EXPECT_EQ(block->GetDescription(0x102), "I2") << "the low byte of the line";
    EXPECT_EQ(block->GetChoiceText(0), "Entrée tout ou rien");
    EXPECT_EQ(block->GetChoiceText(255), block->GetChoiceText(0));
    EXPECT_EQ(block->GetChoiceText(1), "Entrée I1");
    EXPECT_EQ(block->GetChoiceText(3), "") << "past the last line";
    std::string name;
    block->GetModelName(name);
    EXPECT_EQ(name, "ENTREE TOR");
    std::string list = "x";
    block->GetInputNameList(list);
    EXPECT_EQ(list, "");
    block->GetOutputNameList(list);
    EXPECT_EQ(list, "SORTIE");

    // The texts belong to the type: every block of it sees them.
    const std::unique_ptr<CFctBase> other = Make(35);
    EXPECT_EQ(other->GetName(), "ENTREE TOR");

    // Without texts the model name is the description's.
    block->SetCatalogueTexts("", "", "");
    block->GetModelName(name);
    EXPECT_EQ(name, block->GetModele()->name);
    EXPECT_EQ(block->GetName(), "");
}

TEST_F(FctStandardTest, OnlyABlockWithAWordOutputOpensItsValues)
{
    const std::unique_ptr<CFctBase> gate = Make(2);
    gate->OpenValues(0);
    const std::unique_ptr<CFctBase> input = Make(35);
    input->OpenValues(0);
    EXPECT_TRUE(dialogs.values.empty());

    const std::unique_ptr<CFctBase> analogue = Make(33);
    analogue->SetCatalogueTexts("ENTREE ANA;Entrée analogique\nP;Potentiomètre", "", "");
    analogue->OpenValues(255);
    ASSERT_EQ(dialogs.values.size(), 1u);
    EXPECT_EQ(dialogs.values[0].block, analogue.get());
    EXPECT_EQ(dialogs.values[0].caption, "Entrée analogique");
    EXPECT_EQ(dialogs.values[0].pages, (std::vector<SFctPageEntry>{{FctPage::ValeurFbd}}));
    analogue->SetCatalogueTexts("", "", "");
}

TEST_F(FctStandardTest, TheIconModeIsTheFirstBlockGraphicsOne)
{
    const std::unique_ptr<CFctBase> block = Make(35);
    CGraphicProbe graphic;
    BaseSubscribe(block.get(), &graphic);
    EXPECT_EQ(block->GetIconMode(), 0) << "no active document";

    CFctGestFonction graph;
    project.graph = &graph;
    FctSetActiveProject(&project);
    EXPECT_EQ(block->GetIconMode(), static_cast<int>(graphic.GetId() & 0xFF));

    BaseUnsubscribe(block.get(), &graphic);
    EXPECT_EQ(block->GetIconMode(), 0) << "no block graphic";
}

TEST_F(FctStandardTest, PinsOfAPictureShapedBlockOnItsFrame)
{
    // Step 44 on a 36 x 36 frame: the transition on the left at 24, the two step inputs on top
    // at 12 and 24, the step output on the right at 12, the transition output below at 24.
    const std::unique_ptr<CFctBase> step = Make(44);
    int graphicStandIn = 0;
    step->CreatePicturePins(reinterpret_cast<CGfxFonction*>(&graphicStandIn));
    const std::vector<SFctPinPlacement> expected = {
        {1, 0, -7, 19, 6, 11}, {1, 1, 7, -9, 11, 8},  {1, 2, 19, -9, 11, 8},
        {0, 0, 36, 7, 6, 11},  {0, 1, 19, 37, 11, 8},
    };
    EXPECT_EQ(graphics.pins, expected);

    // A type that keeps the layer's positions gets no pin at all.
    graphics.pins.clear();
    const std::unique_ptr<CFctBase> gate = Make(2);
    gate->CreatePicturePins(reinterpret_cast<CGfxFonction*>(&graphicStandIn));
    EXPECT_TRUE(graphics.pins.empty());
}

} // namespace
