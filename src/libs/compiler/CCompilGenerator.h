#pragma once

#include "libs/compiler/CCompilAllocator.h"
#include "libs/compiler/CCompilDiagram.h"
#include "libs/compiler/CCompilLadderBits.h"
#include "libs/compiler/CCompilModels.h"
#include "libs/compiler/SCompilInstr.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

/// FBD generation: one instruction record per ranked block, from the highest rank down (diagram
/// order within a rank), with an operand reference for every pin. The first pass allocates the
/// outputs, setpoint outputs, parameters and internal variables; the second resolves the inputs,
/// which copy their source's operand or share one default operand per data type and value.
/// Every reference is also written back into the caller's pin records, where monitoring and
/// forcing find the pin's live value.
class CCompilGenerator
{
public:
    /// Generates into `records` (emptied first). With `ladder`, the diagram is a ladder
    /// program: the elements' bit outputs and bit inputs lie where the dispatcher lays them out,
    /// and the text, clock and dispatcher blocks carry their own parameter lists.
    CCompilGenerator(CCompilDiagram& diagram, CCompilModels& models, CCompilAllocator& allocator,
                     std::vector<SCompilInstr>& records, const CCompilLadderBits* ladder = nullptr);

    /// 0, or the first error met: 82 (no ranked block), 88, 10, 84, 52, 80, 81, 50.
    int Generate();

private:
    /// The block gives its own parameter count and pins.
    bool OwnParams(uint16_t type) const;
    /// A time-program modifier (FBD only).
    bool Modifier(uint16_t type) const;
    int FirstPass(SBlocDiagramme& block);
    int SecondPass(SBlocDiagramme& block, SCompilInstr& record);

    int AllocateOutputs(const SModeleLogique& model, SBlocDiagramme& block, SCompilInstr& record,
                        bool resetByChart);
    int AllocateSetpoints(const SModeleLogique& model, SBlocDiagramme& block, SCompilInstr& record);
    int AllocateModelParams(const SModeleLogique& model, SBlocDiagramme& block,
                            SCompilInstr& record);
    int AllocateOwnParams(SBlocDiagramme& block, SCompilInstr& record);
    int AllocateVariables(const SModeleLogique& model, SBlocDiagramme& block, SCompilInstr& record,
                          bool resetByChart);
    int TakeTimeSwitchParam(const SModeleLogique& model, SBlocDiagramme& block,
                            SCompilInstr& record);
    int ResolveUnlinkedInput(const SModeleEntree& pin, SBlocSource* source, size_t recordIndex,
                             int input);
    int ResolveLinkedInput(SBlocSource& source, uint32_t pinType, SCompilOperande& operand);
    /// An unlinked ladder input that takes a bit of its own: the element's input bits, and the
    /// message's value input, which reads the constant bit 0.
    static bool IsLadderOwnInput(const SBlocDiagramme& block, const SModeleLogique& model,
                                 int input);
    int ResolveLadderInput(const SBlocDiagramme& block, const SModeleLogique& model,
                           SBlocSource* source, SCompilOperande& operand, int input);

    CCompilDiagram& m_diagram;
    CCompilModels& m_models;
    CCompilAllocator& m_allocator;
    const CCompilLadderBits* m_ladder;
    std::vector<SBlocDiagramme*> m_order;
    std::vector<SCompilInstr>& m_records;
    std::unordered_map<const SBlocDiagramme*, size_t> m_recordOf;
    /// The first unlinked input of each (data type, default value): {record, input}.
    std::unordered_map<uint64_t, std::pair<size_t, int>> m_defaults;
};
