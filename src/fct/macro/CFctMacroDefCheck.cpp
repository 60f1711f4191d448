// CFctMacroDef: the compile of a definition alone, with pseudo-blocks on its outputs.

#include "fct/macro/CFctMacroDef.h"

#include "app/IhmMessages.h"
#include "dll/CDllDC42.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/core/FctServices.h"
#include "fct/macro/IFctMacroServices.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/templates/CFctStandardFBD.h"
#include "platform/ScopeExit.h"
#include "shared/SCompilRapport.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <memory>
#include <new>

namespace
{

/// "Vérification de la macro %s"
constexpr unsigned kTextChecking = 41645;
// A compile that ends within this time never reaches RunCheckProgress, so short checks show no
// progress.
constexpr int kWaitBeforeProgressMs = 100;

/// One entry a check added to an output's or setpoint output's link list.
struct SAddedEntry
{
    // Both pointers lead into the inner block's own list, so removing the entry changes that list
    // directly.
    u8* count = nullptr;
    SBlocSource** links = nullptr;
    SBlocSource* entry = nullptr;
};

/// Takes the entry out of its list again, wherever later changes left it.
void RemoveEntry(const SAddedEntry& added)
{
    // The clamp keeps the search inside the array whatever the count says. The search starts at
    // the end, where an added entry normally still is. With three entries and the added one at
    // index 1, links[2] moves to index 1, index 2 becomes null and the count drops to 2.
    const int count = std::min<int>(*added.count, kBlocMaxLinks);
    for (int k = count - 1; k >= 0; --k)
    {
        if (added.links[k] == added.entry)
        {
            std::copy(added.links + k + 1, added.links + count, added.links + k);
            added.links[count - 1] = nullptr;
            *added.count = static_cast<u8>(count - 1);
            return;
        }
    }
}

bool ShowsFaultyBlocks(int result)
{
    return result == 52 || result == 60 || result == 61 || (result >= 70 && result <= 74);
}

} // namespace

