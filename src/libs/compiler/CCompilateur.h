#pragma once

#include "libs/compiler/CCompilAllocator.h"
#include "libs/compiler/CCompilDiagram.h"
#include "libs/compiler/CCompilLadderBits.h"
#include "libs/compiler/CCompilModels.h"
#include "libs/compiler/CCompilOrder.h"
#include "libs/compiler/SCompilInstr.h"
#include "shared/CompilateurEntry.h"
#include "shared/SCompilRapport.h"
#include "shared/SDiagramme.h"
#include "shared/SProgImage.h"

#include <optional>
#include <vector>

/// The arguments of one call of the compiler's entry, as the caller gave them.
struct SCompilArgs
{
    int command = 0;
    SVersionDll* version = nullptr;
    SDiagramme* diagram = nullptr;
    const SModeleControleur* controller = nullptr;
    const SModeleExtension* extensions[3] = {};
    SProgImage* image = nullptr;
    SCompilRapport* report = nullptr;
    const SCompilIndexChars* indexChars = nullptr;
    int stepLimit = 0;
    CompilWaitCallback waitCallback = nullptr;
    const std::atomic<int32_t>* interruptFlag = nullptr;
    void* modLogModule = nullptr;
};

/// One compile: the working set of a single call of the entry, which runs the passes of its
/// command in order and writes the caller's records. Nothing survives the call but what it
/// writes there: the ranks and flags of the blocks, the pins' operand references, the image
/// and the report.
class CCompilateur
{
public:
    explicit CCompilateur(const SCompilArgs& args);

    /// Runs the command: the result code of the entry. A generating command that fails with a
    /// blocking code leaves no image (all zero), never a partial one.
    int Run();

    /// The instruction records and allocation counters of the last generation, as the resource
    /// check reads them.
    const std::vector<SCompilInstr>& Records() const { return m_records; }
    const SCompilCounters& Counters() const { return m_counters; }

private:
    /// The check commands 4 and 6 (extended: 6).
    int Check(bool extended);
    /// The FBD generating commands 2, 3 and 5.
    int CheckAndGenerate(bool extended, bool macroPins);
    /// Command 7: generation from the ranks a check left in the diagram.
    int GenerateChecked();
    /// Command 8: the ladder order, the dispatcher table, then generation with the elements'
    /// bits laid out by it.
    int GenerateLadder();
    /// Chart preparation, order and compaction, chart checks and reset; the kept warning (or
    /// kCompilNothingToCompile) in `warning`.
    int RunChecks(bool extended, bool macroPins, int& warning);
    /// Zeroes the image's three tables, the report and the instruction records.
    void Reset();
    /// Generation (ladder with `ladder`), the tables and the header; then the resource check
    /// when the controller model asks for one.
    int Generate(const CCompilLadderBits* ladder = nullptr);
    /// Header only, for a diagram with nothing to generate.
    void WriteHeader();
    /// The resource and cycle-time check of the generated program against the controller: 0,
    /// 90 (the image stays whole), or the blocking 84 and 10.
    int CheckResources();
    /// 0 when the generating commands have what they write and the controller's setpoint page
    /// size (at least 1); else COMPIL_ERR_COMMANDE without a diagram or an image, and
    /// COMPIL_ERR_MODELE_CONTROLEUR without a usable controller model.
    int CheckGeneratingArgs() const;

    SCompilArgs m_args;
    CCompilModels m_models;
    /// The diagram's blocks for the whole call: the macro-pin pass takes pseudo-blocks out of
    /// the caller's table, leaving holes a second reading of the table would stop at.
    std::optional<CCompilDiagram> m_diagram;
    std::vector<SCompilInstr> m_records;
    SCompilCounters m_counters;
};
