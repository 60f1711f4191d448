#include "libs/decompiler/CDecompilateur.h"

#include "libs/compiler/ProgWalker.h"
#include "libs/decompiler/CDecompilOrder.h"
#include "libs/decompiler/CDecompilParams.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace
{
/// Types whose parameter list the image's entries give, not the description.
bool HasOwnParamList(uint16_t type)
{
    return type == 7 || type == 29 || type == 98 || type == 154 || type == 155 || type == 159;
}

/// An extension block keeps at most this many settings, read from the header.
constexpr int kMaxExtensionParams = 38;
/// The header's program option: 2 when the program is compiled with the extended order pass.
constexpr std::size_t kProgramOption = 199;
constexpr uint8_t kExtendedOrderOption = 2;
/// Header bytes before the settings of the first and of the second extension.
constexpr std::size_t kExtension1Settings = 269;
constexpr std::size_t kExtension2Settings = 319;

/// The header byte ranges [first, end) that come back from the image; the password, the seven
/// sizes and bytes 252 to 256 are left to the program.
constexpr std::pair<std::size_t, std::size_t> kCopiedHeader[] = {
    {0, 205}, {208, 216}, {230, 232}, {257, 357}};

uint8_t DescriptionByte(uint32_t reserved)
{
    return static_cast<uint8_t>(reserved & 0xFF);
}
} // namespace

CDecompilateur::CDecompilateur(const SDecompilArgs& args)
    : m_args(args), m_models(args.modLogModule), m_store(args.allocBlock, args.freeBlock)
{
}

int CDecompilateur::Run()
{
    switch (m_args.command)
    {
    case DECOMPIL_VERSION:
        if (m_args.version == nullptr)
            return DECOMPIL_ERR_COMMANDE;
        *m_args.version = kDecompilateurVersion;
        return DECOMPIL_OK;
    case DECOMPIL_RIEN:
        return DECOMPIL_OK;
    case DECOMPIL_PROGRAMME:
        try
        {
            return Decompile();
        }
        catch (const std::bad_alloc&)
        {
            // The records taken so far go back to the program's allocator with the store.
            return DECOMPIL_ERR_GRAPHE;
        }
    default:
        return DECOMPIL_ERR_COMMANDE;
    }
}

int CDecompilateur::Decompile()
{
    if (m_args.image == nullptr)
        return DECOMPIL_ERR_BINAIRE;
    if (m_args.diagram == nullptr || m_args.detail == nullptr || m_args.allocBlock == nullptr ||
        m_args.freeBlock == nullptr)
        return DECOMPIL_ERR_COMMANDE;
    *m_args.detail = 0;
    // Records already in the table would be lost under the rebuilt ones.
    for (const SBlocDiagramme* block : m_args.diagram->blocks)
        if (block != nullptr)
            return DECOMPIL_ERR_COMMANDE;
    if (!m_models.Bind())
        return DECOMPIL_ERR_MODELE_LOGIQUE;
    m_cyclic = std::span<const uint32_t>(m_args.image->cyclic);
    for (const auto step : {&CDecompilateur::IndexProgram, &CDecompilateur::BuildBlocks,
                            &CDecompilateur::LinkBlocks, &CDecompilateur::FillValues,
                            &CDecompilateur::ReadExtensions, &CDecompilateur::OrderBlocks})
        if (const int result = (this->*step)(); result != DECOMPIL_OK)
            return result;
    HandOver();
    return DECOMPIL_OK;
}

int CDecompilateur::IndexProgram()
{
    uint16_t missing = 0;
    const auto lookup = [&](uint16_t opcode)
    {
        const SModeleLogique* model = m_models.Find(opcode);
        if (model == nullptr)
            missing = opcode;
        return model;
    };
    bool tooMany = false;
    const ProgWalkResult walked = WalkProgram(
        m_cyclic, kProgBlockUsedMax, lookup,
        [&](const SProgInstruction& instruction)
        {
            if (m_blocks.size() == static_cast<std::size_t>(kProgInstructionsMax))
                tooMany = true;
            else
                m_blocks.push_back({nullptr, m_models.Find(instruction.opcode), instruction.first});
        });
    if (walked == ProgWalkResult::kUnknownOpcode)
    {
        *m_args.detail = missing;
        return DECOMPIL_ERR_MODELE_LOGIQUE;
    }
    if (walked == ProgWalkResult::kPastEnd || tooMany)
        return DECOMPIL_ERR_BINAIRE;
    return DECOMPIL_OK;
}

