#include "CRunnerProgram.h"

#include "dev/DevLdIndex.h"
#include "dll/CDllDC41.h"
#include "fct/CFctLien.h"
#include "fct/CFctLienExterne.h"
#include "fct/CFctMacro.h"
#include "fct/CFctMacroDef.h"
#include "fct/FctLabels.h"
#include "fct/FctNewBlock.h"
#include "fct/blocks/CFctLdDispatcher.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "libs/compiler/CCompilateur.h"
#include "platform/ProgramFolders.h"
#include "shared/CompilateurEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/SCompilRapport.h"
#include "shared/SModeleControleur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

namespace
{

constexpr u16 kGridNumber = 0x1000;
constexpr u8 kLanguageLadderCode = 1;
constexpr u8 kLanguageFbdCode = 2;

/// The index characters the document hands the compiler: the element numbers' own.
const SCompilIndexChars& IndexChars()
{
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

} // namespace

bool CRunnerProgram::LoadLibraries(const std::string& programFolder, std::string& error)
{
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

CRunnerProgram::CRunnerProgram(bool ladder)
    : m_document(ladder ? IFctProjectDocument::kLanguageLadder : IFctProjectDocument::kLanguageFbd),
      m_ladder(ladder)
{
    m_document.graph.InitDiagramme(&m_document);
    SDiagramme& header = Header();
    std::strcpy(header.text, ladder ? "Ladder" : "Programme");
    header.programLanguage = ladder ? kLanguageLadderCode : kLanguageFbdCode;
    header.cycleFactor = 1;
    header.programSettings252[4] = kProgHeaderValidMark;
}

CFctBase* CRunnerProgram::Add(u16 type, u16 number)
{
    std::unique_ptr<CFctBase> block(FctNewBlock(type));
    EXPECT_NE(block, nullptr) << "no block class for type " << type;
    if (block == nullptr)
        return nullptr;
    EXPECT_EQ(block->LoadModele(), 1) << "no description of type " << type;
    EXPECT_EQ(block->AllocBlocDiagramme(), 1);
    block->SetNumber(number);
    CFctBase* const added = block.release();
    EXPECT_NE(m_document.graph.AddBlock(added, false), 0) << "type " << type;
    return added;
}

void CRunnerProgram::Link(CFctBase& from, int output, CFctBase& to, int input)
{
    CBaseGestObjet records;
    records.Add(new CFctLien(from.GetNumber(), static_cast<u8>(output), kPinOutput, to.GetNumber(),
                             static_cast<u8>(input)));
    m_document.graph.ApplyLinkRecords(records, true, 3);
    EXPECT_EQ(m_document.graph.GetMissingLinkCount(), 0u)
        << "link " << from.GetNumber() << "." << output << " to " << to.GetNumber() << "." << input;
    records.DeleteAll();
}

void CRunnerProgram::LinkSetpoint(CFctBase& from, int setpoint, CFctBase& to, int input)
{
    CBaseGestObjet records;
    records.Add(new CFctLien(from.GetNumber(), static_cast<u8>(setpoint), kPinSetpoint,
                             to.GetNumber(), static_cast<u8>(input)));
    m_document.graph.ApplyLinkRecords(records, true, 3);
    EXPECT_EQ(m_document.graph.GetMissingLinkCount(), 0u);
    records.DeleteAll();
}

void CRunnerProgram::SetSetpoint(CFctBase& block, int setpoint, s32 value)
{
    SBlocLiensConsigne* const links = block.GetSetpointLinks(setpoint);
    ASSERT_NE(links, nullptr) << "setpoint " << setpoint;
    links->programmed = value;
}

void CRunnerProgram::SetTimeProgram(CFctBase& block, const std::vector<s32>& program)
{
    ASSERT_FALSE(program.empty());
    const s32 dated = program[0];
    const std::size_t weeklyAt = 1 + 6 * static_cast<std::size_t>(std::max(dated, 0));
    const s32 weekly = weeklyAt < program.size() ? program[weeklyAt] : 0;
    ASSERT_TRUE(block.ResizeTimeProgramParams(dated, weekly));
    // A program shorter than its counts announce keeps only the parameters given.
    if (program.size() + 1 < block.GetParamCount())
        block.SetParamCount(static_cast<u16>(program.size() + 1));
    for (std::size_t i = 1; i <= program.size(); ++i)
        ASSERT_NE(block.SetParam(static_cast<int>(i), program[i - 1]), nullptr) << i;
}

CFctMacroDef* CRunnerProgram::AddMacroDef(u8 n)
{
    auto* definition = new CFctMacroDef(n);
    definition->SetOwner(&m_document);
    m_document.graph.GetMacroDefs().Add(definition);
    return definition;
}

CFctBase* CRunnerProgram::AddToDefinition(CFctMacroDef& definition, u16 type, u8 number)
{
    std::unique_ptr<CFctBase> block(FctNewBlock(type));
    EXPECT_NE(block, nullptr) << "no block class for type " << type;
    if (block == nullptr)
        return nullptr;
    EXPECT_EQ(block->LoadModele(), 1) << "no description of type " << type;
    EXPECT_EQ(block->AllocBlocDiagramme(), 1);
    block->SetNumber(number);
    CFctBase* const added = block.release();
    EXPECT_NE(definition.AddPlain(added), 0) << "type " << type;
    return added;
}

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
    EXPECT_NE(instance, nullptr);
    if (instance == nullptr)
        return nullptr;
    if (m_document.graph.AddBlock(instance, false) == 0)
    {
        ADD_FAILURE() << "the instance could not be placed";
        delete instance;
        return nullptr;
    }
    return instance;
}

CFctLdDispatcher* CRunnerProgram::AddGrid(int rungs, const std::vector<SLdElementRecord>& kinds)
{
    auto* grid = dynamic_cast<CFctLdDispatcher*>(Add(159, kGridNumber));
    EXPECT_NE(grid, nullptr);
    if (grid == nullptr)
        return nullptr;
    EXPECT_TRUE(grid->SetRungCount(rungs));
    for (const SLdElementRecord& kind : kinds)
        EXPECT_TRUE(grid->AddElementRecord(kind));
    grid->TrimParams();
    SLdElementTable table;
    EXPECT_EQ(grid->GetElementTable(table), 0);
    int position = grid->GetRecordsStart();
    for (SLdElementRecord kind : kinds)
    {
        const u16 key = static_cast<u16>(kind.symbol << 8 |
                                         FctLdIndexOfChar(static_cast<char>(kind.firstIndexChar)));
        kind.baseCode = CFctLdDispatcher::ComputeElementCode(table, key, 0);
        EXPECT_TRUE(grid->WriteElementRecord(position, kind));
        position += 6 + kind.coilCount;
    }
    m_grid = grid;
    return grid;
}

int CRunnerProgram::Compile(SProgImage& image)
{
    if (m_grid != nullptr)
        m_grid->NormaliseLinks();
    int result = 0;
    if (!m_document.graph.FillDiagrammeForCompile(&result))
        return -1;
    auto controller = std::make_unique<SModeleControleur>();
    controller->flashSize = 64;
    auto report = std::make_unique<SCompilRapport>();
    std::atomic<int32_t> interrupt{0};
    std::memset(static_cast<void*>(&image), 0, sizeof image);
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
