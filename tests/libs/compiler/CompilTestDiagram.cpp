/*
 * Makes block records and their pin records on the heap, keeps ownership in its own lists and
 * wires them together with raw pointers, as the diagram structure expects. Add and AddPins build a
 * block and pass it to Enter, which places it in the next free diagram slot; parameters, names and
 * links are then set through the returned reference. Blocks must exist before they are linked. All
 * references and pointers handed out end with this object, so it has to outlive each compile that
 * reads its diagram.
 */
#include "CompilTestDiagram.h"

#include <gtest/gtest.h>

#include <cstring>

// A null entry is enough for tests that use AddPins alone; Add reports a test failure without it.
CompilTestDiagram::CompilTestDiagram(ModLogLogicEntry logic)
    : m_logic(logic), m_diagram(std::make_unique<SDiagramme>())
{
}

CompilTestDiagram::~CompilTestDiagram() = default;

// Slots are filled in order of creation. Past the limit the test fails but goes on: the block is
// still owned, so the returned reference stays valid, though the diagram does not list it.
SBlocDiagramme& CompilTestDiagram::Enter(std::unique_ptr<SBlocDiagramme> block)
{
    SBlocDiagramme& entered = *block;
    const size_t index = m_blocks.size();
    EXPECT_LT(index, static_cast<size_t>(kDiagrammeMaxBlocks));
    if (index < static_cast<size_t>(kDiagrammeMaxBlocks))
        m_diagram->blocks[index] = &entered;
    m_blocks.push_back(std::move(block));
    return entered;
}

// Each record has its own allocation, so its address holds while the owning list grows. Pins and
// links keep such addresses.
SBlocSource* CompilTestDiagram::NewSource()
{
    return m_sources.emplace_back(std::make_unique<SBlocSource>()).get();
}

SBlocLiens* CompilTestDiagram::NewLinks()
{
    SBlocLiens* links = m_links.emplace_back(std::make_unique<SBlocLiens>()).get();
    links->forceState = kForceCreated;
    return links;
}

SBlocLiensConsigne* CompilTestDiagram::NewSetpoint(int32_t programmed)
{
    SBlocLiensConsigne* links =
        m_setpoints.emplace_back(std::make_unique<SBlocLiensConsigne>()).get();
    links->forceState = kForceCreated;
    links->programmed = programmed;
    return links;
}

SBlocValeur* CompilTestDiagram::NewValue(int32_t programmed)
{
    SBlocValeur* value = m_values.emplace_back(std::make_unique<SBlocValeur>()).get();
    value->state = kForceCreated;
    value->programmed = programmed;
    return value;
}

// The deque matters: adding at its end never moves existing strings, whereas a growing vector
// could move short ones and leave earlier name pointers dangling.
char* CompilTestDiagram::Text(const char* text)
{
    return m_texts.emplace_back(text).data();
}

SBlocDiagramme& CompilTestDiagram::Add(uint16_t type, uint16_t number)
{
    auto model = std::make_unique<SModeleLogique>();
    // The null test comes first, so a missing entry is never called. The model is read further
    // down only when this call succeeded.
    const bool known =
        m_logic != nullptr && m_logic(MODLOG_LIT_LOGIQUE, nullptr, &type, model.get()) == MODLOG_OK;
    // Does not stop the test: an unknown type still yields a block with its number and type, but
    // without described pins.
    EXPECT_TRUE(known) << "type " << type;
    auto block = std::make_unique<SBlocDiagramme>();
    block->number = number;
    block->type = type;
    if (known)
    {
        block->inputCount = model->inputCount;
        block->outputCount = model->outputCount;
        block->setpointCount = model->setpointCount;
        block->paramCount = model->paramCount;
        block->versionMajor = model->versionMajor;
        block->versionMinor = model->versionMinor;
        block->lockState = model->lockState;
        // Keeps a pin name only if it begins with "INV": "INV1" is copied, "IN1" becomes null. The
        // copy is needed because the model is released when Add returns.
        const auto inv = [this](const char* name)
        { return std::strncmp(name, "INV", 3) == 0 ? Text(name) : nullptr; };
        for (int i = 0; i < model->inputCount; ++i)
        {
            // The whole port is assigned first and its source record attached afterwards; the
            // other order would wipe the pointer.
            block->inputs[i] = {inv(model->inputs[i].name), model->inputs[i].dataType, 0, {}, {}};
            block->inputs[i].source = NewSource();
        }
        for (int i = 0; i < model->outputCount; ++i)
        {
            block->outputs[i] = {
                inv(model->outputs[i].name), model->outputs[i].dataType, 0, {}, {}};
            block->outputs[i].links = NewLinks();
        }
        for (int i = 0; i < model->setpointCount; ++i)
        {
            block->setpoints[i] = {nullptr,
                                   model->setpoints[i].dataType,
                                   static_cast<uint8_t>(model->setpoints[i].reserved),
                                   {},
                                   {}};
            // Starts at the model's initial value, which a test can overwrite through
            // `programmed`.
            block->setpoints[i].setpoint = NewSetpoint(model->setpoints[i].initialValue);
        }
        for (int i = 0; i < model->paramCount; ++i)
        {
            // Unlike inputs and outputs, parameters keep their name whatever it is.
            block->params[i] = {Text(model->params[i].name),
                                model->params[i].dataType,
                                static_cast<uint8_t>(model->params[i].reserved),
                                {},
                                {}};
            block->params[i].value = NewValue(model->params[i].defaultValue);
        }
    }
    return Enter(std::move(block));
}

