// CIhmProjetDoc: the compile of the program through the compiler library, with its cycle
// adjustment, and the document's smaller commands (check, renumbering, colours, bars).

#include "ihm/doc/CIhmProjetDoc.h"

#include "app/CIhmCommandLineInfo.h"
#include "app/IhmMessages.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/DevLdIndex.h"
#include "dll/CDllDC42.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/mixins/CFctMessageBase.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmDocumentColours.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/CStatistiqueLadder.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentTransferHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "platform/Event.h"
#include "shared/CompilateurEntry.h"
#include "shared/SCompilRapport.h"

#include <cstring>

namespace
{

constexpr unsigned kTextGoOn = 38021;
/// "...Voulez-vous ajuster le temps de cycle du contrôleur à %d * %d ms ?..."
constexpr unsigned kTextAdjustCycle = 37037;
constexpr unsigned kLabelRenumberBlocks = 39023;
constexpr unsigned kLabelRenumberLinks = 39024;
constexpr u32 kCommandCheckProgram = 32916;
// NumberMessageBlocks and ShowCompilationResult choose between this type and the ladder one by the
// program's language.
constexpr u16 kTypeFbdMessage = 87;
constexpr u16 kTypeLadderMessage = 174;
constexpr u16 kTypeTimeSwitch = 29;
constexpr u16 kTypeResetInitialStep = 42;
constexpr u32 kBarFrame = 59628;
constexpr u32 kBarAnalogInputs = 59627;
constexpr u32 kBarFunctionList = 59636;
/// A preset answer that asks the user.
constexpr int kAskUser = 13;
/// How long the compile may take before the animation shows.
constexpr int kAnimationDelayMs = 100;

// For these results, as for the sequence warnings, Compile marks the functions in error after the
// check pass.
bool IsFaultyBlockResult(int result)
{
    return result == COMPIL_ERR_TIME_PROG || result == COMPIL_ERR_SFC ||
           result == COMPIL_ERR_SFC_INITIALES;
}

// Both ends belong to the range. When the caller set ask, a result in it makes a later resource
// report carry the go-on question.
bool IsSequenceWarning(int result)
{
    return result >= COMPIL_WARNING_SFC && result <= 74;
}

/// A resource of the five the report rates is exceeded (state 3 or 4).
bool IsResourceExceeded(const SCompilRapport& report)
{
    for (const u32 state : {report.setpointStatus, report.bitStatus, report.wordStatus,
                            report.programStatus, report.userTypeStatus})
    {
        if (state == 3 || state == 4)
        {
            return true;
        }
    }
    return false;
}

/// The index characters of the ladder elements' numbers, which the compiler prints.
const SCompilIndexChars& LadderIndexChars()
{
    // Built once, on the first call, and kept for the whole run, so a compile job can hold a
    // pointer to it. The loop runs over the source's size, so the destination array must be at
    // least as long.
    static const SCompilIndexChars table = []
    {
        SCompilIndexChars chars{};
        chars.count = sizeof kDevLdIndexChars;
        for (u32 i = 0; i < chars.count; ++i)
        {
            chars.chars[i] = static_cast<u8>(kDevLdIndexChars[i]);
        }
        return chars;
    }();
    return table;
}

/// The larger cycle factor that a program too slow for its controller is offered: the smallest
/// above the current one for which the time available, each step adding a base cycle, covers
/// the estimated time; the maximum when none below it does. 0 when the program is not too slow.
u16 IhmProposeCycleFactor(u32 estimatedUs, u32 availableUs, u16 current, u16 maximum,
                          u32 baseCycleMs)
{
    // An estimate equal to the available time still fits, so nothing is proposed.
    if (estimatedUs <= availableUs)
    {
        return 0;
    }
    // The 64-bit step keeps the products and sums in the loop from overflowing 32 bits.
    const std::uint64_t stepUs = std::uint64_t{baseCycleMs} * 1000;
    // With a base cycle of 2 ms, a current factor of 3, 6000 us available and 9500 us estimated,
    // factor 4 gives 8000 and factor 5 gives 10000, so 5 is returned if the maximum is above it.
    for (u32 factor = current + 1U; factor < maximum; ++factor)
    {
        if (availableUs + (factor - current) * stepUs >= estimatedUs)
        {
            return static_cast<u16>(factor);
        }
    }
    // Returned even if it does not cover the estimate. The caller then compiles again and stops
    // with an error if the program is still too slow.
    return maximum;
}

} // namespace

