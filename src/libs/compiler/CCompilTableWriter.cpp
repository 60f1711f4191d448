/*
 * Turns a finished list of instruction records into the flat tables of the program image and,
 * separately, carries the diagram's settings into the image header. Write goes through the records
 * once per table, for the parameters, then the initialisation program, then the cyclic program,
 * and stops at the first error. Both programs are runs of slots appended through PutInit and
 * PutCyclic, which share a write position with their callers and refuse to pass the limit. The
 * slots behind the last instruction are not touched here; CCompilateur::Reset zeroes them
 * beforehand.
 */
#include "libs/compiler/CCompilTableWriter.h"

#include "libs/compiler/CompilBlockFields.h"
#include "libs/compiler/CompilInitChoice.h"
#include "shared/CompilateurEntry.h"

#include <cstring>

namespace
{
constexpr uint16_t kLadderInitDispatcher = 158; ///< LD_INIT_DISPATCHEUR
} // namespace

// Both arguments are kept as references, so the record list and the image must outlive the writer.
CCompilTableWriter::CCompilTableWriter(const std::vector<SCompilInstr>& records, SProgImage& image)
    : m_records(records), m_image(image)
{
}

// Static because it needs no records: CCompilateur also uses it alone, for a diagram with nothing
// to generate.
void CCompilTableWriter::CopyHeader(const SDiagramme& diagram, SProgImageHeader& header)
{
    // The diagram header has the image header's layout up to byte 357; the fields are copied
    // one by one at the same places.
    std::memcpy(header.text, diagram.text, sizeof header.text);
    std::memcpy(header.author, diagram.author, sizeof header.author);
    std::memcpy(header.title, diagram.title, sizeof header.title);
    header.versionMajor = diagram.versionMajor;
    header.versionMinor = diagram.versionMinor;
    std::memcpy(header.copied186, diagram.controllerReference, sizeof header.copied186);
    // The position in this list decides the byte each setting lands on. The static_assert catches
    // a missing or extra entry, but not two entries that have changed places.
    const uint8_t copied194[] = {
        diagram.controllerKey,   diagram.hardwareVersionA,  diagram.hardwareVersionB,
        diagram.secondVersionD,  diagram.secondVersionE,    diagram.programOption,
        diagram.programLanguage, diagram.modeSoftwareMajor, diagram.firmwareMajor,
        diagram.firmwareMinor,   diagram.frontPanelOptions};
    static_assert(sizeof copied194 == sizeof header.copied194);
    std::memcpy(header.copied194, copied194, sizeof header.copied194);
    header.password = diagram.programSetting206;
    header.usesCommModule = diagram.commModulePresent;
    header.copied209 = diagram.programSetting209;
    header.cycleFactor = diagram.cycleFactor;
    header.overrunAction = diagram.watchdogAction;
    header.copied213 = diagram.pwmFrequency;
    header.copied214 = diagram.inputFilter;
    header.dateFormat = diagram.dateFormat;
    header.copied230 = diagram.password;
    std::memcpy(header.copied252, diagram.programSettings252, sizeof diagram.programSettings252);
    // The first extension's key goes into element 5 of this array and the second's into a field of
    // its own after the loop, which is why the loop copies neither.
    header.copied252[5] = diagram.extensions[0].key;
    // Both extensions are packed alike: the hardware version starts the settings bytes, the
    // software version follows from byte 2, and the extra setting goes to byte 36 of the settings
    // block.
    for (int e = 0; e < 2; ++e)
    {
        const SDiagrammeExtension& from = diagram.extensions[e];
        uint8_t* id = e == 0 ? header.ext1Id : header.ext2Id;
        uint8_t* settingsBytes = e == 0 ? header.ext1SettingsBytes : header.ext2SettingsBytes;
        uint8_t* settings = e == 0 ? header.ext1Settings : header.ext2Settings;
        std::memcpy(id, from.reference, sizeof from.reference);
        std::memcpy(settingsBytes, from.hardwareVersion, sizeof from.hardwareVersion);
        std::memcpy(settingsBytes + 2, from.softwareVersion, sizeof from.softwareVersion);
        std::memcpy(settings, from.commSettings, sizeof from.commSettings);
        settings[36] = from.extraSettings;
    }
    header.copied307 = diagram.extensions[1].key;
}

