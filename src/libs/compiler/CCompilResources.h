#pragma once

#include "libs/compiler/CCompilAllocator.h"
#include "libs/compiler/CCompilModels.h"
#include "libs/compiler/SCompilInstr.h"
#include "shared/SCompilRapport.h"
#include "shared/SDiagramme.h"
#include "shared/SModeleControleur.h"
#include "shared/SModeleExtension.h"
#include "shared/SModelePerf.h"
#include "shared/SProgImage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

/// Status of a used amount against its limit: 1 within it, 2 at it or within about 10 % below,
/// 3 over it by up to about 10 %, 4 over it by more.
uint32_t ResourceStatus(uint32_t used, uint32_t limit);

/// The check of a generated program against what the project's controller offers: program
/// memory in controller bytes, operand areas, library slots for the user block types, and the
/// cost of one program cycle against the cycle time the program is given. It fills the report
/// and, when everything fits, writes the seven program sizes into the headers of the diagram
/// and of the image.
class CCompilResources
{
public:
    /// `extensions`: the project's three extension models, null where there is none.
    CCompilResources(const SModeleControleur& controller,
                     std::span<const SModeleExtension* const> extensions, CCompilModels& models,
                     bool ladder);

    /// Runs the check on the generated records and the tables written from them. 0, 90 when a
    /// resource or (FBD) the cycle time is exceeded or not evaluated, 84 with more than 99 user
    /// block types, 10 when a description or a user type's performance entry is missing.
    int Check(const std::vector<SCompilInstr>& records, const SCompilCounters& counters,
              SDiagramme& diagram, SProgImage& image, SCompilRapport& report);

    /// Size of one program in controller bytes, the end of the program included: 0, or 10 when
    /// the logic model library does not describe an opcode (or an initialisation opcode whose
    /// value type cannot be told), 84 when the program runs past its table.
    int ProgramSize(std::span<const uint32_t> slots, size_t usable, uint32_t& size);

private:
    int InstructionSize(const SModeleLogique& model, std::span<const uint32_t> slots, size_t first,
                        uint32_t& size) const;
    /// The performance entry of a block type in the controller's table; null when the library
    /// has none.
    const SModelePerfEntry* PerfEntry(uint16_t type);
    int CheckUserTypes(const std::vector<SCompilInstr>& records, SCompilRapport& report);
    /// The cost of one program cycle; false when it cannot be evaluated.
    bool CycleCost(const std::vector<SCompilInstr>& records, uint64_t& cost);
    bool BlockCost(const SCompilInstr& record, const SCompilInstr* dispatcher, uint32_t entryCost,
                   uint64_t& cost) const;
    void CheckCycle(const std::vector<SCompilInstr>& records, uint16_t cycleFactor,
                    SCompilRapport& report);

    const SModeleControleur& m_controller;
    std::span<const SModeleExtension* const> m_extensions;
    CCompilModels& m_models;
    bool m_ladder;
    std::unordered_map<uint16_t, SModelePerfEntry> m_perf;
};
