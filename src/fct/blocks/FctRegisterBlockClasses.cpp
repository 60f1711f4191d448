/*
 * Ties each built-in block class to its type number, with one template call per class. The classes
 * are grouped by family, and the last function runs the ten family functions in turn. They pass no
 * data to each other; what they have in common is the factory they fill. The numbers are distinct
 * across the families, with the function-block classes below 100 and the ladder classes from 151
 * up. A new class needs its header included here and one call in its family's function, with a
 * number that no family uses yet.
 */
#include "fct/blocks/FctRegisterBlockClasses.h"

#include "fct/diagram/FctNewBlock.h"
#include "fct/blocks/arith/CFctFbdAddSub.h"
#include "fct/blocks/logic/CFctFbdAlt.h"
#include "fct/blocks/arith/CFctFbdArchiveS.h"
#include "fct/blocks/io/CFctFbdBackLight.h"
#include "fct/blocks/arith/CFctFbdBitMot.h"
#include "fct/blocks/logic/CFctFbdBooleen.h"
#include "fct/blocks/timers/CFctFbdCamBloc.h"
#include "fct/blocks/arith/CFctFbdCompare.h"
#include "fct/blocks/counters/CFctFbdCounter.h"
#include "fct/blocks/display/CFctFbdDisplay.h"
#include "fct/blocks/arith/CFctFbdGain.h"
#include "fct/blocks/counters/CFctFbdHMeter.h"
#include "fct/blocks/counters/CFctFbdHSCounter.h"
#include "fct/blocks/io/CFctFbdIn1Sec.h"
#include "fct/blocks/io/CFctFbdInAna.h"
#include "fct/blocks/io/CFctFbdInAna10Bit.h"
#include "fct/blocks/io/CFctFbdInAna12Bit.h"
#include "fct/blocks/io/CFctFbdInAnaF.h"
#include "fct/blocks/io/CFctFbdInBtA.h"
#include "fct/blocks/io/CFctFbdInBtB.h"
#include "fct/blocks/io/CFctFbdInBtEsc.h"
#include "fct/blocks/io/CFctFbdInBtMoins.h"
#include "fct/blocks/io/CFctFbdInBtOk.h"
#include "fct/blocks/io/CFctFbdInBtPlus.h"
#include "fct/blocks/io/CFctFbdInCOff.h"
#include "fct/blocks/io/CFctFbdInCOn.h"
#include "fct/blocks/io/CFctFbdInConst.h"
#include "fct/blocks/io/CFctFbdInEtatModule.h"
#include "fct/blocks/io/CFctFbdInEteHiver.h"
#include "fct/blocks/io/CFctFbdInInteger.h"
#include "fct/blocks/io/CFctFbdInSupervision.h"
#include "fct/blocks/io/CFctFbdInTor.h"
#include "fct/blocks/io/CFctFbdInTorF.h"
#include "fct/blocks/logic/CFctFbdLogiAND.h"
#include "fct/blocks/logic/CFctFbdLogiNAND.h"
#include "fct/blocks/logic/CFctFbdLogiNOR.h"
#include "fct/blocks/logic/CFctFbdLogiNot.h"
#include "fct/blocks/logic/CFctFbdLogiOR.h"
#include "fct/blocks/logic/CFctFbdLogiXOR.h"
#include "fct/blocks/arith/CFctFbdMinMax.h"
#include "fct/blocks/arith/CFctFbdMotBit.h"
#include "fct/blocks/arith/CFctFbdMulDiv.h"
#include "fct/blocks/arith/CFctFbdMultiplex.h"
#include "fct/blocks/message/CFctFbdN7Com.h"
#include "fct/blocks/io/CFctFbdOutAnaPwm.h"
#include "fct/blocks/io/CFctFbdOutInteger.h"
#include "fct/blocks/io/CFctFbdOutPWM.h"
#include "fct/blocks/io/CFctFbdOutSupervision.h"
#include "fct/blocks/io/CFctFbdOutTor.h"
#include "fct/blocks/arith/CFctFbdSchmitt.h"
#include "fct/blocks/logic/CFctFbdSetReset.h"
#include "fct/blocks/sfc/CFctFbdSfcConvOr2.h"
#include "fct/blocks/sfc/CFctFbdSfcDivAnd2.h"
#include "fct/blocks/sfc/CFctFbdSfcInitStep.h"
#include "fct/blocks/sfc/CFctFbdSfcResetInitStep.h"
#include "fct/blocks/sfc/CFctFbdSfcStep.h"
#include "fct/blocks/sfc/CFctFbdSfcStepConvAnd.h"
#include "fct/blocks/sfc/CFctFbdSfcStepDivOr.h"
#include "fct/blocks/display/CFctFbdText.h"
#include "fct/blocks/timeprog/CFctFbdTimeSw.h"
#include "fct/blocks/timers/CFctFbdTimerAc.h"
#include "fct/blocks/timers/CFctFbdTimerAc2.h"
#include "fct/blocks/timers/CFctFbdTimerBh.h"
#include "fct/blocks/timers/CFctFbdTimerBh2.h"
#include "fct/blocks/timers/CFctFbdTimerBw.h"
#include "fct/blocks/timers/CFctFbdTimerLi.h"
#include "fct/blocks/timers/CFctFbdTimerLi2.h"
#include "fct/blocks/counters/CFctFbdTotalisateur.h"
#include "fct/blocks/counters/CFctFbdTotalisateur2.h"
#include "fct/blocks/counters/CFctFbdUpDownCounter.h"
#include "fct/blocks/arith/CFctFbdZoneCmp.h"
#include "fct/blocks/ladder/CFctLdCompare.h"
#include "fct/blocks/ladder/CFctLdCompareCount.h"
#include "fct/blocks/ladder/CFctLdCounter.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/blocks/ladder/CFctLdHorloge.h"
#include "fct/blocks/ladder/CFctLdHSCounter.h"
#include "fct/blocks/ladder/CFctLdInBtZ.h"
#include "fct/blocks/ladder/CFctLdInEteHiver.h"
#include "fct/blocks/ladder/CFctLdInTor.h"
#include "fct/blocks/ladder/CFctLdMemoireInterne.h"
#include "fct/blocks/ladder/CFctLdN7Com.h"
#include "fct/blocks/ladder/CFctLdOutBacklight.h"
#include "fct/blocks/ladder/CFctLdOutTor.h"
#include "fct/blocks/ladder/CFctLdText.h"
#include "fct/blocks/ladder/CFctLdTimerJ9.h"

