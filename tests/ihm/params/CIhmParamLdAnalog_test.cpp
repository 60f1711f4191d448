// Guards the ladder analogue comparator's page in the real block's dialog: both values on inputs
// close the reference field and choosing "Valeur de Référence" opens it; 5.0 typed in it stores
// raw 129; the window operator with value 1 the first input and a hysteresis of 0.5 V writes the
// formula with the input's name and 0.5 in their places; the second input stores 3. The element
// reads the same inputs from the project document.

#include "ParamDialogFixture.h"

#include "app/IActiveDocument.h"
#include "dev/CDevJ9.h"
#include "fct/blocks/FctDocColumns.h"
#include "fct/core/CFctBase.h"
#include "ihm/dialogs/CIhmCtrlMaskEdit.h"
#include "ihm/params/CIhmParamLdAnalog.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SModeleControleur.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cstring>

namespace
{

constexpr u16 kAnalogueComparator = 151;

class LdAnalogPageTest : public ParamDialogTest
{
protected:
    LdAnalogPageTest() : ParamDialogTest(true) {}
    /// The controller's inputs: IA discrete only, IB and IC also analogue.
    void SetUp() override
    {
        ParamDialogTest::SetUp();
        SModeleControleur& model = doc().GetController()->GetModel();
        const std::pair<const char*, bool> inputs[] = {{"IA", false}, {"IB", true}, {"IC", true}};
        model.inputCount = 3;
        int i = 0;
        for (const auto& [name, analogue] : inputs)
        {
            SConnectionEntry& entry = model.inputs[i++];
            entry = {};
            std::strcpy(entry.name, name);
            std::strcpy(entry.typeNames[0], "BOOL");
            if (analogue)
                std::strcpy(entry.typeNames[1], "S16");
            entry.typeCount = analogue ? 2 : 1;
        }
    }
    static void TypeVolts(CIhmCtrlMaskEdit* edit, const char* text)
    {
        edit->setFocus();
        edit->home(false);
        QTest::keyClicks(edit, text);
    }
};

TEST_F(LdAnalogPageTest, ReferenceWindowAndFormula)
{
    CFctBase* comparator = AddBlock(doc(), kAnalogueComparator);
    ASSERT_NE(comparator, nullptr);
    Edit<CIhmParamLdAnalog>(
        *comparator,
        [](CIhmDlgParam& dialog, CIhmParamLdAnalog& page)
        {
            ASSERT_EQ(page.Value1List()->count(), 3);
            EXPECT_EQ(page.Value1List()->itemText(0), "Valeur de Référence");
            EXPECT_EQ(page.Value1List()->itemText(1), "Ib");
            EXPECT_EQ(page.Value1List()->itemText(2), "Ic");
            page.Value1List()->setCurrentIndex(1);
            page.Value2List()->setCurrentIndex(2);
            EXPECT_FALSE(page.ReferenceEdit()->isEnabled()) << "both values on inputs";
            page.Value2List()->setCurrentIndex(0);
            EXPECT_TRUE(page.ReferenceEdit()->isEnabled());
            TypeVolts(page.ReferenceEdit(), "50");
            EXPECT_EQ(page.Model().reference, 129);
            page.Value2List()->setCurrentIndex(2);
            QTest::mouseClick(page.OperatorButton(CIhmLdAnalogModel::kWindow), Qt::LeftButton);
            EXPECT_TRUE(page.HysteresisEdit()->isEnabled());
            TypeVolts(page.HysteresisEdit(), "05");
            EXPECT_EQ(page.FormulaEdit()->toPlainText(),
                      "Val1 - H <= Val2 <= Val1 + H\n\nIb - 0.5 <= Ic <= Ib + 0.5");
            Screenshot(dialog, "param_page_ladder_analogue_comparator");
            Ok(dialog);
        });
    EXPECT_EQ(ParamNamed(*comparator, "P1_TYPE_COMP"), 7);
    EXPECT_EQ(ParamNamed(*comparator, "P2_ENTREE_ANAL_X1"), 2) << "IB, the first analogue input";
    EXPECT_EQ(ParamNamed(*comparator, "P3_ENTREE_ANAL_X2"), 3) << "IC, the second";
    EXPECT_EQ(comparator->GetSetpointProgrammed(1), 129) << "the reference value, 5.0 V";
    EXPECT_EQ(comparator->GetSetpointProgrammed(0), 13) << "the hysteresis, 0.5 V";

    // The element itself names its inputs from the project's controller, as the page does.
    std::string parameters;
    comparator->GetColumnText(kFctDocColumnParameters, parameters);
    EXPECT_NE(parameters.find("Ib"), std::string::npos) << parameters;
    EXPECT_NE(parameters.find("Ic"), std::string::npos) << parameters;
}

} // namespace
