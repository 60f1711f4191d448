// Guards the macro configuration's rules on a real macro definition: the identifier checks, the
// rows of a macro whose inner block of a link is gone with every label landing on its own link,
// the picture kept until OK, and Cancel leaving the macro as it was.

#include "ihm/dialogs/logic/CIhmConfigMacroModel.h"

#include "app/IhmMessages.h"
#include "fct/macro/CFctLienExterne.h"
#include "macro/MacroTestSupport.h"

namespace
{

// Builds two macro definitions in a document and drives the configuration model over the first,
// with the second there to own a competing identifier. A test sets the model's public fields,
// calls Apply as OK would, then reads the macro and its links directly to see what was written.
// Input links are created in the order A, GONE, C, so that hiding the middle one makes row numbers
// and link numbers differ. The base SetUp has to run before any definition is made.
class ConfigMacroModelTest : public MacroTest
{
protected:
    void SetUp() override
    {
        MacroTest::SetUp();
        m_macro = Definition(1, 3);
        m_macro->SetIdentifier("MAC1");
        m_macro->SetName("Pompe");
        m_other = Definition(2, 1);
        m_other->SetIdentifier("AUTRE");
        m_in0 = Pin(*m_macro, 0, 0, 1, "A");
        m_gone = Pin(*m_macro, 7, 0, 1, "GONE"); // inner block 7 does not exist
        m_in2 = Pin(*m_macro, 2, 1, 1, "C");
        m_out = Pin(*m_macro, 1, 0, 0, "Q");
    }

    // The list holds the edited macro as well as the other one, so the duplicate check has to
    // leave out the macro being edited.
    const CBaseGestObjet& Definitions() { return document.graph.GetMacroDefs(); }

    CFctMacroDef* m_macro = nullptr;
    CFctMacroDef* m_other = nullptr;
    CFctLienExterne* m_in0 = nullptr;
    CFctLienExterne* m_gone = nullptr;
    CFctLienExterne* m_in2 = nullptr;
    CFctLienExterne* m_out = nullptr;
};

TEST_F(ConfigMacroModelTest, IdentifierRules)
{
    struct Case
    {
        const char* identifier;
        unsigned refusal; ///< 0: accepted
    } cases[] = {
        {"ABCDEF", 35691}, {"     ", 35690}, {"", 35690},
        {"AUTRE", 35692},  {"MAC1", 0},      {"ABCDE", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.identifier);
        // The accepted cases stop at the check and are not applied, so the macro is still MAC1
        // when the next case starts.
        CIhmConfigMacroModel model(*m_macro, Definitions());
        model.identifier = c.identifier;
        const SIhmDialogCheck check = model.CheckIdentifier();
        EXPECT_EQ(check.textId, c.refusal);
        if (c.refusal != 0)
        {
            EXPECT_EQ(check.message, IhmLoadString(c.refusal));
            EXPECT_EQ(check.field, CIhmConfigMacroModel::kFieldIdentifier);
            // Apply must refuse by itself, even if a caller ignores the result of CheckIdentifier.
            EXPECT_FALSE(model.Apply({}, {}, nullptr));
            EXPECT_EQ(m_macro->GetIdentifier(), "MAC1") << "nothing changed";
        }
    }
}

TEST_F(ConfigMacroModelTest, RowsSkipAMissingInnerBlockAndLabelsLandOnTheirLinks)
{
    CIhmConfigMacroModel model(*m_macro, Definitions());
    // The size is asserted, not just expected, because the lines below index the rows.
    ASSERT_EQ(model.GetInputs().size(), 2u) << "one row fewer than the three input links";
    EXPECT_EQ(model.GetInputs()[0].number, "1");
    // Only the block number is compared; the text after the first four characters is left open.
    EXPECT_EQ(model.GetInputs()[0].blockAndPin.substr(0, 4), "B00 ");
    EXPECT_EQ(model.GetInputs()[1].blockAndPin.substr(0, 4), "B02 ");
    EXPECT_EQ(model.GetInputs()[1].label, "C");
    ASSERT_EQ(model.GetOutputs().size(), 1u);
    EXPECT_EQ(model.GetOutputs()[0].label, "Q");

    model.name = "Pompe 2";
    // Labels are passed one per visible row: "IN-C" is at index 1 but belongs to the link at index
    // 2. The picture function may be null here, since no custom picture was chosen.
    ASSERT_TRUE(model.Apply({"IN-A", "IN-C"}, {"OUT-Q"}, nullptr));
    EXPECT_EQ(m_in0->label, "IN-A");
    EXPECT_EQ(m_in2->label, "IN-C") << "the second row is the third link";
    EXPECT_EQ(m_gone->label, "GONE");
    EXPECT_EQ(m_out->label, "OUT-Q");
    EXPECT_EQ(m_macro->GetName(), "Pompe 2");
    EXPECT_EQ(m_macro->GetIconMode(), 0u);
    EXPECT_EQ(services.icons.back(), "MAC1") << "the standard picture drawn again";
}

TEST_F(ConfigMacroModelTest, AChosenPictureWaitsForOk)
{
    // Stands in for the loading of the picture and records each path. It leaves the macro alone,
    // so the custom icon mode found at the end was set by Apply itself.
    std::vector<std::string> applied;
    const auto apply = [&applied](CFctMacroDef&, const std::string& path)
    { applied.push_back(path); };
    {
        // The inner scope destroys this model before the checks, so they also cover anything its
        // destruction could do.
        CIhmConfigMacroModel cancelled(*m_macro, Definitions());
        cancelled.ChoosePicture("/pictures/pump.bmp");
        EXPECT_EQ(cancelled.pictureMode, CIhmConfigMacroModel::kPictureCustom);
        // Cancel: the model goes without Apply.
    }
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(m_macro->GetIconMode(), 0u) << "the macro as it was";

    CIhmConfigMacroModel model(*m_macro, Definitions());
    model.identifier = "NEW";
    model.ChoosePicture("/pictures/pump.bmp");
    ASSERT_TRUE(model.Apply({}, {}, apply));
    // Comparing the whole vector also proves that the picture was applied exactly once.
    EXPECT_EQ(applied, std::vector<std::string>{"/pictures/pump.bmp"});
    EXPECT_EQ(m_macro->GetIconMode(), CIhmConfigMacroModel::kIconModeCustom);
    EXPECT_EQ(m_macro->GetIdentifier(), "NEW");
}

} // namespace
