// CFctBase: the parameter and value records that the pages and the block libraries work on.

#include "fct/core/CFctBase.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "fct/core/FctBlockKinds.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SBlocValeurs.h"
#include "shared/SModeleLogique.h"

#include <algorithm>
#include <cstdint>

namespace
{

/// Sets the flag of every input of the compile record that has a source, as both the parameter
/// and the value records carry them. Returns the compile record; null, nothing filled, without an
/// active document or without record.
const SBlocDiagramme* FillInputLinked(const CFctBase& block, uint8_t (&flags)[kBlocMaxInputs])
{
    const SBlocDiagramme* diagram = block.GetBlocDiagramme();
    if (IhmGetActiveDocument() == nullptr || diagram == nullptr)
    {
        return nullptr;
    }
    const int inputs = std::min<int>(diagram->inputCount, kBlocMaxInputs);
    for (int i = 0; i < inputs; ++i)
    {
        flags[i] = block.IsInputLinked(i) ? 1 : 0;
    }
    return diagram;
}

} // namespace

// Reaches every slot of the parameter table, not only those under the record's count, so a value
// record that a shrunken count has left behind can still be read. GetParamValue is the variant
// that stops at the count.
SBlocValeur* CFctBase::GetStoredParamValue(int i) const
{
    const SBlocDiagramme* record = GetBlocDiagramme();
    if (record == nullptr || i < 0 || i >= kBlocMaxParams)
    {
        return nullptr;
    }
    return record->params[i].value;
}

// Writes the programmed value only. A slot without a value record is left alone, since nothing is
// allocated here.
void CFctBase::SetStoredParam(int i, s32 value)
{
    if (SBlocValeur* stored = GetStoredParamValue(i))
    {
        stored->programmed = value;
    }
}

// Fills the caller's record in place and writes nothing at all when FillInputLinked returns null.
void CFctBase::FillParamRecord(FCTMET_DES_PARAM& record) const
{
    const SBlocDiagramme* diagram = FillInputLinked(*this, record.inputLinked);
    if (diagram == nullptr)
    {
        return;
    }
    const bool edition = IhmGetActiveMode() == IActiveDocument::kModeEdition;
    // Edition covers the whole span, which for a type with a variable count may reach past the
    // record's count; the other modes stop at the count.
    const int count = edition ? GetParamSpan() : GetParamCount();
    const SModeleLogique* model = GetModele();
    // Zero without a description, so the loop never dereferences a null model; entries past the
    // described ones get a null name.
    const int named = model != nullptr ? GetModelParamCount() : 0;
    for (int i = 0; i < std::min(count, kBlocMaxParams); ++i)
    {
        record.params[i].name = i < named ? model->params[i].name : nullptr;
        // A slot without a value record keeps whatever value the caller's record already held.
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
    // Reduced to 0 or 1: a lockState of 2, for example, is reported as not locked.
    record.locked = diagram->lockState == 1 ? 1 : 0;
}

void CFctBase::FillValueRecord(SBlocValeurs& record) const
{
    if (FillInputLinked(*this, record.inputLinked) == nullptr)
    {
        return;
    }
    const bool edition = IhmGetActiveMode() == IActiveDocument::kModeEdition;
    const SModeleLogique* model = GetModele();
    for (int i = 0; i < GetOutputCount(); ++i)
    {
        record.outputs[i].name = model->outputs[i].name;
        // Outputs have no programmed counterpart, so edition shows 0 instead of a leftover run
        // value.
        record.outputs[i].value = edition ? 0 : GetPinValue(i, kPinOutput);
    }
}

// The empty rectangle goes with DrawPreview below, which draws nothing.
void CFctBase::MeasurePreview(IFctDrawSurface&, RECT& rect)
{
    rect = RECT{};
}

void CFctBase::DrawPreview(IFctDrawSurface&, const RECT&) {}
