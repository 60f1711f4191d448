#pragma once

#include "shared/SDiagramme.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

/// The blocks of the diagram one compile works on, in diagram order, with the owner of every
/// pin record so that a link (a pointer to a pin record) leads back to its block. The list is
/// taken once from the diagram's table (up to its first null entry); the macro-pin pass removes
/// pseudo-blocks from both.
class CCompilDiagram
{
public:
    /// The block and the pin index that own a pin record.
    struct SPinOwner
    {
        SBlocDiagramme* block = nullptr;
        int index = 0;
    };

    explicit CCompilDiagram(SDiagramme& diagram);

    /// 0, or COMPIL_ERR_CAPACITE when a record's counts exceed its tables.
    int CheckRecords() const;

    SDiagramme& Diagram() { return m_diagram; }
    const std::vector<SBlocDiagramme*>& Blocks() const { return m_blocks; }
    bool IsEmpty() const { return m_blocks.empty(); }

    /// The owner of an input's source record, of an output's or of a setpoint output's list;
    /// null when no block of the diagram owns it.
    const SPinOwner* InputOwner(const SBlocSource* source) const;
    const SPinOwner* OutputOwner(const SBlocLiens* links) const;
    const SPinOwner* SetpointOwner(const SBlocLiensConsigne* links) const;
    /// The block owning the output or setpoint output an input is linked to; null when the
    /// input has no source or its source is not in the diagram.
    SBlocDiagramme* SourceBlock(const SBlocSource* source) const;

    /// Takes a block out of the diagram's table (its entry becomes null) and out of the list.
    void RemoveBlock(SBlocDiagramme* block);

    void ClearVisits();

private:
    SDiagramme& m_diagram;
    std::vector<SBlocDiagramme*> m_blocks;
    std::unordered_map<const void*, SPinOwner> m_inputOwners;
    std::unordered_map<const void*, SPinOwner> m_outputOwners;
    std::unordered_map<const void*, SPinOwner> m_setpointOwners;
};
