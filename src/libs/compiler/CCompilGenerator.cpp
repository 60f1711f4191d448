/*
 * Builds one instruction record per ranked block in two passes over the same ordered list. The
 * first pass appends the records and has the allocator place outputs, setpoint outputs, parameters
 * and internal variables. The second pass fills in the inputs, because an input may read a block
 * that comes later in the order and whose references must already exist. A map from block to
 * record index ties the passes together, and the references found are copied back into the
 * diagram's pin records. The first error ends the run and leaves the records built so far in the
 * caller's list.
 */
#include "libs/compiler/CCompilGenerator.h"

#include "libs/compiler/CCompilLadderBits.h"
#include "libs/compiler/CompilBlockFields.h"
#include "shared/CompilateurEntry.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <cstring>

namespace
{
/// The variable-length parameter lists: the block gives its own parameter count and pins.
bool HasOwnParams(uint16_t type)
{
    return type == kTypeDisplay || type == kTypeTimeSwitch || type == kTypeFbdText;
}

bool IsTimeProgramModifier(uint16_t type)
{
    return type >= kTypeFirstTimeProgramModifier && type <= kTypeLastTimeProgramModifier;
}

/// The ladder's variable-length parameter lists: text, clock and the dispatcher's grid.
bool HasOwnLadderParams(uint16_t type)
{
    return type == kTypeLadderText || type == kTypeLadderClock || type == kTypeLadderDispatcher;
}

/// Model inputs of a bit kind that a ladder element takes from its own bits (types 2 and 3).
bool IsElementBitType(uint32_t dataType)
{
    return dataType == 2 || dataType == kDataTypeToken;
}

/// Reset by a chart: the block has a token output and a linked "INV" input (the hidden reset
/// link); its outputs and internal variables then start as the chart sets them.
bool IsResetByChart(const SBlocDiagramme& block)
{
    bool tokenOutput = false;
    for (int i = 0; i < block.outputCount; ++i)
        tokenOutput = tokenOutput || block.outputs[i].dataType == kDataTypeToken;
    if (!tokenOutput)
        return false;
    // Only the first three characters are compared, so a pin named INV2 matches as well. The null
    // test comes first because a pin may have no name, and strncmp must not be given a null
    // pointer.
    for (int i = 0; i < block.inputCount; ++i)
        if (block.inputs[i].name != nullptr && std::strncmp(block.inputs[i].name, "INV", 3) == 0 &&
            HasSource(block.inputs[i].source))
            return true;
    return false;
}

// Packs two model fields into one word, powerCutParam from the low byte and zero61 from the high
// byte: 5 and 1 give 0x0105.
uint16_t OutputInitParam(const SModeleSortie& pin)
{
    return static_cast<uint16_t>(pin.powerCutParam | (pin.zero61 << 8));
}

// The type fills the upper 32 bits and the value the lower 32, so two different pairs can't give
// the same key.
uint64_t DefaultKey(uint32_t dataType, uint32_t value)
{
    return (static_cast<uint64_t>(dataType) << 32) | value;
}

uint8_t ValueLength(uint32_t dataType)
{
    return ProgTypeIsBit(dataType) ? 1 : static_cast<uint8_t>(ProgTypeWordSize(dataType));
}
} // namespace

// The diagram, models, allocator and records are held by reference and must outlive the generator.
// Generate adds to the order, the block map and the shared defaults without emptying them, so one
// generator serves one run.
CCompilGenerator::CCompilGenerator(CCompilDiagram& diagram, CCompilModels& models,
                                   CCompilAllocator& allocator, std::vector<SCompilInstr>& records,
                                   const CCompilLadderBits* ladder)
    : m_diagram(diagram), m_models(models), m_allocator(allocator), m_ladder(ladder),
      m_records(records)
{
    m_records.clear();
}

bool CCompilGenerator::OwnParams(uint16_t type) const
{
    return m_ladder != nullptr ? HasOwnLadderParams(type) : HasOwnParams(type);
}

