/*
 * Builds a program in the block graph of a project document and compiles it into an image. The
 * static loaders run first, because the blocks come from registered classes and take their
 * descriptions from the loaded libraries. Blocks, links, setpoints, macros and the ladder grid are
 * then all entered in the same graph, from which Compile has the compiler's table filled. AddGrid
 * leaves the grid in m_grid for Compile to normalise. Building steps report failures through
 * ReportRunnerFailure and carry on or return null if the handler returns, while the loaders and
 * Compile answer with their result.
 */
#include "CRunnerProgram.h"

#include "dev/DevLdIndex.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC44.h"
#include "dll/CDllGestMetier.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/FctLabels.h"
#include "fct/diagram/CFctLien.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/library/CFctMetier.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "libs/compiler/CCompilateur.h"
#include "platform/ProgramFolders.h"
#include "shared/CompilateurEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/SCompilRapport.h"
#include "shared/SModeleControleur.h"
#include "shared/SimuEntries.h"

#include "RunnerFailure.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{

constexpr u16 kGridNumber = 0x1000;
constexpr u8 kLanguageLadderCode = 1;
constexpr u8 kLanguageFbdCode = 2;

/// The index characters the document hands the compiler: the element numbers' own.
const SCompilIndexChars& IndexChars()
{
    // Built on first use and kept for the whole process, so the pointer placed in the compiler's
    // arguments stays valid.
    static const SCompilIndexChars table = []
    {
        SCompilIndexChars chars{};
        chars.count = sizeof kDevLdIndexChars;
        for (u32 i = 0; i < chars.count; ++i)
            chars.chars[i] = static_cast<u8>(kDevLdIndexChars[i]);
        return chars;
    }();
    return table;
}

/// A block of the type from the factory with its description loaded, its record made and the
/// number given; null when the factory has no class for the type (it answers the stand-in of
/// an unknown block, whose type is not the one asked for).
std::unique_ptr<CFctBase> MakeBlock(u16 type, u16 number)
{
    std::unique_ptr<CFctBase> block(FctNewBlock(type));
    const std::string name = "type " + std::to_string(type);
    if (block == nullptr || block->GetType() != type)
    {
        ReportRunnerFailure("no block class for " + name);
        return nullptr;
    }
    // A missing description or record is reported, yet the block is still returned if the handler
    // comes back; only an unknown type gives null.
    if (block->LoadModele() != 1)
        ReportRunnerFailure("no description of " + name);
    if (block->AllocBlocDiagramme() != 1)
        ReportRunnerFailure("no record for a block of " + name);
    block->SetNumber(number);
    return block;
}

} // namespace

bool CRunnerProgram::LoadLibraries(const std::string& programFolder, std::string& error)
{
    // The slash is added here, so the caller passes the folder without one. The folder is set
    // before the library is loaded.
    ProgramFolders::SetProgramFolder(programFolder + "/");
    if (!g_DllModLog.IsLoaded() && !g_DllModLog.Load(kModLogFileName))
    {
        error = "the logic model library " + std::string(kModLogFileName) + " is not in " +
                programFolder;
        return false;
    }
    FctRegisterBuiltInBlockClasses();
    FctUseInstalledFrenchTexts();
    return true;
}

bool CRunnerProgram::LoadBlockLibraries(std::string& error)
{
    // The simulator's file name comes from a pattern filled in with 0; the buffer holds at most 63
    // characters of it.
    char simulator[64];
    std::snprintf(simulator, sizeof simulator, kSimuFbdFileFormat, 0);
    if (!g_DllSimuFbd.IsLoaded() && !g_DllSimuFbd.Load(simulator))
    {
        error = "the FBD simulator " + std::string(simulator) + " is not in the program folder";
        return false;
    }
    // Scanned after the simulator is loaded, because the block libraries bind its functions, and
    // only while the set is empty, so libraries already found are not scanned again.
    if (g_GestMetier.IsEmpty())
        g_GestMetier.Scan(true);
    FctRegisterLibraryBlockClass();
    return true;
}

CRunnerProgram::CRunnerProgram(bool ladder)
    : m_document(ladder ? IFctProjectDocument::kLanguageLadder : IFctProjectDocument::kLanguageFbd),
      m_ladder(ladder)
{
    // The header written below is part of the graph's own table, so the graph is initialised
    // first.
    m_document.graph.InitDiagramme(&m_document);
    SDiagramme& header = Header();
    std::strcpy(header.text, ladder ? "Ladder" : "Programme");
    header.programLanguage = ladder ? kLanguageLadderCode : kLanguageFbdCode;
    header.cycleFactor = 1;
    header.programSettings252[4] = kProgHeaderValidMark;
}

CFctBase* CRunnerProgram::Add(u16 type, u16 number)
{
    std::unique_ptr<CFctBase> block = MakeBlock(type, number);
    if (block == nullptr)
        return nullptr;
    // Released before it is handed over, so that the local pointer does not delete a block the
    // graph now holds.
    CFctBase* const added = block.release();
    if (m_document.graph.AddBlock(added, false) == 0)
        ReportRunnerFailure("block " + std::to_string(number) + " of type " + std::to_string(type) +
                            " was not placed");
    return added;
}

