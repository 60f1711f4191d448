/*
 * Measures a compiled program against the limits of its controller and writes the findings to a
 * report. Check walks both program images to add up instruction bytes, compares these and the
 * compiler's counters with the area limits, and counts the library slots of the user block types.
 * When the controller names a performance table, it also estimates the cost of a cycle.
 * ResourceStatus turns each usage into a status from 1 to 4, of which 1 and 2 pass. Descriptions
 * and performance figures come through CCompilModels, whose performance entry must be bound
 * beforehand for the last two steps.
 */
#include "libs/compiler/CCompilResources.h"

#include "libs/compiler/CompilBlockFields.h"
#include "libs/compiler/ProgWalker.h"
#include "shared/CompilateurEntry.h"
#include "shared/ModLogEntries.h"

#include <algorithm>
#include <limits>

namespace
{
/// More distinct user block types than a program may hold.
constexpr size_t kUserTypesMax = 99;
/// Cost of a ladder element that no rung reads or drives.
constexpr uint64_t kInactiveElementCost = 20;
/// Cells of a rung: five contact columns, then the coil column.
constexpr size_t kRungCells = 6;
constexpr size_t kCoilColumn = 5;
/// The code part of a cell: the element bit it reads or drives.
constexpr uint32_t kCellCodeMask = 0x03FF;

/// Controller bytes of one operand of an area (the low byte of the area's element size).
uint32_t OperandBytes(const SAreaSize& area)
{
    return static_cast<uint32_t>(area.elementSize) & 0xFF;
}

uint32_t Limit(const SAreaSize& area)
{
    return static_cast<uint32_t>(area.count);
}

// Caps a total instead of cutting off its high bits, which could make an oversized program look
// small.
uint32_t Saturate32(uint64_t value)
{
    return value > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                        : static_cast<uint32_t>(value);
}

// The stored size fields are 16 bits wide: 70000 is kept as 65535, not as the 4464 that a plain
// cast would give.
uint16_t Saturate16(uint32_t value)
{
    return value > 0xFFFF ? 0xFFFF : static_cast<uint16_t>(value);
}

// Any other value fails, 0 included. Check leaves a status alone when its limit is 0, so the value
// the caller put in the report then decides.
bool Fits(uint32_t status)
{
    return status == 1 || status == 2;
}

/// The status of a pair of areas: the first one's when it is over its limit or the second one
/// is within its own, else the second one's.
uint32_t PairStatus(uint32_t firstUsed, uint32_t firstLimit, uint32_t secondUsed,
                    uint32_t secondLimit)
{
    // With the first area at 50 of 100 and the second at 120 of 100 the result is the second's 4,
    // so a first area that fits does not hide an overflow. When both fit, the first one's status
    // stands even if the second is fuller.
    if (firstUsed > firstLimit || secondUsed <= secondLimit)
        return ResourceStatus(firstUsed, firstLimit);
    return ResourceStatus(secondUsed, secondLimit);
}

// Reads 0 past the end, so a short parameter list looks like empty cells instead of being read out
// of range.
uint32_t ParamValue(const SCompilInstr& record, size_t index)
{
    return index < record.params.size() ? record.params[index].value : 0;
}

/// Rungs of a dispatcher's grid, as many as its parameters hold.
size_t RungCount(const SCompilInstr& dispatcher)
{
    // The low byte of parameter 0 declares the rungs and the grid starts at parameter 2. With 20
    // parameters the list holds (20 - 2) / 6 = 3 rungs, so a declared 5 is cut to 3.
    const size_t declared = ParamValue(dispatcher, 0) & 0xFF;
    const size_t held =
        dispatcher.params.size() >= 2 ? (dispatcher.params.size() - 2) / kRungCells : 0;
    return std::min(declared, held);
}

uint32_t Cell(const SCompilInstr& dispatcher, size_t rung, size_t column)
{
    // Row by row, six cells to a rung: rung 1, column 5 is parameter 2 + 6 + 5 = 13.
    return ParamValue(dispatcher, 2 + kRungCells * rung + column);
}

// A rung counts once at its first non-zero cell; the break leaves only the column loop.
size_t NonEmptyRungs(const SCompilInstr& dispatcher)
{
    size_t count = 0;
    for (size_t rung = 0; rung < RungCount(dispatcher); ++rung)
        for (size_t column = 0; column < kRungCells; ++column)
            if (Cell(dispatcher, rung, column) != 0)
            {
                ++count;
                break;
            }
    return count;
}

/// An element is active when its bit output is read by a contact or one of its input bits is
/// driven by a coil of the grid; an element without such an output always is.
bool IsActiveElement(const SCompilInstr& record, const SCompilInstr* dispatcher)
{
    const SCompilOperande* output = nullptr;
    // Only the first output of type 2 matters; the loop ends as soon as it is found.
    for (int i = 0; i < record.outputCount && output == nullptr; ++i)
        if (record.outputs[i].dataType == 2)
            output = &record.outputs[i];
    if (output == nullptr)
        return true;
    // With no grid, nothing can read the output or drive the inputs, so the element is inactive.
    if (dispatcher == nullptr)
        return false;
    const uint32_t reference = output->reference;
    // Counts the bit and token inputs, which fixes how many references after the output a coil may
    // match below.
    uint32_t inputBits = 0;
    for (int i = 0; i < record.inputCount; ++i)
        if (record.inputs[i].dataType == 2 || record.inputs[i].dataType == kDataTypeToken)
            ++inputBits;
    for (size_t rung = 0; rung < RungCount(*dispatcher); ++rung)
    {
        // Both sides are masked, so the bits of a contact cell outside the element code do not
        // affect the match.
        for (size_t column = 0; column < kCoilColumn; ++column)
            if ((Cell(*dispatcher, rung, column) & kCellCodeMask) == (reference & kCellCodeMask))
                return true;
        // The element's bit inputs are taken to follow its output: with output 100 and two bit
        // inputs, a coil code of 101 or 102 makes it active.
        const uint32_t coil = Cell(*dispatcher, rung, kCoilColumn) & kCellCodeMask;
        for (uint32_t i = 0; i < inputBits; ++i)
            if (coil == reference + 1 + i)
                return true;
    }
    return false;
}
} // namespace