int CDecompilateur::BuildBlocks()
{
    for (SDecompilBlock& block : m_blocks)
    {
        const SModeleLogique& model = *block.model;
        SBlocDiagramme& record = *(block.record = m_store.New<SBlocDiagramme>());
        const uint16_t number = SlotReference(m_cyclic, block.first + 1);
        record.type = SlotReference(m_cyclic, block.first);
        // The record has no macro flag of its own: a block inside a macro is numbered
        // macro << 8 | index, which the number keeps once bit 15 is cleared.
        record.number = number & static_cast<uint16_t>(~kProgMacroBlockFlag);
        record.inputCount = model.inputCount;
        record.outputCount = model.outputCount;
        record.setpointCount = model.setpointCount;
        record.paramCount = model.paramCount;
        record.outputFlag = model.outputFlag;
        record.versionMajor = model.versionMajor;
        record.versionMinor = model.versionMinor;
        BuildPins(block);
    }
    return DECOMPIL_OK;
}

void CDecompilateur::BuildPins(SDecompilBlock& block)
{
    const SModeleLogique& model = *block.model;
    SBlocDiagramme& record = *block.record;
    for (int i = 0; i < model.inputCount; ++i)
    {
        SBlocPort& port = record.inputs[i];
        port.name = m_store.NewName("");
        port.dataType = model.inputs[i].dataType;
        port.descByte = DescriptionByte(model.inputs[i].reserved);
        port.source = m_store.New<SBlocSource>();
    }
    for (int i = 0; i < model.outputCount; ++i)
    {
        SBlocPort& port = record.outputs[i];
        port.name = m_store.NewName(("L" + std::to_string(m_nextOutputName++)).c_str());
        port.dataType = model.outputs[i].dataType;
        port.descByte = DescriptionByte(model.outputs[i].reserved);
        port.links = m_store.New<SBlocLiens>();
    }
    for (int i = 0; i < model.setpointCount; ++i)
    {
        SBlocPort& port = record.setpoints[i];
        port.name = m_store.NewName(("L" + std::to_string(m_nextOutputName++)).c_str());
        port.dataType = model.setpoints[i].dataType;
        port.descByte = DescriptionByte(model.setpoints[i].reserved);
        port.setpoint = m_store.New<SBlocLiensConsigne>();
        port.setpoint->programmed = model.setpoints[i].initialValue;
    }
    if (HasOwnParamList(record.type))
        return;
    for (int i = 0; i < model.paramCount; ++i)
    {
        SBlocPort& port = record.params[i];
        port.name = m_store.NewName(model.params[i].name);
        port.dataType = model.params[i].dataType;
        port.descByte = DescriptionByte(model.params[i].reserved);
        port.value = m_store.New<SBlocValeur>();
        port.value->programmed = model.params[i].defaultValue;
    }
}

