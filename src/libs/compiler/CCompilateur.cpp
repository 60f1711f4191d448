/*
 * Runs one compiler command from argument checks to a finished image. Checking commands order the
 * diagram's blocks and verify its charts; generating commands go on to produce instruction
 * records, write them into the image's tables and compare the result with the controller's
 * resources. The passes share the diagram held in m_diagram, the record list and the counters, so
 * a pass that fills one of these must come before those that read it. Results pass upwards as
 * codes: 70 to 79 are carried along as warnings, while other non-zero codes stop the work.
 */
#include "libs/compiler/CCompilateur.h"

#include "libs/compiler/CCompilCharts.h"
#include "libs/compiler/CCompilDiagram.h"
#include "libs/compiler/CCompilGenerator.h"
#include "libs/compiler/CCompilResources.h"
#include "libs/compiler/CCompilTableWriter.h"
#include "libs/compiler/CompilBlockFields.h"

#include <algorithm>
#include <cstring>

// Run clears the image by this size and the caller supplies the memory, so a change to the
// structure that alters its size must fail the build.
static_assert(sizeof(SProgImage) == kProgImageSize);

namespace
{
/// Codes that end a command at once; 70 to 79 are warnings the command keeps.
bool EndsCommand(int result)
{
    return result != COMPIL_OK && !(result >= 70 && result <= 79);
}

// An exceeded resource or cycle time ends the command too, but it is found after the image is
// complete, so that image is kept for the caller.
bool IsBlocking(int result)
{
    return EndsCommand(result) && result != COMPIL_ERR_PERFORMANCES;
}
} // namespace

CCompilateur::CCompilateur(const SCompilArgs& args) : m_args(args), m_models(args.modLogModule) {}

int CCompilateur::Run()
{
    switch (m_args.command)
    {
    case COMPIL_VERSION:
        if (m_args.version != nullptr)
            *m_args.version = kCompilateurVersion;
        return COMPIL_OK;
    case COMPIL_RIEN:
        return COMPIL_OK;
    case COMPIL_VERIFIE:
        return Check(false);
    case COMPIL_VERIFIE_ETENDU:
        return Check(true);
    case COMPIL_FBD_SIMPLE:
    case COMPIL_FBD:
    case COMPIL_FBD_ETENDU:
    case COMPIL_FBD_SANS_VERIF:
    case COMPIL_LD:
    {
        // The models are bound before the arguments are examined, so a binding failure is the code
        // returned when both are wrong.
        int result = m_models.BindAll();
        if (result == COMPIL_OK)
            result = CheckGeneratingArgs();
        if (result != COMPIL_OK)
            return result;
        // The three remaining FBD commands differ in two switches: the simple one runs the basic
        // order without the macro-pin pass, the normal one adds that pass, and the extended one
        // uses the extended order with it.
        if (m_args.command == COMPIL_LD)
            result = GenerateLadder();
        else if (m_args.command == COMPIL_FBD_SANS_VERIF)
            result = GenerateChecked();
        else
            result = CheckAndGenerate(m_args.command == COMPIL_FBD_ETENDU,
                                      m_args.command != COMPIL_FBD_SIMPLE);
        // The image pointer is known to be non-null here because CheckGeneratingArgs has passed.
        // Warnings and the performance code leave the image in place.
        if (IsBlocking(result))
            std::memset(static_cast<void*>(m_args.image), 0, sizeof(SProgImage));
        return result;
    }
    default:
        return COMPIL_ERR_COMMANDE;
    }
}

int CCompilateur::CheckGeneratingArgs() const
{
    if (m_args.diagram == nullptr || m_args.image == nullptr)
        return COMPIL_ERR_COMMANDE;
    // Generate casts the flash size to unsigned for the allocator, so zero and negative values
    // have to be stopped here.
    if (m_args.controller == nullptr || m_args.controller->flashSize < 1)
        return COMPIL_ERR_MODELE_CONTROLEUR;
    return COMPIL_OK;
}

// Needs only the logic models and a diagram. Image and report may be null, but when given they are
// cleared by Reset. A diagram with nothing to compile counts as success.
int CCompilateur::Check(bool extended)
{
    if (const int result = m_models.BindLogic(); result != COMPIL_OK)
        return result;
    if (m_args.diagram == nullptr)
        return COMPIL_ERR_COMMANDE;
    int warning = COMPIL_OK;
    if (const int result = RunChecks(extended, false, warning); result != COMPIL_OK)
        return result;
    return warning == kCompilNothingToCompile ? COMPIL_OK : warning;
}

