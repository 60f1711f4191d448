#include "fct/blocks/FctRegisterBlockClasses.h"

#include "fct/FctNewBlock.h"
#include "fct/blocks/CFctFbdAddSub.h"
#include "fct/blocks/CFctFbdAlt.h"
#include "fct/blocks/CFctFbdArchiveS.h"
#include "fct/blocks/CFctFbdBackLight.h"
#include "fct/blocks/CFctFbdBitMot.h"
#include "fct/blocks/CFctFbdBooleen.h"
#include "fct/blocks/CFctFbdCamBloc.h"
#include "fct/blocks/CFctFbdCompare.h"
#include "fct/blocks/CFctFbdCounter.h"
#include "fct/blocks/CFctFbdDisplay.h"
#include "fct/blocks/CFctFbdGain.h"
#include "fct/blocks/CFctFbdHMeter.h"
#include "fct/blocks/CFctFbdHSCounter.h"
#include "fct/blocks/CFctFbdIn1Sec.h"
#include "fct/blocks/CFctFbdInAna.h"
#include "fct/blocks/CFctFbdInAna10Bit.h"
#include "fct/blocks/CFctFbdInAna12Bit.h"
#include "fct/blocks/CFctFbdInAnaF.h"
#include "fct/blocks/CFctFbdInBtA.h"
#include "fct/blocks/CFctFbdInBtB.h"
#include "fct/blocks/CFctFbdInBtEsc.h"
#include "fct/blocks/CFctFbdInBtMoins.h"
#include "fct/blocks/CFctFbdInBtOk.h"
#include "fct/blocks/CFctFbdInBtPlus.h"
#include "fct/blocks/CFctFbdInCOff.h"
#include "fct/blocks/CFctFbdInCOn.h"
#include "fct/blocks/CFctFbdInConst.h"
#include "fct/blocks/CFctFbdInEtatModule.h"
#include "fct/blocks/CFctFbdInEteHiver.h"
#include "fct/blocks/CFctFbdInInteger.h"
#include "fct/blocks/CFctFbdInSupervision.h"
#include "fct/blocks/CFctFbdInTor.h"
#include "fct/blocks/CFctFbdInTorF.h"
#include "fct/blocks/CFctFbdLogiAND.h"
#include "fct/blocks/CFctFbdLogiNAND.h"
#include "fct/blocks/CFctFbdLogiNOR.h"
#include "fct/blocks/CFctFbdLogiNot.h"
#include "fct/blocks/CFctFbdLogiOR.h"
#include "fct/blocks/CFctFbdLogiXOR.h"
#include "fct/blocks/CFctFbdMinMax.h"
#include "fct/blocks/CFctFbdMotBit.h"
#include "fct/blocks/CFctFbdMulDiv.h"
#include "fct/blocks/CFctFbdMultiplex.h"
#include "fct/blocks/CFctFbdN7Com.h"
#include "fct/blocks/CFctFbdOutAnaPwm.h"
#include "fct/blocks/CFctFbdOutInteger.h"
#include "fct/blocks/CFctFbdOutPWM.h"
#include "fct/blocks/CFctFbdOutSupervision.h"
#include "fct/blocks/CFctFbdOutTor.h"
#include "fct/blocks/CFctFbdSchmitt.h"
#include "fct/blocks/CFctFbdSetReset.h"
#include "fct/blocks/CFctFbdSfcConvOr2.h"
#include "fct/blocks/CFctFbdSfcDivAnd2.h"
#include "fct/blocks/CFctFbdSfcInitStep.h"
#include "fct/blocks/CFctFbdSfcResetInitStep.h"
#include "fct/blocks/CFctFbdSfcStep.h"
#include "fct/blocks/CFctFbdSfcStepConvAnd.h"
#include "fct/blocks/CFctFbdSfcStepDivOr.h"
#include "fct/blocks/CFctFbdText.h"
#include "fct/blocks/CFctFbdTimeSw.h"
#include "fct/blocks/CFctFbdTimerAc.h"
#include "fct/blocks/CFctFbdTimerAc2.h"
#include "fct/blocks/CFctFbdTimerBh.h"
#include "fct/blocks/CFctFbdTimerBh2.h"
#include "fct/blocks/CFctFbdTimerBw.h"
#include "fct/blocks/CFctFbdTimerLi.h"
#include "fct/blocks/CFctFbdTimerLi2.h"
#include "fct/blocks/CFctFbdTotalisateur.h"
#include "fct/blocks/CFctFbdTotalisateur2.h"
#include "fct/blocks/CFctFbdUpDownCounter.h"
#include "fct/blocks/CFctFbdZoneCmp.h"
#include "fct/blocks/CFctLdCompare.h"
#include "fct/blocks/CFctLdCompareCount.h"
#include "fct/blocks/CFctLdCounter.h"
#include "fct/blocks/CFctLdDispatcher.h"
#include "fct/blocks/CFctLdHorloge.h"
#include "fct/blocks/CFctLdHSCounter.h"
#include "fct/blocks/CFctLdInBtZ.h"
#include "fct/blocks/CFctLdInEteHiver.h"
#include "fct/blocks/CFctLdInTor.h"
#include "fct/blocks/CFctLdMemoireInterne.h"
#include "fct/blocks/CFctLdN7Com.h"
#include "fct/blocks/CFctLdOutBacklight.h"
#include "fct/blocks/CFctLdOutTor.h"
#include "fct/blocks/CFctLdText.h"
#include "fct/blocks/CFctLdTimerJ9.h"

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
    FctRegisterBlockClass<CFctFbdInAna10Bit>(88);
    FctRegisterBlockClass<CFctFbdOutAnaPwm>(89);
    FctRegisterBlockClass<CFctFbdInSupervision>(95);
    FctRegisterBlockClass<CFctFbdOutSupervision>(96);
    FctRegisterBlockClass<CFctFbdInAna12Bit>(99);
}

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

void FctRegisterCounterBlockClasses()
{
    FctRegisterBlockClass<CFctFbdCounter>(5);
    FctRegisterBlockClass<CFctFbdHMeter>(10);
    FctRegisterBlockClass<CFctFbdUpDownCounter>(30);
    FctRegisterBlockClass<CFctFbdHSCounter>(84);
    FctRegisterBlockClass<CFctFbdTotalisateur>(90);
    FctRegisterBlockClass<CFctFbdTotalisateur2>(94);
}

void FctRegisterTimeProgramBlockClasses()
{
    FctRegisterBlockClass<CFctFbdTimeSw>(29);
    FctRegisterBlockClass<CFctLdHorloge>(155);
}

void FctRegisterDisplayBlockClasses()
{
    FctRegisterBlockClass<CFctFbdDisplay>(7);
    FctRegisterBlockClass<CFctFbdText>(98);
    FctRegisterBlockClass<CFctLdText>(154);
}

void FctRegisterMessageBlockClasses()
{
    FctRegisterBlockClass<CFctFbdN7Com>(87);
    FctRegisterBlockClass<CFctLdN7Com>(174);
}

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
