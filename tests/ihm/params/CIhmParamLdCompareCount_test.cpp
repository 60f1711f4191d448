// Guards the ladder counter comparator's page in the real block's dialog: its lists offer
// "Constante" and the program's ladder counters; choosing a counter links it to the element's
// input at once and titles its field as an offset, choosing "Constante" removes the link and
// titles it as a constant; the formula reads the operator over "Cx + x" and "Cy + y", then over
// the linked counters and the offsets in upper case; OK stores the operator and the offsets.

#include "ParamDialogFixture.h"

#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "ihm/params/CIhmParamLdCompareCount.h"
#include "ihm/params/CIhmSpinBox.h"
#include "shared/SBlocDiagramme.h"
#include "shared/SModeleLogique.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace
{

constexpr u16 kCounter = 152;
constexpr u16 kCounterComparator = 157;

class LdCompareCountPageTest : public ParamDialogTest
{
protected:
    LdCompareCountPageTest() : ParamDialogTest(true) {}
    /// The word output of the counter that feeds the element's input, null for none.
    static const SBlocLiens* Source(CFctBase& element, int input)
    {
        const SBlocSource* source = element.GetInputSource(input);
        return source != nullptr ? source->output : nullptr;
    }
    /// The counter's word output, the one the lists offer.
    static const SBlocLiens* WordOutput(CFctBase& counter)
    {
        for (int i = 0; i < counter.GetOutputCount(); ++i)
        {
            if (counter.GetOutputDataType(i) == kTypeWord)
            {
                return counter.GetOutputLinks(i);
            }
        }
        return nullptr;
    }
};

TEST_F(LdCompareCountPageTest, TheListsLinkTheCountersAtOnce)
{
    CFctBase* first = AddBlock(doc(), kCounter);
    CFctBase* second = AddBlock(doc(), kCounter);
    CFctBase* element = AddBlock(doc(), kCounterComparator);
    ASSERT_TRUE(first && second && element);
    // A ladder element keeps the number it was made with: the controller's element groups
    // number theirs, so two made here by hand are numbered as those are.
    first->SetNumber(FctMakeBlockNumber('C', 0));
    second->SetNumber(FctMakeBlockNumber('C', 1));
    ASSERT_NE(first->GetLabel(true), second->GetLabel(true));
    ASSERT_NE(WordOutput(*first), nullptr);
    const QString firstLabel = QString::fromStdString(first->GetLabel(true));
    const QString secondLabel = QString::fromStdString(second->GetLabel(true));
    Edit<CIhmParamLdCompareCount>(
        *element,
        [&](CIhmDlgParam& dialog, CIhmParamLdCompareCount& page)
        {
            QComboBox* x = page.CounterList(0);
            ASSERT_EQ(x->count(), 3);
            EXPECT_EQ(x->itemText(0), "Constante");
            EXPECT_EQ(x->itemText(1), firstLabel);
            EXPECT_EQ(x->itemText(2), secondLabel);
            EXPECT_EQ(x->currentIndex(), 0) << "nothing feeds the input yet";
            EXPECT_EQ(page.OffsetTitle(0)->text(), "Valeur constante X");

            x->setCurrentIndex(1);
            EXPECT_EQ(Source(*element, 0), WordOutput(*first)) << "linked at once";
            EXPECT_EQ(page.OffsetTitle(0)->text(), "Valeur offset X");
            TypeInto(page.OffsetField(0), "5");
            QTest::mouseClick(page.OperatorButton(3), Qt::LeftButton);
            EXPECT_EQ(page.FormulaEdit()->toPlainText(),
                      "\nCx + x = Cy + y\n\n" + firstLabel.toUpper() + " + 5 = 0");
            EXPECT_EQ(page.OffsetTitle(1)->text(), "Valeur constante Y");
            page.CounterList(1)->setCurrentIndex(2);
            EXPECT_EQ(Source(*element, 1), WordOutput(*second));
            Screenshot(dialog, "param_page_ladder_counter_comparator");

            x->setCurrentIndex(0);
            EXPECT_EQ(Source(*element, 0), nullptr) << "the link of input 0 removed";
            EXPECT_EQ(page.OffsetTitle(0)->text(), "Valeur constante X");
            x->setCurrentIndex(1);
            TypeInto(page.OffsetField(1), "-7");
            Ok(dialog);
        });
    EXPECT_EQ(ParamNamed(*element, "P1_TYPE_COMP"), 3);
    EXPECT_EQ(static_cast<s16>(element->GetSetpointProgrammed(0)), 5) << "offset X";
    EXPECT_EQ(static_cast<s16>(element->GetSetpointProgrammed(1)), -7) << "offset Y";
    EXPECT_EQ(Source(*element, 0), WordOutput(*first));
    EXPECT_EQ(Source(*element, 1), WordOutput(*second));

    // Opened again: the lists show the counters that feed the inputs.
    Edit<CIhmParamLdCompareCount>(*element,
                                  [](CIhmDlgParam& dialog, CIhmParamLdCompareCount& page)
                                  {
                                      EXPECT_EQ(page.CounterList(0)->currentIndex(), 1);
                                      EXPECT_EQ(page.CounterList(1)->currentIndex(), 2);
                                      Escape(dialog);
                                  });
}

} // namespace