bool CCompilGenerator::Modifier(uint16_t type) const
{
    return m_ladder == nullptr && IsTimeProgramModifier(type);
}

int CCompilGenerator::Generate()
{
    // Blocks of rank 0 or less get no record. An input linked to one of them is left empty by
    // ResolveLinkedInput.
    for (SBlocDiagramme* block : m_diagram.Blocks())
        if (Rank(*block) > 0)
            m_order.push_back(block);
    if (m_order.empty())
        return COMPIL_ERR_RANG_GENERATION;
    // With room for one record per ordered block, the appends of the first pass don't move the
    // records already built.
    m_records.reserve(m_order.size());
    // From the highest rank down to 1, diagram order within a rank.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [](const SBlocDiagramme* a, const SBlocDiagramme* b)
                     { return Rank(*a) > Rank(*b); });
    m_diagram.ClearVisits();
    for (SBlocDiagramme* block : m_order)
        if (const int result = FirstPass(*block); result != COMPIL_OK)
            return result;
    // Index r pairs a block with its own record because FirstPass either appends exactly one
    // record or ends the run with an error.
    for (size_t r = 0; r < m_order.size(); ++r)
        if (const int result = SecondPass(*m_order[r], m_records[r]); result != COMPIL_OK)
            return result;
    return COMPIL_OK;
}

int CCompilGenerator::FirstPass(SBlocDiagramme& block)
{
    if (block.type > kTypeLastMacro)
        return COMPIL_ERR_MACRO;
    int found = COMPIL_OK;
    const SModeleLogique* model = m_models.Find(block.type, found);
    if (model == nullptr)
        return found;
    // Tested before the append, so the list can reach kProgInstructionsMax records but not pass
    // it.
    if (m_records.size() >= static_cast<size_t>(kProgInstructionsMax))
        return COMPIL_ERR_CAPACITE;
    // The size before the append is the index of the record about to be added, so this line must
    // stay ahead of emplace_back. The map keeps an index, which stays valid even if the vector
    // moves its storage.
    m_recordOf.emplace(&block, m_records.size());
    SCompilInstr& record = m_records.emplace_back();
    record.opcode = model->type;
    record.number = block.number;
    // The pin counts come from the model, not from the block. The block may lack a pin record that
    // the model has, which is why the allocation steps test the links for null before writing an
    // address back.
    record.inputCount = model->inputCount;
    record.outputCount = model->outputCount;
    record.setpointCount = model->setpointCount;
    record.variableCount = model->variableCount;
    // A ladder element's number holds its letter in the high byte, never a macro.
    record.macroFlag = m_ladder == nullptr && IsInMacro(block) ? 1 : 0;
    const bool ownParams = OwnParams(block.type) || Modifier(block.type);
    record.paramCount = ownParams ? block.paramCount : model->paramCount;
    // Every parameter starts out without an initial value. For a time-program modifier only the
    // first one is filled in later, so the others keep this state.
    SCompilOperande noValue;
    noValue.noInitialValue = 1;
    record.params.assign(record.paramCount, noValue);

    // A block that takes its parameter count from the diagram is not treated as reset by a chart,
    // whatever its pins are.
    const bool resetByChart = !ownParams && IsResetByChart(block);
    if (const int result = AllocateOutputs(*model, block, record, resetByChart);
        result != COMPIL_OK)
        return result;

    // The setpoint outputs and parameters aligned together on one page.
    std::vector<uint32_t> alignedTypes;
    if (ownParams)
        for (int i = 0; i < block.setpointCount; ++i)
            alignedTypes.push_back(block.setpoints[i].dataType);
    else
        for (int i = 0; i < record.setpointCount; ++i)
            alignedTypes.push_back(model->setpoints[i].dataType);
    // A modifier adds no parameter type here, because it borrows the time switch's storage and
    // allocates none of its own.
    if (OwnParams(block.type))
        for (int i = 0; i < block.paramCount; ++i)
            alignedTypes.push_back(block.params[i].dataType);
    else if (!Modifier(block.type))
        for (int i = 0; i < model->paramCount; ++i)
            alignedTypes.push_back(model->params[i].dataType);
    // The dispatcher's grid runs over many pages: it is not aligned.
    const bool aligned = m_ladder == nullptr || block.type != kTypeLadderDispatcher;
    // The alignment must come before the setpoint outputs and parameters are allocated, since it
    // prepares the place where they go together.
    if (aligned)
        if (const int result = m_allocator.AlignSetpoints(alignedTypes); result != COMPIL_OK)
            return result;
    if (const int result = AllocateSetpoints(*model, block, record); result != COMPIL_OK)
        return result;

    int result = COMPIL_OK;
    // Own parameters are tested first, then modifiers; all other blocks follow the parameter list
    // of their model.
    if (OwnParams(block.type))
        result = AllocateOwnParams(block, record);
    else if (Modifier(block.type))
        result = TakeTimeSwitchParam(*model, block, record);
    else
        result = AllocateModelParams(*model, block, record);
    if (result != COMPIL_OK)
        return result;
    if (const int variables = AllocateVariables(*model, block, record, resetByChart);
        variables != COMPIL_OK)
        return variables;
    // The mark is set last, so a block whose allocation failed part way is not marked as visited.
    SetVisited(block, true);
    return COMPIL_OK;
}

