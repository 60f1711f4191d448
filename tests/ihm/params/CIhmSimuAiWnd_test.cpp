// Guards the analogue inputs window in simulation over a real document: no input shows text
// 37656 and wants 350 x 50, three inputs want 363 x 165 with their labels, nine inputs give nine
// groups, a slider moved to 500 writes raw 511 (10 bits) or 2047 (12 bits) and shows " 05.0 " or
// " 050 ", and a forced pin is not written while the slider still shows its position.

#include "ParamDialogFixture.h"

#include "fct/core/CFctBase.h"
#include "ihm/params/CIhmSimuAiSlider.h"
#include "ihm/params/CIhmSimuAiWnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace
{

constexpr u16 kAnalogue = 33;
constexpr u16 kAnalogue12Bit = 99;

class SlidersTest : public ParamDialogTest
{
protected:
    void SetUp() override
    {
        // The project is created in the base SetUp, so the switch to simulation has to come after
        // it.
        ParamDialogTest::SetUp();
        doc().SetMode(IActiveDocument::kModeSimulation);
        // The window reports the size it wants through this callback. The last report stays in
        // wanted, which the tests compare after each refresh.
        window.onWantedSize = [this](SIhmSimuAiSize size) { wanted = size; };
    }
    void TearDown() override
    {
        // The document goes back to edition while it still exists, before the base class takes the
        // set-up apart.
        doc().SetMode(IActiveDocument::kModeEdition);
        ParamDialogTest::TearDown();
    }
    /// A terminal carrying a new block of that type.
    SIhmSimuAiTerminal Terminal(u16 type, const std::string& name, int connection)
    {
        CFctBase* block = AddBlock(doc(), type);
        EXPECT_NE(block, nullptr);
        return {block, name, connection, false};
    }

    CIhmSimuAiWnd window;
    SIhmSimuAiSize wanted;
};

TEST_F(SlidersTest, NoAnalogueInputShowsTheText)
{
    // The result tells whether there was a document to work on, not whether inputs were found: 0
    // without a document, 1 with one even for an empty list.
    EXPECT_EQ(window.RefreshInputs(nullptr, {}), 0);
    ASSERT_EQ(window.RefreshInputs(&doc(), {}), 1);
    EXPECT_EQ(window.GetGroupCount(), 0);
    // isVisibleTo asks whether the text would show if the window did, so the check holds although
    // nothing here shows the window first.
    EXPECT_TRUE(window.EmptyText()->isVisibleTo(&window));
    EXPECT_EQ(window.EmptyText()->text(),
              QString::fromUtf8("Il n'y a aucune entrée analogique \nsimulable dans le programme"));
    EXPECT_EQ(wanted, (SIhmSimuAiSize{350, 50}));
    Screenshot(window, "sliders_empty");
}

TEST_F(SlidersTest, OneGroupPerInput)
{
    ASSERT_EQ(window.RefreshInputs(&doc(), {Terminal(kAnalogue, "IB-Niveau", 1),
                                            Terminal(kAnalogue, "IC", 2),
                                            Terminal(kAnalogue12Bit, "ID-Pression", 3)}),
              1);
    ASSERT_EQ(window.GetGroupCount(), 3);
    EXPECT_EQ(wanted, (SIhmSimuAiSize{363, 165}));
    // The label keeps the name up to the dash and lowers its second letter: "IB-Niveau" gives
    // "Ib".
    EXPECT_EQ(window.GetGroup(0).GetInput().label, "Ib");
    EXPECT_EQ(window.GetGroup(2).GetInput().label, "Id");
    EXPECT_FALSE(window.EmptyText()->isVisibleTo(&window));
    window.GetGroup(1).Slider()->setValue(730);
    Screenshot(window, "sliders");

    std::vector<SIhmSimuAiTerminal> nine;
    for (int i = 0; i < 9; ++i)
    {
        // The nine names run from "IB" to "IJ".
        nine.push_back(Terminal(kAnalogue, "I" + std::string(1, static_cast<char>('B' + i)), i));
    }
    ASSERT_EQ(window.RefreshInputs(&doc(), nine), 1);
    EXPECT_EQ(window.GetGroupCount(), 9);
    // The height is 55 per group up to a limit of eight: three groups want 165, nine want 440 and
    // not 495.
    EXPECT_EQ(wanted.height, 8 * 55);
    // Going from nine inputs to one checks that groups left over from the previous refresh are
    // removed.
    ASSERT_EQ(window.RefreshInputs(&doc(), {nine[0]}), 1);
    EXPECT_EQ(window.GetGroupCount(), 1);
}

TEST_F(SlidersTest, MovedSliderWritesTheConverterCount)
{
    ASSERT_EQ(window.RefreshInputs(
                  &doc(), {Terminal(kAnalogue, "IB", 1), Terminal(kAnalogue12Bit, "IC", 2)}),
              1);
    CIhmSimuAiSlider& tenBits = window.GetGroup(0);
    CIhmSimuAiSlider& twelveBits = window.GetGroup(1);
    EXPECT_TRUE(twelveBits.GetInput().percent);
    EXPECT_FALSE(twelveBits.LowEnd()->isVisibleTo(&twelveBits));
    // The thumb dragged with the keys, as a user would.
    tenBits.Slider()->setFocus();
    tenBits.Slider()->setValue(499);
    // One key step takes the slider from 499 to 500. Half of the 10-bit full scale is 1023 / 2 =
    // 511.5, and the expected 511 shows that the fraction is dropped. On 12 bits, 4095 / 2 =
    // 2047.5 gives 2047 in the same way.
    QTest::keyClick(tenBits.Slider(), Qt::Key_Right);
    EXPECT_EQ(tenBits.GetPosition(), 500);
    EXPECT_EQ(tenBits.GetInput().block->GetPinValue(0, kPinOutput), 511);
    EXPECT_EQ(tenBits.ValueBox()->text(), QString(" 05.0 "));

    twelveBits.Slider()->setValue(500);
    EXPECT_EQ(twelveBits.GetInput().block->GetPinValue(0, kPinOutput), 2047);
    EXPECT_EQ(twelveBits.ValueBox()->text(), QString(" 050 "));
}

TEST_F(SlidersTest, ForcedPinIsNotWritten)
{
    ASSERT_EQ(window.RefreshInputs(&doc(), {Terminal(kAnalogue, "IB", 1)}), 1);
    CIhmSimuAiSlider& group = window.GetGroup(0);
    CFctBase& block = *group.GetInput().block;
    block.SetPinForceState(0, kPinOutput, kForceForced);
    // The pin takes the 3 although it is already forced, so SetPinValue itself does not refuse. It
    // is the slider that has to hold back when it is moved below.
    block.SetPinValue(0, kPinOutput, 3, false);
    group.Slider()->setValue(1000);
    EXPECT_EQ(block.GetPinValue(0, kPinOutput), 3);
    EXPECT_EQ(group.ValueBox()->text(), QString(" 10.0 "));
}

} // namespace