// Gives 1 for room to spare, 2 for close to or at the limit, 3 for slightly over and 4 for far
// over. For a limit of 100, 90 used gives a ratio of 10 and status 1, while 91 gives 12 and status
// 2; 111 gives 10 and status 3, while 112 gives 9 and status 4. With a limit of 0, no use gives 2
// and any use gives 4.
uint32_t ResourceStatus(uint32_t used, uint32_t limit)
{
    // Must come first: past this point the gap is at least 1, so the division below is defined.
    if (used == limit)
        return 2;
    const uint64_t gap = used < limit ? limit - used : used - limit;
    // The sum is made in 64 bits because a limit plus a gap can exceed 32.
    const uint64_t ratio = (uint64_t{limit} + gap - 1) / gap; // rounded up
    if (used < limit)
        return ratio > 10 ? 2 : 1;
    return ratio < 10 ? 4 : 3;
}

CCompilResources::CCompilResources(const SModeleControleur& controller,
                                   std::span<const SModeleExtension* const> extensions,
                                   CCompilModels& models, bool ladder)
    : m_controller(controller), m_extensions(extensions), m_models(models), m_ladder(ladder)
{
}

// Adds the controller's bytes per operand to a base of 3. With 1-byte bit operands and 2-byte word
// operands, two bit inputs and one word output make 3 + 2 + 2 = 7. The slots serve only to tell
// setpoint inputs from word inputs, so they must hold the instruction's inputs from first + 2
// onwards.
int CCompilResources::InstructionSize(const SModeleLogique& model, std::span<const uint32_t> slots,
                                      size_t first, uint32_t& size) const
{
    const uint32_t bit = OperandBytes(m_controller.bitOutputs);
    const uint32_t word = OperandBytes(m_controller.byteOutputs);
    const uint32_t setpoint = OperandBytes(m_controller.parameters);
    const uint32_t internalBit = OperandBytes(m_controller.bitVariables);
    const uint32_t internalWord = OperandBytes(m_controller.byteVariables);
    size = 3;
    for (int i = 0; i < model.inputCount; ++i)
    {
        const uint32_t reference = slots[first + 2 + static_cast<size_t>(i)];
        // The type decides first; the setpoint flag in the reference is looked at only for inputs
        // that are not bits.
        if (ProgTypeIsBit(model.inputs[i].dataType))
            size += bit;
        else
            size += (reference & kProgSetpointRefFlag) != 0 ? setpoint : word;
    }
    for (int i = 0; i < model.outputCount; ++i)
        size += ProgTypeIsBit(model.outputs[i].dataType) ? bit : word;
    size += setpoint * model.setpointCount;
    for (int i = 0; i < model.variableCount; ++i)
        size += ProgTypeIsBit(model.variables[i].dataType) ? internalBit : internalWord;
    // The parameters add one setpoint operand in all, whatever their number.
    if (model.paramCount != 0)
        size += setpoint;
    if (model.constantInit != 0)
    {
        // The constant takes the bytes of the value it sets: that of the single output, else
        // of the single internal variable.
        uint32_t valueType = 0;
        if (model.outputCount == 1)
            valueType = model.outputs[0].dataType;
        else if (model.variableCount == 1)
            valueType = model.variables[0].dataType;
        const uint32_t bytes = ProgTypeIsBit(valueType) ? 1 : ProgTypeWordSize(valueType);
        // A constant whose target has no known size cannot be counted, so the model is refused
        // rather than measured short.
        if (bytes == 0)
            return COMPIL_ERR_MODELE_LOGIQUE;
        size += bytes;
    }
    return COMPIL_OK;
}