bool CIhmProjetDoc::CompileWithStyle(int animationStyle, int* result, bool rebuild,
                                     unsigned detailTextId, bool ask, int presetAnswer)
{
    return Compile(result, rebuild, detailTextId, ask, presetAnswer, animationStyle);
}

// Fills a job from the document, starts it and waits for its end or its cancellation. Only a pass
// that ended replaces m_compileResult; after kNotStarted or kCancelled the earlier report is still
// there.
CIhmProjetDoc::ECompilePass CIhmProjetDoc::RunCompilePass(int command, bool slowQuestion,
                                                          int animationStyle, int* result)
{
    CDllDC42::SCompileJob job;
    job.command = command;
    job.diagram = m_graphe->GetDiagramme();
    if (m_controller != nullptr)
    {
        job.controller = &m_controller->GetModel();
        const CDevExtension* extensions[] = {m_controller->GetExtensionPos1(),
                                             m_controller->GetExtensionPos2(),
                                             m_controller->GetExtensionPos3()};
        // An empty position is passed as null, so each extension keeps the index of its position.
        for (int i = 0; i < 3; ++i)
        {
            job.extensions[i] = extensions[i] != nullptr ? &extensions[i]->GetModel() : nullptr;
        }
    }
    job.image = m_programImage.get();
    // The job writes through a pointer to this local, so the function must not return while the
    // compile is running.
    SCompilRapport report{};
    job.report = &report;
    job.indexChars =
        m_programLanguage == IFctProjectDocument::kLanguageLadder ? &LadderIndexChars() : nullptr;
    // Only a pass that may put the slow-compile question gets a sink; the generation passes run
    // without one.
    job.waitSink = slowQuestion ? m_transfer->GetSlowCompileSink() : nullptr;
    if (!g_DllCompiler.StartCompile(job))
    {
        return ECompilePass::kNotStarted;
    }
    ECompilePass outcome = ECompilePass::kEnded;
    // A compile that ends within the delay never shows the animation.
    if (!g_DllCompiler.WaitForCompile(kAnimationDelayMs, result))
    {
        // True lets the compile run on, and the endless wait then collects its result. False means
        // it is to be cancelled.
        if (m_transfer->RunCompileAnimation(animationStyle))
        {
            g_DllCompiler.WaitForCompile(Event::kWaitForever, result);
        }
        else
        {
            // The compile uses the document's buffers until its worker has ended.
            g_DllCompiler.CancelCompile(result);
            outcome = ECompilePass::kCancelled;
        }
    }
    if (outcome == ECompilePass::kEnded)
    {
        // Stops the build if the report and the stored buffer no longer have the same size, since
        // the copy below relies on it.
        static_assert(sizeof report == kCompileResultSize);
        std::memcpy(m_compileResult->data(), &report, sizeof report);
    }
    return outcome;
}

// Gives 1, 2, 3 and so on in the order of the block list, starting again at each call, so a
// message's number can change when blocks are added or removed. A block of the right type but
// another class takes no number.
void CIhmProjetDoc::NumberMessageBlocks()
{
    const u16 type = m_programLanguage == IFctProjectDocument::kLanguageLadder ? kTypeLadderMessage
                                                                               : kTypeFbdMessage;
    u8 number = 0;
    for (CFctBase* block : m_graphe->GetBlocks())
    {
        if (block->GetType() != type)
        {
            continue;
        }
        if (auto* message = dynamic_cast<CFctMessageBase*>(block))
        {
            message->SetMessageNumber(++number);
        }
    }
}