// The link record names its ends by block number, not by pointer, so both blocks must already be
// in the graph under those numbers. Pin indexes are cut to one byte and must lie within 0 to 255.
void CRunnerProgram::Link(CFctBase& from, int output, CFctBase& to, int input)
{
    CBaseGestObjet records;
    records.Add(new CFctLien(from.GetNumber(), static_cast<u8>(output), kPinOutput, to.GetNumber(),
                             static_cast<u8>(input)));
    m_document.graph.ApplyLinkRecords(records, true, 3);
    // Success is judged by the graph's count of missing links, which must be 0 after the record is
    // applied.
    if (m_document.graph.GetMissingLinkCount() != 0)
        ReportRunnerFailure("link " + std::to_string(from.GetNumber()) + "." +
                            std::to_string(output) + " to " + std::to_string(to.GetNumber()) + "." +
                            std::to_string(input) + " did not connect");
    records.DeleteAll();
}

// Works as Link does, but the source pin is of the setpoint kind: with index 0 the value comes
// from the block's setpoint 0, not from its output 0.
void CRunnerProgram::LinkSetpoint(CFctBase& from, int setpoint, CFctBase& to, int input)
{
    CBaseGestObjet records;
    records.Add(new CFctLien(from.GetNumber(), static_cast<u8>(setpoint), kPinSetpoint,
                             to.GetNumber(), static_cast<u8>(input)));
    m_document.graph.ApplyLinkRecords(records, true, 3);
    if (m_document.graph.GetMissingLinkCount() != 0)
        ReportRunnerFailure("setpoint link " + std::to_string(from.GetNumber()) + "." +
                            std::to_string(setpoint) + " to " + std::to_string(to.GetNumber()) +
                            "." + std::to_string(input) + " did not connect");
    records.DeleteAll();
}

// Writes the programmed value straight into the block's setpoint record, without a link. An index
// the block does not have is reported and changes nothing.
void CRunnerProgram::SetSetpoint(CFctBase& block, int setpoint, s32 value)
{
    SBlocLiensConsigne* const links = block.GetSetpointLinks(setpoint);
    if (links == nullptr)
    {
        ReportRunnerFailure("block " + std::to_string(block.GetNumber()) + " has no setpoint " +
                            std::to_string(setpoint));
        return;
    }
    links->programmed = value;
}

// Reads the two counts out of the list, has the block size its parameters for them, then stores
// the values. One dated and one weekly event make 1 + 6 + 1 + 5 = 13 values, stored in parameters
// 1 to 13; parameter 0 is not touched.
void CRunnerProgram::SetTimeProgram(CFctBase& block, const std::vector<s32>& program)
{
    if (program.empty())
    {
        ReportRunnerFailure("an empty time program");
        return;
    }
    const s32 dated = program[0];
    // The weekly count follows the dated events: with 1 dated event it is at index 7, with none at
    // index 1. A negative dated count is taken as 0 here, so the index cannot wrap, but is passed
    // on unchanged for the block to judge. A list that ends too early gives a weekly count of 0.
    const std::size_t weeklyAt = 1 + 6 * static_cast<std::size_t>(std::max(dated, 0));
    const s32 weekly = weeklyAt < program.size() ? program[weeklyAt] : 0;
    if (!block.ResizeTimeProgramParams(dated, weekly))
    {
        ReportRunnerFailure("the time program's counts " + std::to_string(dated) + " and " +
                            std::to_string(weekly) + " were refused");
        return;
    }
    // A program shorter than its counts announce keeps only the parameters given.
    if (program.size() + 1 < block.GetParamCount())
        block.SetParamCount(static_cast<u16>(program.size() + 1));
    // Parameter i takes value i - 1 of the list. A refusal stops the loop and leaves the earlier
    // parameters written.
    for (std::size_t i = 1; i <= program.size(); ++i)
    {
        if (block.SetParam(static_cast<int>(i), program[i - 1]) == nullptr)
        {
            ReportRunnerFailure("time program parameter " + std::to_string(i) + " was refused");
            return;
        }
    }
}

// The definition starts without blocks or pins: AddToDefinition and AddMacroPin fill it, and
// PlaceMacro makes instances from it. The document keeps the object, so the caller must not delete
// it.
CFctMacroDef* CRunnerProgram::AddMacroDef(u8 n)
{
    auto* definition = new CFctMacroDef(n);
    definition->SetOwner(&m_document);
    m_document.graph.GetMacroDefs().Add(definition);
    return definition;
}

// The number is one byte because an instance places it under its own macro number: inner block 5
// of instance 2 becomes 2 * 256 + 5 = 517, and no inner number can reach into the range of
// instance 3.
CFctBase* CRunnerProgram::AddToDefinition(CFctMacroDef& definition, u16 type, u8 number)
{
    std::unique_ptr<CFctBase> block = MakeBlock(type, number);
    if (block == nullptr)
        return nullptr;
    CFctBase* const added = block.release();
    if (definition.AddPlain(added) == 0)
        ReportRunnerFailure("block " + std::to_string(number) + " of type " + std::to_string(type) +
                            " was not placed in the definition");
    return added;
}