int CDecompilateur::LinkBlocks()
{
    // Inputs by the reference their slot holds (bit 15 set: a setpoint output's).
    std::unordered_map<uint16_t, std::vector<std::pair<SBlocDiagramme*, int>>> inputs;
    for (const SDecompilBlock& block : m_blocks)
        for (int i = 0; i < block.record->inputCount; ++i)
            inputs[SlotReference(m_cyclic, block.InputSlot(i))].emplace_back(block.record, i);

    // Links every input of that reference and data type to one output or setpoint output.
    const auto link = [&](uint16_t reference, const SBlocPort& from, auto* links)
    {
        const auto fed = inputs.find(reference);
        if (fed == inputs.end())
            return DECOMPIL_OK;
        for (const auto& [record, i] : fed->second)
        {
            SBlocPort& input = record->inputs[i];
            if (input.dataType != from.dataType)
                continue;
            // An input fed twice, or a 65th link, is no diagram the program could draw.
            if (links->count >= kBlocMaxLinks || input.source->output != nullptr ||
                input.source->setpoint != nullptr)
                return DECOMPIL_ERR_GRAPHE;
            links->links[links->count++] = input.source;
            if constexpr (std::is_same_v<decltype(links), SBlocLiensConsigne*>)
                input.source->setpoint = links;
            else
                input.source->output = links;
            std::strncpy(input.name, from.name, CDecompilStore::kNameBytes - 1);
        }
        return DECOMPIL_OK;
    };
    for (const SDecompilBlock& block : m_blocks)
    {
        SBlocDiagramme& record = *block.record;
        for (int o = 0; o < record.outputCount; ++o)
            if (const int result = link(SlotReference(m_cyclic, block.OutputSlot(o)),
                                        record.outputs[o], record.outputs[o].links);
                result != DECOMPIL_OK)
                return result;
        for (int s = 0; s < record.setpointCount; ++s)
            if (const int result =
                    link(static_cast<uint16_t>(SlotReference(m_cyclic, block.SetpointSlot(s)) |
                                               kProgSetpointRefFlag),
                         record.setpoints[s], record.setpoints[s].setpoint);
                result != DECOMPIL_OK)
                return result;
    }
    return DECOMPIL_OK;
}

int CDecompilateur::FillValues()
{
    const SProgParamTable& table = m_args.image->params;
    if (table.count > kProgParamEntries)
        return DECOMPIL_ERR_GRAPHE;
    CDecompilParams values(table, m_store);
    for (const SDecompilBlock& block : m_blocks)
        if (const int result = values.Fill(block, m_cyclic); result != DECOMPIL_OK)
            return result;
    return values.AllConsumed() ? DECOMPIL_OK : DECOMPIL_ERR_GRAPHE;
}

int CDecompilateur::ReadExtensions()
{
    const auto* header = reinterpret_cast<const uint8_t*>(&m_args.image->header);
    for (SBlocDiagramme* block : m_args.diagram->extensionBlocks)
    {
        if (block == nullptr)
            break;
        const SModeleLogique* model = m_models.Find(block->type);
        if (model == nullptr)
        {
            *m_args.detail = block->type;
            return DECOMPIL_ERR_MODELE_LOGIQUE;
        }
        // The program's record must hold the value of every setting the description lists.
        if (model->paramCount > kMaxExtensionParams || model->paramCount == 0 ||
            !HasValidCounts(*block) || block->paramCount < model->paramCount)
            return DECOMPIL_ERR_GRAPHE;
        for (int i = 0; i < model->paramCount; ++i)
            if (block->params[i].value == nullptr)
                return DECOMPIL_ERR_GRAPHE;
        std::size_t settings = 0;
        switch (block->params[0].value->programmed)
        {
        case 0:
            return DECOMPIL_ERR_EXTENSION;
        case 2:
            settings = kExtension1Settings;
            break;
        case 3:
            settings = kExtension2Settings;
            break;
        default:
            return DECOMPIL_ERR_GRAPHE;
        }
        for (int i = 1; i < model->paramCount; ++i)
            m_extensionValues.emplace_back(block->params[i].value, header[settings + i]);
    }
    return DECOMPIL_OK;
}

int CDecompilateur::OrderBlocks()
{
    std::vector<SBlocDiagramme*> records;
    records.reserve(m_blocks.size());
    for (const SDecompilBlock& block : m_blocks)
        records.push_back(block.record);
    const auto* header = reinterpret_cast<const uint8_t*>(&m_args.image->header);
    m_table = CDecompilOrder(records, header[kProgramOption] == kExtendedOrderOption).TableOrder();
    return DECOMPIL_OK;
}

void CDecompilateur::HandOver()
{
    SDiagramme& diagram = *m_args.diagram;
    std::copy(m_table.begin(), m_table.end(), diagram.blocks);
    auto* to = reinterpret_cast<uint8_t*>(&diagram);
    const auto* from = reinterpret_cast<const uint8_t*>(&m_args.image->header);
    for (const auto& [first, end] : kCopiedHeader)
        std::memcpy(to + first, from + first, end - first);
    for (const auto& [value, setting] : m_extensionValues)
        *value = SBlocValeur{setting, 0, 0, 0, 0};
    m_store.HandOver();
}