// Ladder programs go straight to generation, while the others first pass a check. The generation
// pass is repeated as long as the cycle factor is raised. True can come with a nonzero result,
// such as a warning, so callers must look at both. False with COMPIL_ERR_PERFORMANCES means an
// exceeded resource or a cycle already at its maximum.
bool CIhmProjetDoc::Compile(int* result, bool rebuild, unsigned detailTextId, bool ask,
                            int presetAnswer, int animationStyle)
{
    int own = 0;
    // Lets the rest of the method write the result without testing the pointer.
    if (result == nullptr)
    {
        result = &own;
    }
    *result = 0;
    if (!EnsureAllocated() || m_transfer == nullptr)
    {
        return false;
    }
    const bool ladder = m_programLanguage == IFctProjectDocument::kLanguageLadder;
    if (rebuild)
    {
        if (ladder)
        {
            // Must come before FillDiagrammeForCompile, so that the diagram is filled from the
            // normalised links.
            if (auto* grid = dynamic_cast<CFctLdDispatcher*>(m_graphe->FindDispatcher()))
            {
                grid->NormaliseLinks();
            }
        }
        // Without rebuild this is skipped and the diagram is compiled as it was last filled.
        if (!m_graphe->FillDiagrammeForCompile(result))
        {
            return false;
        }
    }
    SDiagramme* diagram = m_graphe->GetDiagramme();
    if (diagram == nullptr)
    {
        return false;
    }
    if (UsesCommModule())
    {
        NumberMessageBlocks();
    }

    unsigned detail = detailTextId;
    int checkResult = 0;
    int generation = COMPIL_LD;
    if (!ladder)
    {
        // Option 0 runs the ordinary check with the slow-compile question, option 1 the same check
        // without it, and option 2 the extended check.
        const int check = m_compileOption == 2 ? COMPIL_VERIFIE_ETENDU : COMPIL_VERIFIE;
        const ECompilePass pass =
            RunCompilePass(check, m_compileOption == 0, animationStyle, result);
        if (pass != ECompilePass::kEnded)
        {
            // A cancellation may come from SwitchToAcceleratedCompile, in which case the
            // interrupted command has to be started again.
            if (pass == ECompilePass::kCancelled)
            {
                ReplayPendingCommand();
            }
            return false;
        }
        if (IsFaultyBlockResult(*result) || IsSequenceWarning(*result))
        {
            m_transfer->MarkFunctionsInError();
            if (IsSequenceWarning(*result) && ask)
            {
                // Replaces the caller's detail text, so the user can still answer no if the
                // generation pass finds a resource exceeded.
                detail = kTextGoOn;
            }
        }
        if (CDllDC42::IsBlockingResult(*result))
        {
            g_DllCompiler.ReportError(*result, 0);
            return false;
        }
        // The blocks' records keep the ranks the check gave them for the generation pass.
        checkResult = *result;
        generation = COMPIL_FBD_SANS_VERIF;
    }
    if (g_CommandLineSwitches.redrawOnCompile)
    {
        RedrawViews(true, true);
    }

    bool fatal = false;
    // The loop ends because each new factor is larger than the current one, and a program still
    // too slow at the maximum returns with an error.
    for (;;)
    {
        const ECompilePass pass = RunCompilePass(generation, false, animationStyle, result);
        if (pass != ECompilePass::kEnded)
        {
            if (pass == ECompilePass::kCancelled)
            {
                ReplayPendingCommand();
            }
            return false;
        }
        // The pass keeps its report in a local, so the figures are read back from the copy it
        // stored.
        SCompilRapport report;
        std::memcpy(&report, m_compileResult->data(), sizeof report);
        u16 factor = 0;
        fatal = false;
        if (*result == COMPIL_ERR_PERFORMANCES)
        {
            fatal = IsResourceExceeded(report);
            // A missing controller or a maximum of 0 counts as 1, which leaves no room to raise a
            // factor of 1.
            const u16 maximum = m_controller != nullptr && m_controller->GetModel().maxCycleFactor
                                    ? m_controller->GetModel().maxCycleFactor
                                    : 1;
            const u16 current = diagram->cycleFactor;
            if (report.cycleCost > report.cycleAvailable)
            {
                if (current >= maximum)
                {
                    g_DllCompiler.ReportError(*result, 0);
                    return false;
                }
                factor = IhmProposeCycleFactor(report.cycleCost, report.cycleAvailable, current,
                                               maximum, GetBaseCycleMs());
            }
        }
        if (CDllDC42::IsBlockingResult(*result))
        {
            g_DllCompiler.ReportError(*result, 0);
            return false;
        }
        // A longer cycle does not cure an exceeded resource, so no adjustment is offered. Both
        // ways out of this branch make the method return false.
        if (*result == COMPIL_ERR_PERFORMANCES && fatal)
        {
            const int answer = g_DllCompiler.ReportError(*result, detail);
            if (detail == kTextGoOn && answer == IDNO)
            {
                return false;
            }
            break;
        }
        // Factor 0 means that the cycle time was not the problem.
        if (*result != COMPIL_ERR_PERFORMANCES || factor == 0)
        {
            break;
        }
        // With watchdogAction at 0 the factor is raised without a question. Otherwise the preset
        // answer decides: kAskUser shows the box, IDYES accepts, and another value refuses.
        bool adjust = diagram->watchdogAction == 0;
        if (!adjust)
        {
            adjust = presetAnswer == kAskUser
                         ? IhmMessageBox(
                               IhmFormat(kTextAdjustCycle, {static_cast<int>(factor),
                                                            static_cast<int>(GetBaseCycleMs())}),
                               MB_YESNO | MB_ICONQUESTION) == IDYES
                         : presetAnswer == IDYES;
        }
        // A refusal keeps the old factor. The method then returns true with
        // COMPIL_ERR_PERFORMANCES still in the result.
        if (!adjust)
        {
            break;
        }
        // The program's cycle changes: the project must be saved again.
        diagram->cycleFactor = factor;
        m_modified = true;
    }

    // A generation that ends with 0 must not hide what the check found: a check warning that does
    // not block is handed back to the caller here.
    if (*result == 0)
    {
        *result = checkResult;
    }
    // From the first compile that gets this far, later checks no longer put the slow-compile
    // question. Option 2 is left as it is.
    if (m_compileOption == 0)
    {
        m_compileOption = 1;
    }
    m_currentCommand = 0;
    return !fatal;
}