int CCompilGenerator::AllocateOutputs(const SModeleLogique& model, SBlocDiagramme& block,
                                      SCompilInstr& record, bool resetByChart)
{
    for (int i = 0; i < record.outputCount; ++i)
    {
        const SModeleSortie& pin = model.outputs[i];
        SCompilOperande& operand = record.outputs[i];
        // A reset by a chart overrides the marker of the model, so the output is not initialised
        // from it.
        const uint8_t initInput = resetByChart ? kNotInitialised : pin.marker;
        if (m_ladder != nullptr && ProgTypeIsBit(pin.dataType))
        {
            // The element's output bit heads its group.
            SLadderElementBits bits;
            if (const int result = m_ladder->Element(block.number, bits); result != COMPIL_OK)
                return result;
            // PlaceBit is not given these two fields, while AllocateOutput receives them as
            // arguments, so the ladder branch has to set them itself.
            operand.initParam = OutputInitParam(pin);
            operand.initInput = initInput;
            if (const int result =
                    m_allocator.PlaceBit(operand, pin.dataType, pin.initialValue, bits.base);
                result != COMPIL_OK)
                return result;
        }
        else if (const int result = m_allocator.AllocateOutput(
                     operand, pin.dataType, pin.initialValue, OutputInitParam(pin), initInput);
                 result != COMPIL_OK)
            return result;
        // Null when the block holds no record for this output; the operand is still allocated, as
        // the instruction needs it.
        if (SBlocLiens* links = OutputLinks(block, i))
            links->address = operand.reference;
    }
    return COMPIL_OK;
}

int CCompilGenerator::AllocateSetpoints(const SModeleLogique& model, SBlocDiagramme& block,
                                        SCompilInstr& record)
{
    for (int i = 0; i < record.setpointCount; ++i)
    {
        const SModeleConsigne& pin = model.setpoints[i];
        SBlocLiensConsigne* links = SetpointLinks(block, i);
        // The model alone decides whether there is an initial value, with -1 meaning none. The
        // block's programmed value only replaces the number: with a model value of 0 and 7
        // programmed, the allocator gets true and 7; with a model value of -1 it gets false and 7.
        const bool hasValue = pin.initialValue != -1;
        const int32_t value = links != nullptr ? links->programmed : pin.initialValue;
        if (const int result =
                m_allocator.AllocateSetpoint(record.setpoints[i], pin.dataType, hasValue, value);
            result != COMPIL_OK)
            return result;
        if (links != nullptr)
            links->address = record.setpoints[i].reference;
    }
    return COMPIL_OK;
}