// The counts grow with the pins, so pin order is list order. Setpoints start at 0, and no
// parameters or names are set.
SBlocDiagramme& CompilTestDiagram::AddPins(uint16_t type, uint16_t number,
                                           std::initializer_list<uint32_t> inputs,
                                           std::initializer_list<uint32_t> outputs,
                                           std::initializer_list<uint32_t> setpoints)
{
    auto block = std::make_unique<SBlocDiagramme>();
    block->number = number;
    block->type = type;
    for (const uint32_t dataType : inputs)
    {
        SBlocPort& port = block->inputs[block->inputCount++];
        port.dataType = dataType;
        port.source = NewSource();
    }
    for (const uint32_t dataType : outputs)
    {
        SBlocPort& port = block->outputs[block->outputCount++];
        port.dataType = dataType;
        port.links = NewLinks();
    }
    for (const uint32_t dataType : setpoints)
    {
        SBlocPort& port = block->setpoints[block->setpointCount++];
        port.dataType = dataType;
        port.setpoint = NewSetpoint(0);
    }
    return Enter(std::move(block));
}

void CompilTestDiagram::SetOwnParams(SBlocDiagramme& block, std::initializer_list<uint32_t> types,
                                     std::initializer_list<int32_t> values)
{
    SetOwnParamList(block, types, values);
}

void CompilTestDiagram::SetOwnParamList(SBlocDiagramme& block, const std::vector<uint32_t>& types,
                                        const std::vector<int32_t>& values)
{
    // On a length mismatch this returns at once, before the old list is touched; the loop below
    // relies on equal lengths when it advances `value`.
    ASSERT_EQ(types.size(), values.size());
    // Restarts the list from entry 0. Replaced value records stay owned by the diagram until it is
    // destroyed.
    block.paramCount = 0;
    auto value = values.begin();
    for (const uint32_t dataType : types)
    {
        SBlocPort& port = block.params[block.paramCount];
        // Names count from one: entry 0 is "P1".
        port.name = Text(("P" + std::to_string(block.paramCount + 1)).c_str());
        port.dataType = dataType;
        port.value = NewValue(*value++);
        ++block.paramCount;
    }
}

void CompilTestDiagram::SetName(SBlocDiagramme& block, bool input, int pin, const char* name)
{
    (input ? block.inputs : block.outputs)[pin].name = Text(name);
}

// Records the connection at both ends: the input's source points to the output's links, and those
// links list the source. One output may feed several inputs, up to kBlocMaxLinks. Both pins must
// already have their records, which Add and AddPins create.
void CompilTestDiagram::Link(SBlocDiagramme& from, int output, SBlocDiagramme& to, int input)
{
    SBlocLiens& links = *from.outputs[output].links;
    SBlocSource& source = *to.inputs[input].source;
    source.output = &links;
    ASSERT_LT(links.count, kBlocMaxLinks);
    links.links[links.count++] = &source;
}

// Works like Link, but the origin is a setpoint, so the input's `setpoint` pointer is set and
// `output` is left alone. Linking a constant's setpoint 0 to input 1 of a gain takes the
// setpoint's link count from 0 to 1.
void CompilTestDiagram::LinkSetpoint(SBlocDiagramme& from, int setpoint, SBlocDiagramme& to,
                                     int input)
{
    SBlocLiensConsigne& links = *from.setpoints[setpoint].setpoint;
    SBlocSource& source = *to.inputs[input].source;
    source.setpoint = &links;
    ASSERT_LT(links.count, kBlocMaxLinks);
    links.links[links.count++] = &source;
}