// Called after a cancelled pass. Without the flag set by SwitchToAcceleratedCompile it does
// nothing, so a plain cancellation stays cancelled.
void CIhmProjetDoc::ReplayPendingCommand()
{
    if (!m_repostPending)
    {
        return;
    }
    m_repostPending = false;
    m_host->PostCommand(m_currentCommand);
    m_currentCommand = 0;
}

// The fields are set before the interrupt, because the waiting compile reads them once it is
// cancelled. It then returns through ReplayPendingCommand, which posts the command again, and the
// new run uses the extended check of option 2.
void CIhmProjetDoc::SwitchToAcceleratedCompile()
{
    m_compileOption = 2;
    m_modified = true;
    m_repostPending = true;
    g_DllCompiler.RequestInterrupt();
}

// Combines the given result with the report of the last pass that ended, so it belongs right after
// a compile. Without a stored report or a transfer host it does nothing.
void CIhmProjetDoc::ShowCompilationResult(int result, bool force)
{
    if (m_transfer == nullptr || m_compileResult == nullptr)
    {
        return;
    }
    SIhmCompileSummary summary;
    summary.result = result;
    summary.cycleFactor = GetCycleFactor();
    summary.report = *m_compileResult;
    summary.hasTimeSwitch = m_graphe->CountOfType(kTypeTimeSwitch) != 0;
    summary.resetInitialSteps = m_graphe->CountOfType(kTypeResetInitialStep);
    summary.ladder = m_programLanguage == IFctProjectDocument::kLanguageLadder;
    const u16 messageType = summary.ladder ? kTypeLadderMessage : kTypeFbdMessage;
    for (CFctBase* block : m_graphe->GetBlocks())
    {
        // Keeps the first name that is not empty; later blocks of the same type do not replace it.
        if (block->GetType() == kTypeTimeSwitch && summary.timeSwitchName.empty())
            summary.timeSwitchName = block->GetName();
        if (block->GetType() == kTypeResetInitialStep && summary.resetInitName.empty())
            summary.resetInitName = block->GetName();
        const auto* message = dynamic_cast<const CFctMessageBase*>(block);
        if (block->GetType() != messageType || message == nullptr)
            continue;
        u16 problems = 0;
        message->CheckMessage(problems);
        // The order fixes the index of each list: kBlankText is third, so its blocks go to
        // messageProblems[2]. A block with two problems appears in two lists. Keep the order in
        // step with the code that shows the summary.
        const u16 bits[] = {CFctMessageBase::kNoValueLinked, CFctMessageBase::kNoRecipient,
                            CFctMessageBase::kBlankText, CFctMessageBase::kNoModifyingRecipient};
        for (std::size_t i = 0; i < std::size(bits); ++i)
        {
            if ((problems & bits[i]) != 0)
                summary.messageProblems[i].push_back(block->GetLabel(false));
        }
    }
    if (summary.ladder)
    {
        CStatistiqueLadder statistics;
        // If the statistics cannot be built, the summary goes out without them.
        if (statistics.Build(m_graphe.get(), nullptr))
        {
            SIhmLadderStatistics counted;
            statistics.Fill(counted);
            summary.ladderStatistics = std::move(counted);
        }
    }
    m_transfer->ShowCompilationResult(summary, force);
}