// Each bound output and setpoint output gets a temporary pseudo-block as its consumer, each
// external input loses its source, and the diagram is then compiled on a worker. The result is 1
// only for a code that does not block. The caller's code is written once the compile has ended,
// even when 0 is returned, and stays untouched on the earlier exits.
int CFctMacroDef::Check(int* result)
{
    IFctProjectDocument* const document = GetDocument();
    IFctMacroServices* const services = FctGetMacroServices();
    SMacroCompileTarget target;
    if (document == nullptr || services == nullptr ||
        !services->GetCompileTarget(*document, target) || AllocDiagramme() == 0)
    {
        return 0;
    }

    // The pseudo-blocks and the entries they add live until the compile's worker has ended; on
    // every way out the lists get back exactly what they held and the table only the
    // definition's own records.
    CBaseGestObjet pseudoBlocks(true);
    std::vector<SAddedEntry> added;
    // Declared after the two lists it uses, so it runs before they are destroyed. The order inside
    // matters: the entries and the diagram table point into the pseudo-blocks, which are therefore
    // deleted last.
    const ScopeExit restore(
        [&]
        {
            for (auto it = added.rbegin(); it != added.rend(); ++it)
            {
                RemoveEntry(*it);
            }
            RebuildDiagrammeTable();
            pseudoBlocks.DeleteAll();
        });

    for (CFctLienExterne* link : GetExternalLinks())
    {
        if (link->pinKind != kPinOutput && link->pinKind != kPinSetpoint)
        {
            continue;
        }
        CFctBase* const inner = FindInnerBlock(link->innerNumber);
        if (inner == nullptr)
        {
            continue;
        }
        const u32 dataType = inner->GetPinDataType(static_cast<int>(link->pinKind), link->pinIndex);
        // A pin that is neither bit nor word gives 0 and is compiled without a pseudo-block.
        const u16 pinType =
            dataType == kTypeBit ? kMacroPinBit : (dataType == kTypeWord ? kMacroPinWord : 0);
        if (pinType == 0)
        {
            continue;
        }
        SAddedEntry entry;
        if (link->pinKind == kPinOutput)
        {
            SBlocLiens* const list = inner->GetOutputLinks(link->pinIndex);
            // A full list has no slot left for one more entry, so the output is left as it is.
            if (list == nullptr || list->count >= kBlocMaxLinks)
            {
                continue;
            }
            entry = {&list->count, list->links, nullptr};
        }
        else
        {
            SBlocLiensConsigne* const list = inner->GetSetpointLinks(link->pinIndex);
            if (list == nullptr || list->count >= kBlocMaxLinks)
            {
                continue;
            }
            entry = {&list->count, list->links, nullptr};
        }
        CFctBase* const pseudo = FctNewMacroPinBlock(pinType);
        if (pseudo == nullptr)
        {
            continue;
        }
        // Handed to the owning list at once, so that the early continue below leaves nothing to
        // free.
        pseudoBlocks.Add(pseudo);
        SBlocSource* const source =
            pseudo->AllocBlocDiagramme() != 0 ? pseudo->GetInputSource(0) : nullptr;
        if (source == nullptr)
        {
            continue;
        }
        pseudo->SetNumber(0xFFFF);
        // The link is made in both directions: the source names the list here, and the list
        // receives the source below.
        if (link->pinKind == kPinOutput)
        {
            source->output = inner->GetOutputLinks(link->pinIndex);
        }
        else
        {
            source->setpoint = inner->GetSetpointLinks(link->pinIndex);
        }
        entry.entry = source;
        // The entry takes the first free slot and the count follows: with a count of 2 it goes to
        // links[2] and the count becomes 3. It is recorded right after, since the restore removes
        // only recorded entries.
        entry.links[(*entry.count)++] = source;
        added.push_back(entry);
        AddToDiagramme(pseudo->GetBlocDiagramme());
    }
    for (CFctLienExterne* link : GetExternalLinks())
    {
        CFctBase* const inner =
            link->pinKind == kPinInput ? FindInnerBlock(link->innerNumber) : nullptr;
        if (SBlocSource* source =
                inner != nullptr ? inner->GetInputSource(link->pinIndex) : nullptr)
        {
            // An external input has no source inside the definition compiled alone. The restore
            // does not put these two pointers back.
            source->output = nullptr;
            source->setpoint = nullptr;
        }
    }

    // The job holds plain pointers to both, so they must outlive the worker; each exit below comes
    // after it has ended or failed to start.
    auto image = std::make_unique<SProgImage>();
    auto report = std::make_unique<SCompilRapport>();
    CDllDC42::SCompileJob job;
    job.command = target.programMode == 2 ? COMPIL_FBD_ETENDU : COMPIL_FBD;
    job.diagram = GetDiagramme();
    job.controller = target.controller;
    std::copy(std::begin(target.extensions), std::end(target.extensions), job.extensions);
    job.image = image.get();
    job.report = report.get();
    int code = 0;
    if (!g_DllCompiler.StartCompile(job))
    {
        return 0;
    }
    if (!g_DllCompiler.WaitForCompile(kWaitBeforeProgressMs, &code))
    {
        if (!services->RunCheckProgress(IhmFormat(kTextChecking, {GetDisplayName()}),
                                        g_DllCompiler))
        {
            // The worker still reads the diagram, the pseudo-blocks and the link lists: it is
            // stopped and joined before the restore above gives them back.
            g_DllCompiler.CancelCompile(nullptr);
            services->RunDeferredCommand(*document);
            return 0;
        }
        // The progress call returns only whether to go on, so this wait fetches the code.
        g_DllCompiler.WaitForCompile(Event::kWaitForever, &code);
    }
    if (result != nullptr)
    {
        *result = code;
    }
    // The faulty blocks are shown on the first instance, before the blocking test, so that they
    // are visible when the error is reported.
    const std::vector<CFctMacro*> instances = GetInstances();
    if (ShowsFaultyBlocks(code) && !instances.empty())
    {
        services->ShowFaultyBlocks(*this, *instances.front());
    }
    if (CDllDC42::IsBlockingResult(code))
    {
        g_DllCompiler.ReportError(code, 0);
        return 0;
    }
    for (CFctMacro* instance : instances)
    {
        // Reached only after a compile that did not block, so a failed check leaves the instances'
        // ranks as they were.
        instance->CopyRanksFromDef();
    }
    return 1;
}