int CCompilTableWriter::Write()
{
    if (const int result = WriteParams(); result != COMPIL_OK)
        return result;
    if (const int result = WriteInit(); result != COMPIL_OK)
        return result;
    return WriteCyclic();
}

// Each record contributes its setpoints first, then its parameters, in record order. The count is
// zeroed at the start and set only at the end, so a run that fails leaves a table that declares no
// entries.
int CCompilTableWriter::WriteParams()
{
    SProgParamTable& table = m_image.params;
    uint32_t count = 0;
    const auto put = [&](const SCompilOperande& operand)
    {
        // The test keeps the count below 0x7FFF: with 32765 entries stored one more is accepted,
        // with 32766 the next is refused. The final cast to 16 bits therefore loses nothing.
        if (count + 1 >= 0x7FFF)
            return COMPIL_ERR_CAPACITE;
        SProgParamEntry& entry = table.entries[count++];
        entry.dataType = operand.dataType;
        entry.reference = operand.reference;
        entry.value = operand.value;
        return COMPIL_OK;
    };
    table.count = 0;
    for (const SCompilInstr& record : m_records)
    {
        for (int i = 0; i < record.setpointCount; ++i)
            if (const int result = put(record.setpoints[i]); result != COMPIL_OK)
                return result;
        for (const SCompilOperande& param : record.params)
            if (const int result = put(param); result != COMPIL_OK)
                return result;
    }
    table.count = static_cast<uint16_t>(count);
    return COMPIL_OK;
}

// The position moves only when a slot is stored, so after a refusal m_initUsed still equals the
// number of slots written.
int CCompilTableWriter::PutInit(uint32_t value)
{
    if (m_initUsed >= static_cast<size_t>(kProgInitUsedMax))
        return COMPIL_ERR_CAPACITE;
    m_image.init[m_initUsed++] = value;
    return COMPIL_OK;
}

// Same contract as PutInit, with the cyclic program's own limit and position.
int CCompilTableWriter::PutCyclic(uint32_t value)
{
    if (m_cyclicUsed >= static_cast<size_t>(kProgBlockUsedMax))
        return COMPIL_ERR_CAPACITE;
    m_image.cyclic[m_cyclicUsed++] = value;
    return COMPIL_OK;
}

// Within a record the order is inputs, internal variables, outputs. Starting again from position 0
// makes the method callable without Write.
int CCompilTableWriter::WriteInit()
{
    m_initUsed = 0;
    for (const SCompilInstr& record : m_records)
    {
        if (record.opcode == kTypeLadderDispatcher)
        {
            // A dispatcher without parameters still gets its third slot, holding 0, so this
            // instruction is three slots long in either case.
            const uint16_t first = record.params.empty() ? 0 : record.params[0].reference;
            for (const uint32_t slot :
                 {uint32_t{kLadderInitDispatcher}, uint32_t{record.number}, uint32_t{first}})
                if (const int result = PutInit(slot); result != COMPIL_OK)
                    return result;
        }
        // Inputs are selected by their pending flag, whereas variables and outputs are selected by
        // initInput differing from kNotInitialised. For those, initInput 0 still means an
        // initialisation, just not one taken from an input.
        for (int i = 0; i < record.inputCount; ++i)
            if (record.inputs[i].initPending != 0)
                if (const int result = WriteInitInstruction(record, record.inputs[i],
                                                            CompilInitTarget::kInputDefault);
                    result != COMPIL_OK)
                    return result;
        for (int i = 0; i < record.variableCount; ++i)
            if (record.variables[i].initInput != kNotInitialised)
                if (const int result = WriteInitInstruction(record, record.variables[i],
                                                            CompilInitTarget::kInternal);
                    result != COMPIL_OK)
                    return result;
        for (int i = 0; i < record.outputCount; ++i)
            if (record.outputs[i].initInput != kNotInitialised)
                if (const int result =
                        WriteInitInstruction(record, record.outputs[i], CompilInitTarget::kOutput);
                    result != COMPIL_OK)
                    return result;
    }
    return COMPIL_OK;
}

