/*
 * Fills one library data record step by step: the constructor writes the identity and placeholder
 * names, the chained calls append pins, description entries and picture numbers, and Build works
 * out the operand length and hands the record over. All steps write into the single record the
 * builder owns. Each append uses its table's count as the next free index, so the order of calls
 * is the order in the record. An append to a full table is dropped without notice. Build must come
 * last, because it gives the record away.
 */
#include "blocklibs/framework/CMetierModelBuilder.h"

#include <cstring>

namespace
{
constexpr const char* kUnusedName = "NULL";
constexpr const char* kBlockNameKey = "1";
constexpr const char* kInterfaceName = "J9DC51";
constexpr uint8_t kOriginLibrary = 2;
constexpr uint8_t kLibraryMajor = 1;
constexpr uint32_t kBitOperand = 2;
constexpr uint32_t kValueOperand = 4;

// strncpy adds no end mark when the text fills the space it is given, so the last byte is set by
// hand: an 8-byte field keeps at most 7 characters. The text must not be null; SetKey covers that
// case.
template <size_t N> void SetName(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

/// The key, or "NULL" for none.
template <size_t N> void SetKey(char (&field)[N], const char* key)
{
    SetName(field, key != nullptr ? key : kUnusedName);
}

// Any type other than bit and token, even one unknown here, counts as a 4-byte operand.
uint32_t OperandWidth(uint32_t dataType)
{
    return dataType == kTypeBit || dataType == kTypeToken ? kBitOperand : kValueOperand;
}
} // namespace

CMetierModelBuilder::CMetierModelBuilder(const SMetierIdentity& identity)
    : m_data(std::make_unique<SMetierLibraryData>())
{
    SMetierLibraryData& data = *m_data;
    data.languageMarkers[0] = 1;
    SModeleLogique& model = data.model;
    SetName(model.name, kBlockNameKey);
    model.type = identity.number;
    // Every place of the table gets a name up front. Input later overwrites places from the start,
    // so the unused tail still reads "NULL"; outputs and setpoints work the same way.
    for (SModeleEntree& input : model.inputs)
        SetName(input.name, kUnusedName);
    for (SModeleSortie& output : model.outputs)
        SetName(output.name, kUnusedName);
    for (SModeleConsigne& setpoint : model.setpoints)
        SetName(setpoint.name, kUnusedName);
    model.origin = kOriginLibrary;
    model.versionMajor = kLibraryMajor;
    model.versionMinor = identity.minor;
    SetName(model.interfaceName, kInterfaceName);
    // Shown as bytes 0, 2, 1.
    model.libraryVersion[0] = identity.interfaceVersion.first;
    // The second and third numbers swap places here: version 1.2.3 is stored as bytes 1, 3, 2.
    model.libraryVersion[2] = identity.interfaceVersion.second;
    model.libraryVersion[1] = identity.interfaceVersion.third;
    model.lockState = 1;

    SFonctionMetier& function = data.function;
    function.key = static_cast<int16_t>(identity.number);
    function.versionMajor = kLibraryMajor;
    function.versionMinor = identity.minor;
    SetName(function.name, kInterfaceName);
    // Unlike the model's version bytes, these three fields take the numbers in their written
    // order.
    function.tripleX = identity.interfaceVersion.first;
    function.tripleY = identity.interfaceVersion.second;
    function.tripleZ = identity.interfaceVersion.third;
    function.zero39 = identity.slots;
    function.value = static_cast<int32_t>(identity.cost);

    // The block number now stands in the model, the function record and the parameter description,
    // and version 1.minor in the model, the function record and the slot. Taking them all from one
    // identity keeps the copies equal.
    data.parameterDescription.blockNumber = identity.number;
    data.ownPage = identity.ownPage;
    data.longSummary = identity.longSummary;
    data.slot.versionMajor = kLibraryMajor;
    data.slot.versionMinor = identity.minor;
}

CMetierModelBuilder& CMetierModelBuilder::Input(const char* key, uint32_t dataType,
                                                int32_t unconnectedValue)
{
    SModeleLogique& model = m_data->model;
    // A full table drops the pin but still returns the builder, so the chain goes on. Callers who
    // must know have to compare the count themselves.
    if (model.inputCount < kModelMaxInputs)
    {
        SModeleEntree& input = model.inputs[model.inputCount++];
        SetName(input.name, key);
        input.dataType = dataType;
        input.defaultValue = unconnectedValue;
    }
    return *this;
}

CMetierModelBuilder& CMetierModelBuilder::Output(const char* key, uint32_t dataType,
                                                 int32_t initialValue, uint8_t retention)
{
    SModeleLogique& model = m_data->model;
    if (model.outputCount < kModelMaxOutputs)
    {
        // Picking the place also raises the count: the first output goes to index 0 and leaves the
        // count at 1.
        SModeleSortie& output = model.outputs[model.outputCount++];
        SetName(output.name, key);
        output.dataType = dataType;
        output.initialValue = initialValue;
        output.powerCutParam = retention;
    }
    return *this;
}

CMetierModelBuilder& CMetierModelBuilder::Setpoint(const char* key, uint32_t dataType,
                                                   int32_t initialValue)
{
    SModeleLogique& model = m_data->model;
    if (model.setpointCount < kModelMaxSetpoints)
    {
        SModeleConsigne& setpoint = model.setpoints[model.setpointCount++];
        SetName(setpoint.name, key);
        setpoint.dataType = dataType;
        setpoint.initialValue = initialValue;
    }
    return *this;
}

CMetierModelBuilder& CMetierModelBuilder::Variable(const char* name, uint32_t dataType,
                                                   int32_t initialValue)
{
    SModeleLogique& model = m_data->model;
    // Variables count towards the operand length as pins do, so one dropped for lack of room adds
    // nothing to it either.
    if (model.variableCount < kModelMaxVariables)
    {
        SModeleVarInterne& variable = model.variables[model.variableCount++];
        SetName(variable.name, name);
        variable.dataType = dataType;
        variable.initialValue = initialValue;
    }
    return *this;
}

CMetierModelBuilder& CMetierModelBuilder::Parameter(const char* name, uint32_t dataType,
                                                    int32_t defaultValue)
{
    SModeleLogique& model = m_data->model;
    if (model.paramCount < kModelMaxParams)
    {
        // The call order fixes the parameter's number: the first call fills index 0, which is
        // parameter 1 for MetierParameter and for an output's retention.
        SModeleParam& parameter = model.params[model.paramCount++];
        SetName(parameter.name, name);
        parameter.dataType = dataType;
        parameter.defaultValue = defaultValue;
    }
    return *this;
}

CMetierModelBuilder& CMetierModelBuilder::Numeric(SMetierShown shown, const char* label,
                                                  int32_t minimum, int32_t maximum,
                                                  const char* unit, const char* comment)
{
    SDescParamMetier& description = m_data->parameterDescription;
    if (description.numericCount < kDescParamEntries)
    {
        SDescParamNum& entry = description.numerics[description.numericCount++];
        SetKey(entry.label, label);
        entry.used = 1;
        // Both numbers are copied as given. MetierParameter(3) stores 3 and 0, MetierSetpoint(3)
        // stores 0 and 3, so a 0 in `parameter` marks a setpoint entry.
        entry.parameter = shown.parameter;
        entry.setpoint = shown.setpoint;
        entry.minimum = minimum;
        entry.maximum = maximum;
        // The unit may be null, which is stored as the text "NULL" rather than as an empty field.
        SetKey(entry.unit, unit);
        SetKey(entry.comment, comment);
    }
    return *this;
}

CMetierModelBuilder& CMetierModelBuilder::Choice(SMetierShown shown, const char* label,
                                                 std::initializer_list<SMetierChoice> choices,
                                                 const char* comment)
{
    SDescParamMetier& description = m_data->parameterDescription;
    if (description.choiceCount < kDescParamEntries)
    {
        SDescParamChoix& entry = description.choices[description.choiceCount++];
        SetKey(entry.label, label);
        entry.used = 1;
        entry.parameter = shown.parameter;
        entry.setpoint = shown.setpoint;
        for (const SMetierChoice& choice : choices)
        {
            // Leaves only the inner loop: the choices stored so far stay, and the entry still gets
            // its comment below.
            if (entry.choiceCount == kDescParamMaxChoices)
                break;
            SDescParamChoixValeur& value = entry.choices[entry.choiceCount++];
            value.value = choice.value;
            SetKey(value.text, choice.key);
        }
        SetKey(entry.comment, comment);
    }
    return *this;
}

CMetierModelBuilder& CMetierModelBuilder::Picture(int index, uint32_t number)
{
    // An index outside the table is ignored. A second call for the same entry replaces its number,
    // so a single picture can be changed after Pictures has set it.
    if (index >= 0 && index < kMetierPictureCount)
        m_data->pictureNumbers[index] = number;
    return *this;
}

CMetierModelBuilder& CMetierModelBuilder::Pictures(uint32_t palette, uint32_t face)
{
    // A palette number of 0 leaves both sets without this icon, because CMetierPictures::Load
    // skips entries numbered 0.
    return Picture(0, palette)
        .Picture(kMetierPictureSetSize, palette)
        .Picture(kMetierFacePicture, face);
}

CMetierModelBuilder& CMetierModelBuilder::Markers(const uint8_t (&markers)[kMetierLanguageMarkers])
{
    // The parameter is a reference to an array, so sizeof gives the size of the whole table and
    // not of a pointer. The copy also replaces the 1 the constructor put in entry 0, so the caller
    // must supply that marker too.
    std::memcpy(m_data->languageMarkers, markers, sizeof markers);
    return *this;
}

std::unique_ptr<SMetierLibraryData> CMetierModelBuilder::Build()
{
    // Computed here and not during the appends, since only now are all pins known. It must precede
    // the move, which leaves m_data null; after that no other builder call may follow.
    m_data->slot.operandLength = static_cast<uint8_t>(MetierOperandLength(m_data->model));
    return std::move(m_data);
}

// Adds up the widths kind by kind. Two bit inputs, one 4-byte output and three parameters give 2 +
// 2 + 4 + 4 = 12.
uint32_t MetierOperandLength(const SModeleLogique& model)
{
    // The loops below index the tables by these counts, so counts beyond the tables must be
    // refused before any entry is read.
    if (!HasValidCounts(model))
        return 0;
    uint32_t length = 0;
    for (int i = 0; i < model.inputCount; ++i)
        length += OperandWidth(model.inputs[i].dataType);
    for (int i = 0; i < model.outputCount; ++i)
        length += OperandWidth(model.outputs[i].dataType);
    for (int i = 0; i < model.setpointCount; ++i)
        length += OperandWidth(model.setpoints[i].dataType);
    for (int i = 0; i < model.variableCount; ++i)
        length += OperandWidth(model.variables[i].dataType);
    // Parameters share one operand: one parameter or ten add the same 4 bytes.
    if (model.paramCount > 0)
        length += kValueOperand;
    return length;
}