// The number given here agrees with the one a class carries as its template argument, as with
// CFctStandardFBD<4> and CFctFbdCompare under 4. A gap in a family's list does not mean a free
// number: 24 and 26, missing here, belong to timers, and 27 to a word block.
void FctRegisterLogicBlockClasses()
{
    FctRegisterBlockClass<CFctFbdAlt>(1);
    FctRegisterBlockClass<CFctFbdLogiAND>(2);
    FctRegisterBlockClass<CFctFbdBooleen>(3);
    FctRegisterBlockClass<CFctFbdLogiNAND>(21);
    FctRegisterBlockClass<CFctFbdLogiNOR>(22);
    FctRegisterBlockClass<CFctFbdLogiNot>(23);
    FctRegisterBlockClass<CFctFbdLogiOR>(25);
    FctRegisterBlockClass<CFctFbdSetReset>(28);
    FctRegisterBlockClass<CFctFbdLogiXOR>(31);
}

// The numbers run from 33 to 40, 49 to 57 and 59 to 62, followed by a few scattered higher ones.
// The skipped 58 is the multiplexer, registered with the word blocks, and 42 to 48 are the chart
// steps.
void FctRegisterInputOutputBlockClasses()
{
    FctRegisterBlockClass<CFctFbdInAna>(33);
    FctRegisterBlockClass<CFctFbdInAnaF>(34);
    FctRegisterBlockClass<CFctFbdInTor>(35);
    FctRegisterBlockClass<CFctFbdInTorF>(36);
    FctRegisterBlockClass<CFctFbdOutPWM>(37);
    FctRegisterBlockClass<CFctFbdOutTor>(38);
    FctRegisterBlockClass<CFctFbdInCOn>(39);
    FctRegisterBlockClass<CFctFbdInCOff>(40);
    FctRegisterBlockClass<CFctFbdInConst>(49);
    FctRegisterBlockClass<CFctFbdIn1Sec>(50);
    FctRegisterBlockClass<CFctFbdInBtA>(51);
    FctRegisterBlockClass<CFctFbdInBtB>(52);
    FctRegisterBlockClass<CFctFbdBackLight>(53);
    FctRegisterBlockClass<CFctFbdInBtEsc>(54);
    FctRegisterBlockClass<CFctFbdInBtOk>(55);
    FctRegisterBlockClass<CFctFbdInBtPlus>(56);
    FctRegisterBlockClass<CFctFbdInBtMoins>(57);
    FctRegisterBlockClass<CFctFbdInEteHiver>(59);
    FctRegisterBlockClass<CFctFbdInInteger>(60);
    FctRegisterBlockClass<CFctFbdOutInteger>(61);
    FctRegisterBlockClass<CFctFbdInEtatModule>(62);
    // The 10-bit and 12-bit analogue inputs are types of their own beside CFctFbdInAna under 33,
    // so each number leads to a separate class.
    FctRegisterBlockClass<CFctFbdInAna10Bit>(88);
    FctRegisterBlockClass<CFctFbdOutAnaPwm>(89);
    FctRegisterBlockClass<CFctFbdInSupervision>(95);
    FctRegisterBlockClass<CFctFbdOutSupervision>(96);
    FctRegisterBlockClass<CFctFbdInAna12Bit>(99);
}