// Sums the instruction sizes and one closing byte: instructions of 7 and 9 bytes give 17. On
// failure `size` stays 0, because it is set only at the very end.
int CCompilResources::ProgramSize(std::span<const uint32_t> slots, size_t usable, uint32_t& size)
{
    size = 0;
    int result = COMPIL_OK;
    uint64_t total = 1; // the end of the program
    const ProgWalkResult walked = WalkProgram(
        slots, usable,
        [this](uint16_t opcode)
        {
            int found = COMPIL_OK;
            return m_models.Find(opcode, found);
        },
        [&](const SProgInstruction& instruction)
        {
            // The walk goes on after a failed instruction, so this keeps the first error from
            // being overwritten by a later success.
            if (result != COMPIL_OK)
                return;
            int found = COMPIL_OK;
            const SModeleLogique* model = m_models.Find(instruction.opcode, found);
            uint32_t bytes = 0;
            result = model != nullptr ? InstructionSize(*model, slots, instruction.first, bytes)
                                      : COMPIL_ERR_MODELE_LOGIQUE;
            total += bytes;
        });
    if (result != COMPIL_OK)
        return result;
    // A size counted in slots would be compared with a limit in bytes: an opcode the library
    // does not describe fails the count instead.
    if (walked == ProgWalkResult::kUnknownOpcode)
        return COMPIL_ERR_MODELE_LOGIQUE;
    if (walked == ProgWalkResult::kPastEnd)
        return COMPIL_ERR_CAPACITE;
    size = Saturate32(total);
    return COMPIL_OK;
}

// Each type is read from the library once and then served from m_perf. A failed read gives null
// and is not stored, so the next request asks the library again.
const SModelePerfEntry* CCompilResources::PerfEntry(uint16_t type)
{
    if (const auto found = m_perf.find(type); found != m_perf.end())
        return &found->second;
    const ModLogPerfEntry entry = m_models.PerfEntry();
    if (entry == nullptr)
        return nullptr;
    const auto key = static_cast<int16_t>(type);
    const uint8_t table = m_controller.perfTableNumber;
    SModelePerfEntry read{};
    if (entry(MODLOG_LIT_PERF, nullptr, &key, &table, nullptr, nullptr, &read) != MODLOG_OK)
        return nullptr;
    return &m_perf.emplace(type, read).first->second;
}

// A type takes its library slots once, however many blocks use it. With no user types and a
// capacity of 0, usage equals the limit and the status is 2, which still passes.
int CCompilResources::CheckUserTypes(const std::vector<SCompilInstr>& records,
                                     SCompilRapport& report)
{
    std::vector<uint16_t> types;
    for (const SCompilInstr& record : records)
        if (record.opcode > kLastBuiltinType &&
            std::find(types.begin(), types.end(), record.opcode) == types.end())
        {
            // Only a type not yet listed gets here, so the hundredth distinct one is refused while
            // repeats never are.
            if (types.size() == kUserTypesMax)
                return COMPIL_ERR_CAPACITE;
            types.push_back(record.opcode);
        }
    uint32_t slots = 0;
    for (const uint16_t type : types)
    {
        const SModelePerfEntry* entry = PerfEntry(type);
        if (entry == nullptr)
            return COMPIL_ERR_MODELE_LOGIQUE;
        slots += entry->zero39; // library slots the type takes
    }
    report.userTypeSlots = slots;
    report.userTypeCapacity = m_controller.librarySlotCount;
    report.userTypeStatus = ResourceStatus(slots, report.userTypeCapacity);
    return COMPIL_OK;
}