int CCompilGenerator::AllocateModelParams(const SModeleLogique& model, SBlocDiagramme& block,
                                          SCompilInstr& record)
{
    for (int i = 0; i < record.paramCount; ++i)
    {
        const SModeleParam& pin = model.params[i];
        // The loop runs over the model's parameters, and the block may have fewer. The index test
        // avoids reading past the block's own count, and a parameter without a value record falls
        // back to the model's default.
        SBlocValeur* value = i < block.paramCount ? block.params[i].value : nullptr;
        const bool hasValue = pin.defaultValue != -1;
        const int32_t programmed = value != nullptr ? value->programmed : pin.defaultValue;
        if (const int result =
                m_allocator.AllocateSetpoint(record.params[i], pin.dataType, hasValue, programmed);
            result != COMPIL_OK)
            return result;
        if (value != nullptr)
            value->address = record.params[i].reference;
    }
    return COMPIL_OK;
}

int CCompilGenerator::AllocateOwnParams(SBlocDiagramme& block, SCompilInstr& record)
{
    for (int i = 0; i < record.paramCount; ++i)
    {
        SBlocValeur* value = block.params[i].value;
        // No model default applies here, so the block's own value decides: a missing value record
        // or a programmed -1 both mean no initial value, and 0 is passed instead. The loop bound
        // is the block's own count, copied into the record by FirstPass.
        const bool hasValue = value != nullptr && value->programmed != -1;
        if (const int result =
                m_allocator.AllocateSetpoint(record.params[i], block.params[i].dataType, hasValue,
                                             hasValue ? value->programmed : 0);
            result != COMPIL_OK)
            return result;
        if (value != nullptr)
            value->address = record.params[i].reference;
    }
    return COMPIL_OK;
}

int CCompilGenerator::AllocateVariables(const SModeleLogique& model, SBlocDiagramme& block,
                                        SCompilInstr& record, bool resetByChart)
{
    for (int i = 0; i < record.variableCount; ++i)
    {
        const SModeleVarInterne& pin = model.variables[i];
        SCompilOperande& operand = record.variables[i];
        // Only the low byte of memoryCode serves as the initialisation input, and a reset by a
        // chart replaces it as it does for the outputs.
        const uint8_t initInput =
            resetByChart ? kNotInitialised : static_cast<uint8_t>(pin.memoryCode & 0xFF);
        if (const int result = m_allocator.AllocateVariable(operand, pin.dataType, pin.initialValue,
                                                            pin.powerCutParam, initInput);
            result != COMPIL_OK)
            return result;
        block.variableAddresses[i] = operand.reference;
    }
    return COMPIL_OK;
}

int CCompilGenerator::TakeTimeSwitchParam(const SModeleLogique& model, SBlocDiagramme& block,
                                          SCompilInstr& record)
{
    // The modifier works on the parameters of the time switch whose second output feeds its
    // first input; that time switch must already be generated.
    const SBlocSource* source = InputSource(block, 0);
    // The test on the output pointer leaves out a source linked to a setpoint output, which can't
    // be the time switch output wanted here.
    const CCompilDiagram::SPinOwner* owner = HasSource(source) && source->output != nullptr
                                                 ? m_diagram.OutputOwner(source->output)
                                                 : nullptr;
    // Pin indexes start at 0, so index 1 is the second output.
    if (owner == nullptr || owner->block->type != kTypeTimeSwitch || owner->index != 1 ||
        model.inputCount == 0 || record.params.empty())
        return COMPIL_ERR_TIME_PROG;
    const auto generated = m_recordOf.find(owner->block);
    // Records are appended in generation order, so the time switch is found only if it has a
    // higher rank than the modifier, or the same rank and an earlier place in the diagram.
    if (generated == m_recordOf.end())
        return COMPIL_ERR_TIME_PROG;
    const SCompilInstr& timeSwitch = m_records[generated->second];
    if (timeSwitch.outputCount <= 1 || timeSwitch.params.empty() ||
        timeSwitch.outputs[1].dataType != model.inputs[0].dataType)
        return COMPIL_ERR_TIME_PROG;

    const SCompilOperande& first = timeSwitch.params[0];
    int result = COMPIL_OK;
    const uint32_t size = SetpointSize(first.dataType, result);
    if (result != COMPIL_OK)
        return COMPIL_ERR_TYPE_DONNEE;
    // No storage is allocated: the operand gets the time switch's own reference. If that parameter
    // lies at reference 40, the modifier's first parameter is also 40, and both instructions work
    // on the same data.
    SCompilOperande& operand = record.params[0];
    operand.dataType = first.dataType;
    operand.reference = first.reference;
    operand.area = kAreaSetpoints;
    operand.valueLength = static_cast<uint8_t>(size);
    operand.noInitialValue = first.noInitialValue;
    operand.value = first.noInitialValue != 0 ? 0 : TruncateValue(first.value, operand.valueLength);
    if (block.paramCount > 0 && block.params[0].value != nullptr)
        block.params[0].value->address = operand.reference;
    return COMPIL_OK;
}