// Three timers come in two classes with separate numbers: 6 and 91, 8 and 92, 24 and 93. Changing
// the class behind one number of a pair leaves the other number tied to its own class.
// CFctFbdTimerBw under 26 has no second form.
void FctRegisterTimerBlockClasses()
{
    FctRegisterBlockClass<CFctFbdTimerAc>(6);
    FctRegisterBlockClass<CFctFbdTimerLi>(8);
    FctRegisterBlockClass<CFctFbdTimerBh>(24);
    FctRegisterBlockClass<CFctFbdTimerBw>(26);
    FctRegisterBlockClass<CFctFbdTimerAc2>(91);
    FctRegisterBlockClass<CFctFbdTimerLi2>(92);
    FctRegisterBlockClass<CFctFbdTimerBh2>(93);
}

// The step blocks fill 42 to 48 without a gap, between the constant inputs at 39 and 40 and the
// one at 49, so another step type would need a number outside this run.
void FctRegisterStepBlockClasses()
{
    FctRegisterBlockClass<CFctFbdSfcResetInitStep>(42);
    FctRegisterBlockClass<CFctFbdSfcInitStep>(43);
    FctRegisterBlockClass<CFctFbdSfcStep>(44);
    FctRegisterBlockClass<CFctFbdSfcStepDivOr>(45);
    FctRegisterBlockClass<CFctFbdSfcConvOr2>(46);
    FctRegisterBlockClass<CFctFbdSfcDivAnd2>(47);
    FctRegisterBlockClass<CFctFbdSfcStepConvAnd>(48);
}

// The cam block is registered here although its header lies with the timers. Between 80 and 86 the
// one number left out is 84, which the high-speed counter takes in the counter family.
void FctRegisterWordBlockClasses()
{
    FctRegisterBlockClass<CFctFbdCompare>(4);
    FctRegisterBlockClass<CFctFbdGain>(9);
    FctRegisterBlockClass<CFctFbdSchmitt>(27);
    FctRegisterBlockClass<CFctFbdZoneCmp>(32);
    FctRegisterBlockClass<CFctFbdMultiplex>(58);
    FctRegisterBlockClass<CFctFbdAddSub>(80);
    FctRegisterBlockClass<CFctFbdMulDiv>(81);
    FctRegisterBlockClass<CFctFbdCamBloc>(82);
    FctRegisterBlockClass<CFctFbdArchiveS>(83);
    FctRegisterBlockClass<CFctFbdMotBit>(85);
    FctRegisterBlockClass<CFctFbdBitMot>(86);
    FctRegisterBlockClass<CFctFbdMinMax>(97);
}