// Returns false when the cost cannot be worked out, which leaves the whole cycle unevaluated.
bool CCompilResources::BlockCost(const SCompilInstr& record, const SCompilInstr* dispatcher,
                                 uint32_t entryCost, uint64_t& cost) const
{
    if (m_ladder)
    {
        // A dispatcher pays its entry cost per non-empty rung, so an empty grid costs nothing;
        // another element pays it in full when active, and a small flat cost otherwise.
        if (record.opcode == kTypeLadderDispatcher)
            cost = uint64_t{entryCost} * NonEmptyRungs(record);
        else
            cost = IsActiveElement(record, dispatcher) ? entryCost : kInactiveElementCost;
        return true;
    }
    if (record.opcode != kTypeTimeSwitch)
    {
        cost = entryCost;
        return true;
    }
    // Each event and each date is tested every cycle. The date count lies after the events:
    // a parameter list too short to hold it leaves the cycle not evaluated.
    if (record.params.size() < 2)
        return false;
    const uint64_t events = record.params[1].value;
    // Six parameters per event follow the first two: 3 events put the date count at index 20, and
    // 4 dates there make the cost 7 times the entry cost. The 64-bit event count keeps this
    // product from wrapping before the range test.
    const uint64_t datesAt = 2 + 6 * events;
    if (datesAt >= record.params.size())
        return false;
    cost = uint64_t{entryCost} * (events + record.params[datesAt].value);
    return true;
}

// One block without a performance entry, or with a value of 0, fails the sum: a partial total
// would make the program look faster than it is. `cost` then holds that partial total, which
// CheckCycle discards.
bool CCompilResources::CycleCost(const std::vector<SCompilInstr>& records, uint64_t& cost)
{
    cost = 0;
    // The rungs an element is looked for in are those of the last dispatcher met; before the
    // first one, those of the first dispatcher of the program.
    const SCompilInstr* dispatcher = nullptr;
    for (const SCompilInstr& record : records)
        if (record.opcode == kTypeLadderDispatcher)
        {
            dispatcher = &record;
            break;
        }
    for (const SCompilInstr& record : records)
    {
        // Switched before the cost is taken, so the elements after a dispatcher are looked for in
        // its own grid.
        if (record.opcode == kTypeLadderDispatcher)
            dispatcher = &record;
        const SModelePerfEntry* entry = PerfEntry(record.opcode);
        if (entry == nullptr || entry->value == 0)
            return false;
        uint64_t blockCost = 0;
        if (!BlockCost(record, dispatcher, static_cast<uint32_t>(entry->value), blockCost))
            return false;
        cost += blockCost;
    }
    return true;
}

// Reports a cost of 0 when the cycle was not evaluated, and in that case leaves cycleStatus as the
// caller set it; so does a controller whose unavailableCycle is 0.
void CCompilResources::CheckCycle(const std::vector<SCompilInstr>& records, uint16_t cycleFactor,
                                  SCompilRapport& report)
{
    uint64_t cost = 0;
    const bool evaluated = CycleCost(records, cost);
    report.cycleCost = evaluated ? Saturate32(cost) : 0;
    if (m_controller.unavailableCycle != 0)
    {
        // Signed 64-bit, so that deductions larger than the cycle give a negative value, reported
        // as 0, instead of wrapping. A factor of 2 on a 10 ms base gives 20000; less 500 for the
        // controller and 300 for an extension, 19200 remain.
        int64_t available =
            int64_t{cycleFactor} * m_controller.baseCycleMs * 1000 - m_controller.unavailableCycle;
        for (const SModeleExtension* extension : m_extensions)
            if (extension != nullptr)
                available -= extension->unavailableCycle;
        report.cycleAvailable = available < 0 ? 0 : Saturate32(static_cast<uint64_t>(available));
        if (evaluated)
            report.cycleStatus = ResourceStatus(report.cycleCost, report.cycleAvailable);
    }
    if (m_controller.baseCycleMs != 0)
        report.baseCycleMs = static_cast<uint32_t>(m_controller.baseCycleMs);
}