int CCompilGenerator::SecondPass(SBlocDiagramme& block, SCompilInstr& record)
{
    int found = COMPIL_OK;
    const SModeleLogique* model = m_models.Find(block.type, found);
    if (model == nullptr)
        return found;
    // The subtraction gives the index only because the record is an element of m_records, as it is
    // when Generate calls this method. The index is what the table of shared defaults stores.
    const size_t recordIndex = static_cast<size_t>(&record - m_records.data());
    for (int i = 0; i < record.inputCount; ++i)
    {
        SBlocSource* source = InputSource(block, i);
        int result = COMPIL_OK;
        // The order of the cases matters: a link wins over an element's own bit, and only an input
        // with neither takes a shared default.
        if (HasSource(source))
            result = ResolveLinkedInput(*source, model->inputs[i].dataType, record.inputs[i]);
        else if (m_ladder != nullptr && IsLadderOwnInput(block, *model, i))
            result = ResolveLadderInput(block, *model, source, record.inputs[i], i);
        else
            result = ResolveUnlinkedInput(model->inputs[i], source, recordIndex, i);
        if (result != COMPIL_OK)
            return result;
    }
    return COMPIL_OK;
}

int CCompilGenerator::ResolveUnlinkedInput(const SModeleEntree& pin, SBlocSource* source,
                                           size_t recordIndex, int input)
{
    if (const int result = CheckPinType(pin.dataType); result != COMPIL_OK)
        return result;
    SCompilOperande& operand = m_records[recordIndex].inputs[input];
    // The default is cut to the length of its type before it enters the key, so defaults that
    // differ only in the bits cut off share one operand.
    const uint64_t key =
        DefaultKey(pin.dataType, TruncateValue(pin.defaultValue, ValueLength(pin.dataType)));
    // The first input with a given key allocates the operand and later ones copy it. Two unlinked
    // inputs of type 2 with default 1 both give the key 0x0000000200000001, so the second takes
    // the first one's reference and uses no new storage. Its initPending is cleared because the
    // shared operand is already represented by the first input.
    if (const auto shared = m_defaults.find(key); shared != m_defaults.end())
    {
        const SCompilOperande& first =
            m_records[shared->second.first].inputs[shared->second.second];
        operand.dataType = first.dataType;
        operand.valueLength = first.valueLength;
        operand.reference = first.reference;
        operand.area = first.area;
        operand.initPending = 0;
    }
    else
    {
        if (const int result = m_allocator.AllocateInput(operand, pin.dataType, pin.defaultValue);
            result != COMPIL_OK)
            return result;
        m_defaults.emplace(key, std::make_pair(recordIndex, input));
    }
    if (source != nullptr)
        source->moveKey = operand.reference;
    return COMPIL_OK;
}

