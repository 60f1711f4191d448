// CFctBase: the parameter and value records that the pages and the block libraries work on.

#include "fct/CFctBase.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "fct/FctBlockKinds.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SBlocValeurs.h"
#include "shared/SModeleLogique.h"

#include <algorithm>

// Null when the block has no diagram record, when i is outside 0..kBlocMaxParams - 1, or when the
// slot itself holds no value, so callers test one result for all three.
SBlocValeur* CFctBase::GetStoredParamValue(int i) const
{
    const SBlocDiagramme* record = GetBlocDiagramme();
    if (record == nullptr || i < 0 || i >= kBlocMaxParams)
    {
        return nullptr;
    }
    return record->params[i].value;
}

// Changes the programmed value only and leaves the live one alone; a slot without a value is
// skipped silently.
void CFctBase::SetStoredParam(int i, s32 value)
{
    if (SBlocValeur* stored = GetStoredParamValue(i))
    {
        stored->programmed = value;
    }
}

// Leaves the record untouched when there is no active document or diagram record, so the caller
// must have initialised it beforehand.
void CFctBase::FillParamRecord(FCTMET_DES_PARAM& record) const
{
    const SBlocDiagramme* diagram = GetBlocDiagramme();
    if (IhmGetActiveDocument() == nullptr || diagram == nullptr)
    {
        return;
    }
    const int inputs = std::min<int>(diagram->inputCount, kBlocMaxInputs);
    for (int i = 0; i < inputs; ++i)
    {
        record.inputLinked[i] = IsInputLinked(i) ? 1 : 0;
    }

    // Edition shows programmed values, every other mode live ones; the choice holds for parameters
    // and setpoints alike.
    const bool edition = IhmGetActiveMode() == IActiveDocument::kModeEdition;
    // In edition, the types picked by FctHasDisplayParamCount take their count from the model
    // instead of the block; the loop below still caps either count at kBlocMaxParams.
    const int count =
        edition && FctHasDisplayParamCount(GetType()) ? GetModelParamCount() : GetParamCount();
    const SModeleLogique* model = GetModele();
    // Without a model this is 0, so the loop never reads model->params; parameters past the named
    // ones get a null name but still get their value.
    const int named = model != nullptr ? GetModelParamCount() : 0;
    for (int i = 0; i < std::min(count, kBlocMaxParams); ++i)
    {
        record.params[i].name = i < named ? model->params[i].name : nullptr;
        if (const SBlocValeur* value = GetStoredParamValue(i))
        {
            record.params[i].value = edition ? value->programmed : value->live;
        }
    }
    for (int i = 0; i < GetSetpointCount(); ++i)
    {
        record.setpoints[i].name = model->setpoints[i].name;
        record.setpoints[i].value = edition ? GetSetpointProgrammed(i) : GetSetpointLive(i);
    }
    // Only lock state 1 counts as locked; any other state gives 0.
    record.locked = diagram->lockState == 1 ? 1 : 0;
}

// Same early exit as FillParamRecord: without a document or diagram record nothing is written.
void CFctBase::FillValueRecord(SBlocValeurs& record) const
{
    const SBlocDiagramme* diagram = GetBlocDiagramme();
    if (IhmGetActiveDocument() == nullptr || diagram == nullptr)
    {
        return;
    }
    const int inputs = std::min<int>(diagram->inputCount, kBlocMaxInputs);
    for (int i = 0; i < inputs; ++i)
    {
        record.inputLinked[i] = IsInputLinked(i) ? 1 : 0;
    }
    const bool edition = IhmGetActiveMode() == IActiveDocument::kModeEdition;
    const SModeleLogique* model = GetModele();
    for (int i = 0; i < GetOutputCount(); ++i)
    {
        record.outputs[i].name = model->outputs[i].name;
        // Pins are read only outside edition; in edition each output shows 0.
        record.outputs[i].value = edition ? 0 : GetPinValue(i, kPinOutput);
    }
}

// An empty rectangle is the default for blocks without a preview; a block that draws one overrides
// this together with DrawPreview, as CFctFbdN7Com does.
void CFctBase::MeasurePreview(IFctDrawSurface&, RECT& rect)
{
    rect = RECT{};
}

void CFctBase::DrawPreview(IFctDrawSurface&, const RECT&) {}
