/*
 * Indexes the pin records of a diagram by address, so that a link held by one pin can be traced to
 * the block and pin at its other end. The constructor fills the block list and the three owner
 * maps, and the lookups only read them. CheckRecords has to be called before any pass, because
 * blocks with invalid counts are listed but their pins are not indexed.
 */
#include "libs/compiler/CCompilDiagram.h"

#include "libs/compiler/CompilBlockFields.h"
#include "shared/CompilateurEntry.h"

#include <algorithm>

namespace
{
// The returned pointer stays usable as long as the diagram object, since the maps are filled only
// in its constructor.
const CCompilDiagram::SPinOwner*
Find(const std::unordered_map<const void*, CCompilDiagram::SPinOwner>& owners, const void* record)
{
    if (record == nullptr)
        return nullptr;
    const auto found = owners.find(record);
    return found == owners.end() ? nullptr : &found->second;
}
} // namespace

CCompilDiagram::CCompilDiagram(SDiagramme& diagram) : m_diagram(diagram)
{
    for (SBlocDiagramme* block : diagram.blocks)
    {
        // The first null entry ends the list; entries after it are not read.
        if (block == nullptr)
            break;
        m_blocks.push_back(block);
    }
    for (SBlocDiagramme* block : m_blocks)
    {
        if (!HasValidCounts(*block))
            continue; // refused by CheckRecords before any pass runs
        // If two pins share one record, emplace keeps the first as its owner.
        for (int i = 0; i < block->inputCount; ++i)
            if (block->inputs[i].source != nullptr)
                m_inputOwners.emplace(block->inputs[i].source, SPinOwner{block, i});
        for (int i = 0; i < block->outputCount; ++i)
            if (block->outputs[i].links != nullptr)
                m_outputOwners.emplace(block->outputs[i].links, SPinOwner{block, i});
        for (int i = 0; i < block->setpointCount; ++i)
            if (block->setpoints[i].setpoint != nullptr)
                m_setpointOwners.emplace(block->setpoints[i].setpoint, SPinOwner{block, i});
    }
}

int CCompilDiagram::CheckRecords() const
{
    for (const SBlocDiagramme* block : m_blocks)
        if (!HasValidCounts(*block))
            return COMPIL_ERR_CAPACITE;
    return COMPIL_OK;
}

const CCompilDiagram::SPinOwner* CCompilDiagram::InputOwner(const SBlocSource* source) const
{
    return Find(m_inputOwners, source);
}

const CCompilDiagram::SPinOwner* CCompilDiagram::OutputOwner(const SBlocLiens* links) const
{
    return Find(m_outputOwners, links);
}

const CCompilDiagram::SPinOwner*
CCompilDiagram::SetpointOwner(const SBlocLiensConsigne* links) const
{
    return Find(m_setpointOwners, links);
}

SBlocDiagramme* CCompilDiagram::SourceBlock(const SBlocSource* source) const
{
    if (source == nullptr)
        return nullptr;
    // The setpoint side is consulted only when no ordinary output is set. An input with neither
    // gives null, as does one whose link record belongs to no indexed pin.
    const SPinOwner* owner =
        source->output != nullptr ? OutputOwner(source->output) : SetpointOwner(source->setpoint);
    return owner != nullptr ? owner->block : nullptr;
}

// Clears the entry in the caller's diagram as well as in the list here. The owner maps are left
// alone, so a lookup can still return the removed block.
void CCompilDiagram::RemoveBlock(SBlocDiagramme* block)
{
    for (SBlocDiagramme*& entry : m_diagram.blocks)
        if (entry == block)
            entry = nullptr;
    m_blocks.erase(std::remove(m_blocks.begin(), m_blocks.end(), block), m_blocks.end());
}

void CCompilDiagram::ClearVisits()
{
    for (SBlocDiagramme* block : m_blocks)
        SetVisited(*block, false);
}