// The return value carries errors only; a warning or the nothing-to-compile code comes back
// through the parameter with a result of 0. Callers must therefore look at both.
int CCompilateur::RunChecks(bool extended, bool macroPins, int& warning)
{
    warning = COMPIL_OK;
    CCompilDiagram& diagram = m_diagram.emplace(*m_args.diagram);
    if (const int result = diagram.CheckRecords(); result != COMPIL_OK)
        return result;
    CCompilCharts charts(diagram);
    charts.Prepare();
    CCompilOrder order(diagram, {m_args.interruptFlag, m_args.stepLimit, m_args.waitCallback});
    int result = extended ? order.ExtendedPass() : order.BasicPass();
    if (result == kCompilNothingToCompile)
    {
        Reset();
        warning = kCompilNothingToCompile;
        return COMPIL_OK;
    }
    if (result == COMPIL_OK && macroPins)
        result = order.MacroPinPass();
    if (result != COMPIL_OK)
        return result;
    // Ranks are compacted after the macro-pin pass, because that pass can take blocks out of the
    // table.
    order.CompactRanks();
    result = charts.Check();
    if (EndsCommand(result))
        return result;
    // Only 0 or a code from 70 to 79 gets this far.
    warning = result;
    Reset();
    return COMPIL_OK;
}

// A chart warning is returned only if generation succeeds with 0: a warning of 72 followed by a
// performance result of 90 gives 90.
int CCompilateur::CheckAndGenerate(bool extended, bool macroPins)
{
    int warning = COMPIL_OK;
    if (const int result = RunChecks(extended, macroPins, warning); result != COMPIL_OK)
        return result;
    if (warning == kCompilNothingToCompile)
    {
        WriteHeader();
        return COMPIL_OK;
    }
    if (const int result = Generate(); result != COMPIL_OK)
        return result;
    return warning;
}

// No ordering pass runs here, so the ranks must already be in the caller's diagram. Charts are
// still prepared, since that work belongs to this call.
int CCompilateur::GenerateChecked()
{
    CCompilDiagram& diagram = m_diagram.emplace(*m_args.diagram);
    if (const int result = diagram.CheckRecords(); result != COMPIL_OK)
        return result;
    CCompilCharts(diagram).Prepare();
    Reset();
    if (diagram.IsEmpty())
    {
        WriteHeader();
        return COMPIL_OK;
    }
    return Generate();
}

// The dispatcher is the first block of that type in the diagram, and a diagram without one is an
// error even if it is empty. The bit layout must be built before Generate, which reserves its bits
// and hands it to the generator.
int CCompilateur::GenerateLadder()
{
    CCompilDiagram& diagram = m_diagram.emplace(*m_args.diagram);
    if (const int result = diagram.CheckRecords(); result != COMPIL_OK)
        return result;
    CCompilOrder(diagram, {m_args.interruptFlag, m_args.stepLimit, m_args.waitCallback})
        .LadderRanks();
    CCompilLadderBits bits(m_args.indexChars);
    Reset();
    const auto dispatcher = std::find_if(diagram.Blocks().begin(), diagram.Blocks().end(),
                                         [](const SBlocDiagramme* block)
                                         { return block->type == kTypeLadderDispatcher; });
    if (dispatcher == diagram.Blocks().end())
        return COMPIL_ERR_PAS_DE_DISPATCHEUR;
    if (const int result = bits.Build(**dispatcher); result != COMPIL_OK)
        return result;
    return Generate(&bits);
}

// Clears the results of earlier work but not the image header, which WriteHeader fills later.
void CCompilateur::Reset()
{
    if (m_args.image != nullptr)
    {
        std::memset(m_args.image->init, 0, sizeof m_args.image->init);
        std::memset(m_args.image->cyclic, 0, sizeof m_args.image->cyclic);
        std::memset(static_cast<void*>(&m_args.image->params), 0, sizeof m_args.image->params);
    }
    if (m_args.report != nullptr)
        *m_args.report = SCompilRapport{};
    m_records.clear();
    m_counters = SCompilCounters{};
}

void CCompilateur::WriteHeader()
{
    CCompilTableWriter::CopyHeader(*m_args.diagram, m_args.image->header);
}

// Callers must have filled m_diagram, which is dereferenced without a test.
int CCompilateur::Generate(const CCompilLadderBits* ladder)
{
    CCompilAllocator allocator(static_cast<uint32_t>(m_args.controller->flashSize));
    // The elements' groups of bits come first; any other bit operand goes after them.
    if (ladder != nullptr)
        allocator.ReserveOutputBits(ladder->BitCount());
    CCompilGenerator generator(*m_diagram, m_models, allocator, m_records, ladder);
    const int generated = generator.Generate();
    // Counters are taken before the result is tested, so they are also available after a failed
    // generation.
    m_counters = allocator.Counters();
    if (generated != COMPIL_OK)
        return generated;
    WriteHeader();
    if (const int result = CCompilTableWriter(m_records, *m_args.image).Write();
        result != COMPIL_OK)
        return result;
    // The check comes last because it reads the written tables and puts the program sizes into the
    // header. A model key of 0 skips it, and with it those sizes.
    if (m_args.controller->modelKey != 0)
        return CheckResources();
    return COMPIL_OK;
}

int CCompilateur::CheckResources()
{
    // The report is optional for the caller, but Check takes a reference, so a local one receives
    // the figures when none was given.
    SCompilRapport unused{};
    SCompilRapport& report = m_args.report != nullptr ? *m_args.report : unused;
    CCompilResources resources(*m_args.controller, m_args.extensions, m_models,
                               m_args.command == COMPIL_LD);
    return resources.Check(m_records, m_counters, *m_args.diagram, *m_args.image, report);
}