bool CCompilGenerator::IsLadderOwnInput(const SBlocDiagramme& block, const SModeleLogique& model,
                                        int input)
{
    // The message's input 1 qualifies whatever its data type; other inputs qualify only if they
    // are of a bit type.
    return (block.type == kTypeLadderMessage && input == 1) ||
           IsElementBitType(model.inputs[input].dataType);
}

int CCompilGenerator::ResolveLadderInput(const SBlocDiagramme& block, const SModeleLogique& model,
                                         SBlocSource* source, SCompilOperande& operand, int input)
{
    const SModeleEntree& pin = model.inputs[input];
    uint16_t reference = 0; // the message's value input reads the constant bit 0
    if (block.type != kTypeLadderMessage || input != 1)
    {
        SLadderElementBits bits;
        if (const int result = m_ladder->Element(block.number, bits); result != COMPIL_OK)
            return result;
        // Only the bit inputs ahead of this one are counted, as other inputs take no place in the
        // group. With inputs bit, word, bit and an output bit at 10, input 2 finds one bit input
        // before it and gets 10 + 1 + 1 = 12. Linked bit inputs count too, so a link doesn't shift
        // the bits of the inputs after it.
        uint32_t before = 0;
        for (int i = 0; i < input; ++i)
            if (IsElementBitType(model.inputs[i].dataType))
                ++before;
        // An input bit past the element's group would be the next element's.
        if (before >= bits.inputCount)
            return COMPIL_ERR_DISPATCHEUR;
        reference = static_cast<uint16_t>(bits.base + 1 + before);
    }
    // The element's own bits: never shared with another input's default.
    if (const int result = m_allocator.PlaceBit(operand, pin.dataType, pin.defaultValue, reference);
        result != COMPIL_OK)
        return result;
    // The value fields are set after PlaceBit, and initPending stays 1 because this operand stands
    // for a bit of its own, not for a copy.
    operand.noInitialValue = 0;
    operand.value = TruncateValue(pin.defaultValue, 1);
    operand.initPending = 1;
    if (source != nullptr)
        source->moveKey = operand.reference;
    return COMPIL_OK;
}

int CCompilGenerator::ResolveLinkedInput(SBlocSource& source, uint32_t pinType,
                                         SCompilOperande& operand)
{
    // A source points either to an output or to a setpoint output; a null output pointer selects
    // the setpoint tables.
    const bool fromSetpoint = source.output == nullptr;
    const CCompilDiagram::SPinOwner* owner = fromSetpoint ? m_diagram.SetpointOwner(source.setpoint)
                                                          : m_diagram.OutputOwner(source.output);
    if (owner == nullptr)
        return COMPIL_ERR_PRECEDENT;
    const auto generated = m_recordOf.find(owner->block);
    if (generated == m_recordOf.end())
        return COMPIL_OK; // a source without rank: the operand stays empty, refused when written
    // Not const, because resolving the input also changes the source's operand below.
    SCompilInstr& sourceRecord = m_records[generated->second];
    if (owner->index >= (fromSetpoint ? sourceRecord.setpointCount : sourceRecord.outputCount))
        return COMPIL_ERR_PRECEDENT; // a pin the source's description does not have
    SCompilOperande& from =
        fromSetpoint ? sourceRecord.setpoints[owner->index] : sourceRecord.outputs[owner->index];
    // An input reading a setpoint keeps its own pin's type: a setpoint's type is that of the
    // setpoint area, and the initialisation check compares an input's type with a variable's.
    operand.dataType = fromSetpoint ? pinType : from.dataType;
    operand.valueLength = from.valueLength;
    operand.reference = fromSetpoint ? static_cast<uint16_t>(from.reference | kProgSetpointRefFlag)
                                     : from.reference;
    // Linking clears initPending on both sides, on the input just filled and on the output or
    // setpoint output it reads.
    operand.area = from.area;
    operand.initPending = 0;
    from.initPending = 0;
    // The key is the plain reference, without the setpoint flag that the operand carries.
    source.moveKey = from.reference;
    return COMPIL_OK;
}