// The inner number is the one given to AddToDefinition; it is not checked against the definition's
// blocks here.
void CRunnerProgram::AddMacroPin(CFctMacroDef& definition, u8 inner, u8 pinIndex, u32 kind)
{
    auto* link = new CFctLienExterne(&definition);
    link->innerNumber = inner;
    link->pinIndex = pinIndex;
    link->pinKind = kind;
    definition.AddExternalLink(link);
}

CFctMacro* CRunnerProgram::PlaceMacro(CFctMacroDef& definition, u8 n)
{
    CFctMacro* const instance = definition.CreateInstance(n);
    if (instance == nullptr)
    {
        ReportRunnerFailure("no instance " + std::to_string(n) + " of the definition");
        return nullptr;
    }
    if (m_document.graph.AddBlock(instance, false) == 0)
    {
        ReportRunnerFailure("instance " + std::to_string(n) + " could not be placed");
        // The graph did not take the instance, so it is freed here and the caller gets null.
        delete instance;
        return nullptr;
    }
    return instance;
}

// Works in two passes. The first enters every element kind, because the base codes are computed
// from the element table and that table has to cover all the kinds; the second computes each code
// and writes the record back.
CFctLdDispatcher* CRunnerProgram::AddGrid(int rungs, const std::vector<SLdElementRecord>& kinds)
{
    auto* grid = dynamic_cast<CFctLdDispatcher*>(Add(159, kGridNumber));
    // Null both when Add made no block and when the block is not a ladder dispatcher.
    if (grid == nullptr)
    {
        ReportRunnerFailure("no ladder grid");
        return nullptr;
    }
    if (!grid->SetRungCount(rungs))
        ReportRunnerFailure(std::to_string(rungs) + " rungs were refused");
    for (const SLdElementRecord& kind : kinds)
        if (!grid->AddElementRecord(kind))
            ReportRunnerFailure("the element kind " +
                                std::string(1, static_cast<char>(kind.symbol)) + " was refused");
    grid->TrimParams();
    SLdElementTable table;
    if (const int result = grid->GetElementTable(table))
        ReportRunnerFailure("the element table was refused with " + std::to_string(result));
    int position = grid->GetRecordsStart();
    // Each kind is copied, so the caller's list keeps its own base codes.
    for (SLdElementRecord kind : kinds)
    {
        // The key holds the symbol in its high byte and the index of the first index character in
        // its low byte: symbol 'M' (0x4D) with index 1 gives 0x4D01.
        const u16 key = static_cast<u16>(kind.symbol << 8 |
                                         FctLdIndexOfChar(static_cast<char>(kind.firstIndexChar)));
        kind.baseCode = CFctLdDispatcher::ComputeElementCode(table, key, 0);
        if (!grid->WriteElementRecord(position, kind))
            ReportRunnerFailure("the record of kind " +
                                std::string(1, static_cast<char>(kind.symbol)) +
                                " could not be written back");
        // A record takes 6 positions plus one per coil, so the walk must follow the order in which
        // the kinds were entered. After kinds with 8 and 4 coils it stands 14 + 10 = 24 positions
        // past the start.
        position += 6 + kind.coilCount;
    }
    m_grid = grid;
    return grid;
}

int CRunnerProgram::Compile(SProgImage& image)
{
    // Done before the table is filled, so that the compiler receives the normalised links. m_grid
    // is null when AddGrid has not completed.
    if (m_grid != nullptr)
        m_grid->NormaliseLinks();
    int result = 0;
    if (!m_document.graph.FillDiagrammeForCompile(&result))
        return -1;
    auto controller = std::make_unique<SModeleControleur>();
    controller->flashSize = 64;
    auto report = std::make_unique<SCompilRapport>();
    std::atomic<int32_t> interrupt{0};
    // Cleared so that nothing of an earlier program remains. This comes after the table is filled,
    // so a return of -1 above leaves the caller's image untouched.
    std::memset(static_cast<void*>(&image), 0, sizeof image);
    // Every call builds new arguments over the same diagram, image and report, which lets a second
    // command work on what the first one left there.
    const auto run = [&](int command)
    {
        SCompilArgs args;
        args.command = command;
        args.diagram = m_document.graph.GetDiagramme();
        args.controller = controller.get();
        args.image = &image;
        args.report = report.get();
        args.indexChars = m_ladder ? &IndexChars() : nullptr;
        args.stepLimit = kCompilStepLimit;
        args.interruptFlag = &interrupt;
        args.modLogModule = g_DllModLog.GetModule();
        return CCompilateur(args).Run();
    };
    if (m_ladder)
        return run(COMPIL_LD);
    // The document checks, then generates from the ranks the check left in the records.
    if (const int checked = run(COMPIL_VERIFIE))
        return checked;
    return run(COMPIL_FBD_SANS_VERIF);
}