// Both program sizes are worked out before the report is touched, so an error there leaves it
// unchanged. A later failure of the user types returns with the area figures already filled in.
int CCompilResources::Check(const std::vector<SCompilInstr>& records,
                            const SCompilCounters& counters, SDiagramme& diagram, SProgImage& image,
                            SCompilRapport& report)
{
    uint32_t cyclicSize = 0;
    uint32_t initSize = 0;
    if (const int result = ProgramSize(image.cyclic, kProgBlockUsedMax, cyclicSize);
        result != COMPIL_OK)
        return result;
    if (const int result = ProgramSize(image.init, kProgInitUsedMax, initSize); result != COMPIL_OK)
        return result;

    report.setpointBytes = counters.setpointBytes;
    report.setpointLimit = Limit(m_controller.parameters);
    if (report.setpointLimit != 0)
        report.setpointStatus = ResourceStatus(report.setpointBytes, report.setpointLimit);

    // Bits and words each pair an output area with an internal one under a single status, set only
    // when both limits are non-zero.
    report.outputBits = counters.outputBits;
    report.outputBitLimit = Limit(m_controller.bitOutputs);
    report.internalBits = counters.internalBits;
    report.internalBitLimit = Limit(m_controller.bitVariables);
    if (report.outputBitLimit != 0 && report.internalBitLimit != 0)
        report.bitStatus = PairStatus(report.outputBits, report.outputBitLimit, report.internalBits,
                                      report.internalBitLimit);

    report.outputWordBytes = counters.outputBytes;
    report.outputWordLimit = Limit(m_controller.byteOutputs);
    report.internalWordBytes = counters.internalBytes;
    report.internalWordLimit = Limit(m_controller.byteVariables);
    if (report.outputWordLimit != 0 && report.internalWordLimit != 0)
        report.wordStatus = PairStatus(report.outputWordBytes, report.outputWordLimit,
                                       report.internalWordBytes, report.internalWordLimit);

    report.cyclicSize = cyclicSize;
    report.cyclicLimit = static_cast<uint32_t>(m_controller.programSize);
    report.initSize = initSize;
    report.initLimit = static_cast<uint32_t>(m_controller.initProgramSize);
    if (report.cyclicLimit != 0 && report.initLimit != 0)
        report.programStatus =
            PairStatus(report.cyclicSize, report.cyclicLimit, report.initSize, report.initLimit);

    if (const int result = CheckUserTypes(records, report); result != COMPIL_OK)
        return result;
    // Done for ladder programs as well: the figures are reported even though they do not decide
    // the result.
    if (m_controller.perfTableNumber != 0)
        CheckCycle(records, diagram.cycleFactor, report);

    const bool resourcesFit = Fits(report.setpointStatus) && Fits(report.bitStatus) &&
                              Fits(report.wordStatus) && Fits(report.programStatus) &&
                              Fits(report.userTypeStatus);
    // The sizes reach the diagram and the image header only when the five resources fit. They are
    // written before the cycle is judged, so an FBD program refused for its cycle time alone still
    // carries them.
    if (resourcesFit)
    {
        // The order is fixed: the header fields below are filled from the same indexes, so a
        // change here must be made there too.
        const uint16_t sizes[7] = {Saturate16(cyclicSize), Saturate16(initSize),
                                   counters.setpointBytes, counters.outputBits,
                                   counters.outputBytes,   counters.internalBits,
                                   counters.internalBytes};
        std::copy(std::begin(sizes), std::end(sizes), diagram.programSizes);
        SProgImageHeader& header = image.header;
        header.cyclicSize = sizes[0];
        header.initSize = sizes[1];
        header.setpointBytes = sizes[2];
        header.outputBits = sizes[3];
        header.outputWordBytes = sizes[4];
        header.internalBits = sizes[5];
        header.internalWordBytes = sizes[6];
    }
    // The cycle time decides only for FBD: a ladder program's cost is an estimate the caller
    // shows, not a refusal.
    const bool cycleFits = m_ladder || Fits(report.cycleStatus);
    return resourcesFit && cycleFits ? COMPIL_OK : COMPIL_ERR_PERFORMANCES;
}