// The two totalisers have separate numbers, 90 and 94, with the second forms of three timers in
// between. The ladder counters are not entered here but with the ladder elements, under 152 and
// 173.
void FctRegisterCounterBlockClasses()
{
    FctRegisterBlockClass<CFctFbdCounter>(5);
    FctRegisterBlockClass<CFctFbdHMeter>(10);
    FctRegisterBlockClass<CFctFbdUpDownCounter>(30);
    FctRegisterBlockClass<CFctFbdHSCounter>(84);
    FctRegisterBlockClass<CFctFbdTotalisateur>(90);
    FctRegisterBlockClass<CFctFbdTotalisateur2>(94);
}

// This family mixes both languages: 29 is a function block, while 155 is a ladder element whose
// header lies in the ladder directory. The ladder function therefore leaves 155 out, and dropping
// it here would leave that type unregistered.
void FctRegisterTimeProgramBlockClasses()
{
    FctRegisterBlockClass<CFctFbdTimeSw>(29);
    FctRegisterBlockClass<CFctLdHorloge>(155);
}

// The two text blocks, 98 and 154, keep their value fields in the same record layout, so a change
// to that layout concerns both classes. The ladder one is entered here and not with the other
// ladder elements.
void FctRegisterDisplayBlockClasses()
{
    FctRegisterBlockClass<CFctFbdDisplay>(7);
    FctRegisterBlockClass<CFctFbdText>(98);
    FctRegisterBlockClass<CFctLdText>(154);
}

// One message class for each language: 87 for function blocks and 174 for ladder. The ladder
// function skips 174 for that reason.
void FctRegisterMessageBlockClasses()
{
    FctRegisterBlockClass<CFctFbdN7Com>(87);
    FctRegisterBlockClass<CFctLdN7Com>(174);
}

// Numbers 154, 155 and 174 are missing on purpose of grouping, as the display, time program and
// message families enter them. Other gaps, such as 153, 158 and 160, appear in no family, so they
// have no class from here.
void FctRegisterLadderBlockClasses()
{
    FctRegisterBlockClass<CFctLdCompare>(151);
    FctRegisterBlockClass<CFctLdCounter>(152);
    FctRegisterBlockClass<CFctLdMemoireInterne>(156);
    FctRegisterBlockClass<CFctLdCompareCount>(157);
    FctRegisterBlockClass<CFctLdDispatcher>(159);
    FctRegisterBlockClass<CFctLdInTor>(161);
    FctRegisterBlockClass<CFctLdInBtZ>(162);
    FctRegisterBlockClass<CFctLdOutTor>(166);
    FctRegisterBlockClass<CFctLdOutBacklight>(167);
    FctRegisterBlockClass<CFctLdInEteHiver>(168);
    FctRegisterBlockClass<CFctLdHSCounter>(173);
    FctRegisterBlockClass<CFctLdTimerJ9>(175);
}

// Each family has to be called here, or its types get no class from this function. As no number
// occurs in two families, the order of the calls does not decide which class a number gets.
void FctRegisterBuiltInBlockClasses()
{
    FctRegisterLogicBlockClasses();
    FctRegisterInputOutputBlockClasses();
    FctRegisterTimerBlockClasses();
    FctRegisterStepBlockClasses();
    FctRegisterWordBlockClasses();
    FctRegisterCounterBlockClasses();
    FctRegisterTimeProgramBlockClasses();
    FctRegisterDisplayBlockClasses();
    FctRegisterMessageBlockClasses();
    FctRegisterLadderBlockClasses();
}