// Appends one instruction, whose length depends on where the value comes from. The order is
// opcode, record number, input reference if any, operand reference, parameter reference if any,
// and the constant only when there is no input. With neither input nor parameter that makes four
// slots; a parameter or an input plus a parameter makes five.
int CCompilTableWriter::WriteInitInstruction(const SCompilInstr& record,
                                             const SCompilOperande& operand,
                                             CompilInitTarget target)
{
    const bool fromParam = operand.initParam != 0;
    const bool fromInput = operand.initInput != 0;
    uint16_t opcode = 0;
    // The opcode is chosen before the early return below, so an error from the choice is reported
    // even for an operand that would emit nothing.
    if (const int result = ChooseInitOpcode(target, operand.dataType, fromParam, fromInput, opcode);
        result != COMPIL_OK)
        return result;
    // Without a value of its own and without an input to take one from, the operand keeps
    // what the controller's start leaves: an instruction would need a constant it does not have.
    if (operand.noInitialValue != 0 && !fromInput)
        return COMPIL_OK;
    const SCompilOperande* param = nullptr;
    if (fromParam)
    {
        // initParam counts from 1, leaving 0 to mean no parameter: with three parameters, 3
        // selects params[2] and 4 is an error. This test and the input test below come before the
        // first PutInit, so a rejected operand adds no slots.
        if (operand.initParam > record.params.size() ||
            record.params[operand.initParam - 1].dataType != 1)
            return COMPIL_ERR_INSTRUCTION;
        param = &record.params[operand.initParam - 1];
    }
    const SCompilOperande* input = nullptr;
    if (fromInput)
    {
        // initInput is also counted from 1, and the input must have the operand's own data type,
        // since the opcode was chosen from that type alone.
        if (operand.initInput > record.inputCount ||
            record.inputs[operand.initInput - 1].dataType != operand.dataType)
            return COMPIL_ERR_INSTRUCTION;
        input = &record.inputs[operand.initInput - 1];
    }
    // Each step runs only while the previous ones succeeded, so the first refusal is what gets
    // returned. The instruction may then be cut short in the table; CCompilateur::Run wipes the
    // image in that case.
    int result = PutInit(opcode);
    if (result == COMPIL_OK)
        result = PutInit(record.number);
    if (result == COMPIL_OK && input != nullptr)
        result = PutInit(input->reference);
    if (result == COMPIL_OK)
        result = PutInit(operand.reference);
    if (result == COMPIL_OK && param != nullptr)
        result = PutInit(param->reference);
    if (result == COMPIL_OK && input == nullptr)
        result = PutInit(operand.value);
    return result;
}

// An instruction takes two slots plus one per input, output, setpoint and variable, and one more
// if the record has parameters. Two inputs, one output, one variable and three parameters give 2 +
// 2 + 1 + 1 + 1 = 7 slots.
int CCompilTableWriter::WriteCyclic()
{
    m_cyclicUsed = 0;
    for (const SCompilInstr& record : m_records)
    {
        // The macro mark is merged into the number's slot, so it costs no slot of its own. The
        // initialisation program writes the plain number.
        const uint16_t number = record.macroFlag != 0
                                    ? static_cast<uint16_t>(record.number | kProgMacroBlockFlag)
                                    : record.number;
        int result = PutCyclic(record.opcode);
        if (result == COMPIL_OK)
            result = PutCyclic(number);
        for (int i = 0; result == COMPIL_OK && i < record.inputCount; ++i)
            result = PutCyclic(record.inputs[i].reference);
        for (int i = 0; result == COMPIL_OK && i < record.outputCount; ++i)
            result = PutCyclic(record.outputs[i].reference);
        for (int i = 0; result == COMPIL_OK && i < record.setpointCount; ++i)
            result = PutCyclic(record.setpoints[i].reference);
        for (int i = 0; result == COMPIL_OK && i < record.variableCount; ++i)
            result = PutCyclic(record.variables[i].reference);
        // Only the first parameter is referenced here, however many there are; the full list is in
        // the parameter table.
        if (result == COMPIL_OK && !record.params.empty())
            result = PutCyclic(record.params[0].reference);
        if (result != COMPIL_OK)
            return result;
    }
    return COMPIL_OK;
}