// The command id is set first so that an interrupted compile can post it again. Failures other
// than the performance error end without a summary.
void CIhmProjetDoc::OnCheckProgram()
{
    m_currentCommand = kCommandCheckProgram;
    int result = 0;
    if (Compile(&result, true, 0, false, kAskUser, 1))
    {
        if (!CDllDC42::IsBlockingResult(result))
        {
            ShowCompilationResult(result, true);
        }
    }
    else if (result == COMPIL_ERR_PERFORMANCES)
    {
        // Although the compile failed, its last pass ended and stored a report, so the summary can
        // show the figures behind the error.
        ShowCompilationResult(result, true);
    }
}

// Blocks and macro definitions are renumbered inside one undoable action, so they are undone
// together. The macro list is refilled after the definitions have changed.
void CIhmProjetDoc::OnRenumberBlocks()
{
    const int action = BeginUndoableAction(IhmLoadString(kLabelRenumberBlocks));
    m_graphe->RenumberBlocks();
    m_graphe->RenumberMacroDefinitions();
    m_views->RefillMacroList();
    EndUndoableAction(action, false);
}

void CIhmProjetDoc::OnRenumberLinks()
{
    if (m_graphe == nullptr)
        return;
    const int action = BeginUndoableAction(IhmLoadString(kLabelRenumberLinks));
    // The counter runs on across the views: if the first view returns 8, the next one starts at 8.
    // The final value becomes the graph's next link label, so a new link continues the series.
    u16 next = 1;
    for (CIhmViewObject* view : GetViews())
    {
        // Views of other types are passed over and leave the counter unchanged.
        if (view->GetType() == GfxViewType::kFbd || view->GetType() == GfxViewType::kMacro)
            next = view->RenumberLinkLabels(next);
    }
    m_graphe->SetNextLinkLabel(next);
    RedrawViews(false, false);
    EndUndoableAction(action, false);
}

// The editor works on the document through the adapter, and the views are redrawn only when it
// returns true.
void CIhmProjetDoc::OnProjectColours()
{
    CIhmDocumentColours target(*this);
    if (m_transfer->EditProjectColours(target,
                                       m_programLanguage == IFctProjectDocument::kLanguageLadder))
    {
        RedrawViews(true, true);
    }
}

// The three bar commands share one host call and differ only in the bar id they pass.
void CIhmProjetDoc::ToggleFrameBar()
{
    m_transfer->ToggleProgramFrameBar(kBarFrame);
}

void CIhmProjetDoc::ToggleAnalogInputBar()
{
    m_transfer->ToggleProgramFrameBar(kBarAnalogInputs);
}

void CIhmProjetDoc::ToggleFunctionListBar()
{
    m_transfer->ToggleProgramFrameBar(kBarFunctionList);
}
