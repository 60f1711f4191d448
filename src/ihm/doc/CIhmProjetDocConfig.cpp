/*
 * Runs the document's configuration sheet, from enabling its commands to storing the edited
 * values, and handles the macro password, date format and recipient replacements that go with it.
 * OnProgramConfiguration copies the diagram header, the extensions' settings and several document
 * members into an SIhmProgramSettings, lets the dialog edit that copy, and hands it to
 * ApplyConfiguration once the dialog is accepted. ApplyConfiguration compares the copy with the
 * current state and writes it back inside one undoable action only if something differs. Recipient
 * changes are then carried into the alarm books and the message blocks.
 */
#include "ihm/doc/CIhmProjetDoc.h"

#include "app/IhmMessages.h"
#include "dev/CDevExtension.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevJ9.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/mixins/CFctMessageBase.h"
#include "ihm/doc/IDocumentDialogs.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/doc/IhmMacroPassword.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr unsigned kTextPropertiesLabel = 39020;
constexpr unsigned kTextCycleFactorChanged = 36170;
constexpr unsigned kTextPasswordRetry = 37664;
constexpr unsigned kTextPasswordLocked = 37665;
constexpr int kPasswordTries = 3;
constexpr u16 kTypeFbdMessage = 87;
constexpr u16 kTypeLadderMessage = 174;

constexpr u32 kCommandProperties = 32915;
constexpr u32 kCommandPropertiesMenu = 33111;
constexpr u32 kCommandConfiguration = 33134;
constexpr u32 kCommandDateFormat = 33135;
constexpr u32 kCommandSlot2 = 32977;
constexpr u32 kCommandSlot3 = 32978;
constexpr u32 kCommandCommModule = 32979;

using EPage = IDocumentDialogs::EConfigurationPage;
using EExtensionPage = SIhmProgramSettings::EExtensionPage;

// Flattens an extension's settings into one array, with the extra value in the last element, so
// that two states can be compared in one step. An empty slot gives a record of zeros.
SIhmProgramSettings::ExtensionRecord RecordOf(const CDevExtension* extension)
{
    SIhmProgramSettings::ExtensionRecord record{};
    if (extension != nullptr)
    {
        std::copy(extension->GetCommSettings().begin(), extension->GetCommSettings().end(),
                  record.begin());
        record.back() = extension->GetCommSettingsExtra();
    }
    return record;
}

// Reverse of RecordOf: the first kSettingsSize elements are the settings and the last one is the
// extra value. An empty slot is skipped, so callers may pass the slot pointer unchecked.
void WriteRecord(CDevExtension* extension, const SIhmProgramSettings::ExtensionRecord& record)
{
    if (extension == nullptr)
    {
        return;
    }
    std::array<u8, CDevExtension::kSettingsSize> settings{};
    std::copy(record.begin(), record.begin() + CDevExtension::kSettingsSize, settings.begin());
    extension->SetCommSettings(settings, record.back());
}

// Picks the sheet page from the extension's reference. The kinds are tested in turn and the first
// match wins; an empty slot or a reference of another kind gives kNone, which makes the slot 2
// command return without opening the sheet.
EExtensionPage PageOfSlot2(const CDevExtension* extension)
{
    if (extension == nullptr)
    {
        return EExtensionPage::kNone;
    }
    const CDevExtensionKinds& kinds = CDevExtensionKinds::Installed();
    const std::string reference = extension->GetReference();
    if (kinds.IsModbus(reference))
    {
        return EExtensionPage::kModbus;
    }
    if (kinds.IsAnalog(reference))
    {
        return EExtensionPage::kAnalogue;
    }
    if (kinds.IsEthernet(reference))
    {
        return EExtensionPage::kEthernet;
    }
    return EExtensionPage::kNone;
}

bool IsAnalogue(const CDevExtension* extension)
{
    return extension != nullptr &&
           CDevExtensionKinds::Installed().IsAnalog(extension->GetReference());
}

/// In a book, an entry equal to the old recipient becomes a copy of the new one (a copy of
/// its type too when `keepType` is false), or is removed when the new one has no name.
void ReplaceRecipient(CBaseAnnuaireDestinataire& book, const CBaseDestinataire& from,
                      const CBaseDestinataire& to, bool keepType)
{
    // The new list is built apart and swapped in at the end, so dropping an entry does not shift
    // the indexes the loop still has to visit.
    CBaseAnnuaireDestinataire result;
    for (int i = 0; i < book.GetCount(); ++i)
    {
        const CBaseDestinataire& entry = book.GetAt(i);
        auto copy = std::make_unique<CBaseDestinataire>();
        if (!entry.IsEqual(from))
        {
            copy->CopyFrom(entry);
        }
        else if (to.name.empty())
        {
            continue;
        }
        else
        {
            copy->CopyFrom(to);
            if (keepType)
            {
                copy->recipientType = entry.recipientType;
            }
        }
        result.Add(std::move(copy));
    }
    book.SwapEntries(result);
}

} // namespace

// ---- Macro password ----

u16 CIhmProjetDoc::GetMacroPasswordWord() const
{
    const SDiagramme* diagram = m_graphe->GetDiagramme();
    return diagram != nullptr ? diagram->password : 0;
}

void CIhmProjetDoc::SetMacroPasswordWord(u16 word)
{
    if (SDiagramme* diagram = m_graphe->GetDiagramme())
    {
        diagram->password = word;
    }
}

// Locks the macros unless the user types the number behind storedWord. A correct number, or a code
// of 0, which stands for no password, returns without touching m_macrosLocked.
void CIhmProjetDoc::AskMacroPassword(u16 storedWord)
{
    if (m_host->IsReadBackOpen())
    {
        return;
    }
    // Set before the first dialog, so the check counts as done whatever the user answers.
    m_macroPasswordChecked = true;
    const u16 expected = IhmMacroPasswordCode(storedWord);
    if (expected == 0)
    {
        return;
    }
    // With three tries, wrong numbers on attempts 1 and 2 show the retry message, and a third one
    // leaves the loop for the locked message. Cancelling locks at once, without a message.
    for (int attempt = 1; attempt <= kPasswordTries; ++attempt)
    {
        int number = 0;
        if (!m_dialogs->AskMacroPassword(number))
        {
            m_macrosLocked = true;
            return;
        }
        if (number == expected)
        {
            return;
        }
        if (attempt < kPasswordTries)
        {
            IhmMessageBoxId(kTextPasswordRetry, MB_OK | MB_ICONERROR);
        }
    }
    IhmMessageBoxId(kTextPasswordLocked, MB_OK | MB_ICONWARNING);
    m_macrosLocked = true;
}

// ---- Date format ----

u8 CIhmProjetDoc::SetDateFormat(u8 format)
{
    SDiagramme* diagram = m_graphe->GetDiagramme();
    if (diagram == nullptr)
    {
        return 0;
    }
    // Valid formats are 0 to 2; a larger value falls back to 0, so 3 is stored as 0. The caller
    // gets back the value really stored.
    diagram->dateFormat = format > 2 ? 0 : format;
    if (m_views != nullptr)
    {
        m_views->SetClockDateFormat(diagram->dateFormat);
    }
    return diagram->dateFormat;
}

// ---- Recipients ----

void CIhmProjetDoc::ApplyRecipientChanges()
{
    if (m_graphe == nullptr)
    {
        return;
    }
    // Changes are applied in list order, and each works on the books as the earlier ones left
    // them, so the order of the list matters.
    for (const auto& [from, to] : m_recipientChanges)
    {
        for (CFctBase* block : m_graphe->GetBlocks())
        {
            if (block->GetType() != kTypeFbdMessage && block->GetType() != kTypeLadderMessage)
            {
                continue;
            }
            // Entries in a message block keep their own recipient type, while the alarm books
            // below take the type of the new recipient.
            if (auto* message = dynamic_cast<CFctMessageBase*>(block))
            {
                ReplaceRecipient(message->GetRecipientBook(), from, to, true);
            }
        }
        ReplaceRecipient(m_comm.alarm1Recipients, from, to, false);
        ReplaceRecipient(m_comm.alarm2Recipients, from, to, false);
    }
}

// ---- The configuration sheet ----

bool CIhmProjetDoc::OnUpdateProgramConfiguration(u32 commandId)
{
    const bool edition = m_mode == kModeEdition;
    if (commandId != kCommandSlot2 && commandId != kCommandSlot3 && commandId != kCommandCommModule)
    {
        return edition;
    }
    const CDevExtension* extension = nullptr;
    if (m_controller != nullptr)
    {
        extension = commandId == kCommandSlot2   ? m_controller->GetExtensionBySlot(2)
                    : commandId == kCommandSlot3 ? m_controller->GetExtensionBySlot(3)
                                                 : FindCommExtension();
    }
    // An empty slot does not disable the command; a fitted extension without communication
    // settings does.
    const bool usable = edition && (extension == nullptr || extension->HasCommSettings());
    if (m_views != nullptr)
    {
        m_views->SetTitleBlockButton(commandId, usable);
    }
    return usable;
}

// Returns true once the command is dealt with, which includes a cancelled sheet, a wrong mode and
// an extension that is not fitted; false is kept for a graph without a diagram.
bool CIhmProjetDoc::OnProgramConfiguration(u32 commandId)
{
    SDiagramme* diagram = m_graphe->GetDiagramme();
    if (diagram == nullptr)
    {
        return false;
    }
    if (m_mode != kModeEdition || m_controller == nullptr)
    {
        return true;
    }
    const SModeleControleur& model = m_controller->GetModel();
    CDevExtension* slot2 = m_controller->GetExtensionBySlot(2);
    CDevExtension* slot3 = m_controller->GetExtensionBySlot(3);
    CDevExtension* comm = FindCommExtension();

    SIhmProgramSettings settings;
    // The lengths come from the settings arrays, so the diagram's title and author fields must be
    // at least that long.
    std::memcpy(settings.title.data(), diagram->title, settings.title.size());
    std::memcpy(settings.author.data(), diagram->author, settings.author.size());
    settings.versionMajor = diagram->versionMajor;
    settings.versionMinor = diagram->versionMinor;
    settings.comment = m_comment;
    // The sheet works with the number the user types; ApplyConfiguration passes it through the
    // same function again to get the stored word.
    settings.macroPassword = IhmMacroPasswordCode(diagram->password);
    settings.cycleFactor = diagram->cycleFactor;
    settings.minCycleFactor = model.minCycleFactor;
    settings.maxCycleFactor = model.maxCycleFactor;
    settings.watchdogAction = diagram->watchdogAction;
    settings.inputFilter = diagram->inputFilter;
    settings.pwmFrequency = diagram->pwmFrequency;
    settings.hasPwm =
        m_programLanguage == IFctProjectDocument::kLanguageFbd && m_controller->HasPwmOutput();
    settings.fbdProgram = m_programLanguage == IFctProjectDocument::kLanguageFbd;
    settings.macrosLocked = m_macrosLocked;
    settings.baseCycleMs = model.baseCycleMs;
    // The low four bits hold the lock state and 1 means locked, so 0x31 is locked and 0x30 is not.
    // The high four bits play no part here.
    settings.frontPanelLocked = (diagram->frontPanelOptions & 0x0F) == 1;
    settings.compileOption = m_compileOption;
    settings.dateFormat = diagram->dateFormat;
    settings.summerTimeRule = m_summerTimeRule;
    settings.supportsSummerTime = m_controller->HasClock();
    settings.slot2Page = PageOfSlot2(slot2);
    settings.slot2Settings = RecordOf(slot2);
    settings.hasSlot3Analogue = IsAnalogue(slot3);
    settings.slot3Settings = RecordOf(slot3);
    if (CDevExtension* analogue = IsAnalogue(slot2) ? slot2 : IsAnalogue(slot3) ? slot3 : nullptr)
    {
        for (int i = 0; i < 2; ++i)
        {
            settings.analogueInputLines[i] = analogue->GetIoLine(i, true);
            settings.analogueOutputLines[i] = analogue->GetIoLine(i, false);
        }
    }
    settings.hasCommPage = comm != nullptr;
    if (settings.hasCommPage)
    {
        settings.comm = m_comm;
        for (const auto& change : m_recipientChanges)
        {
            settings.recipientChanges.emplace_back(change.first, change.second);
        }
    }
    settings.history.CopyFrom(m_history);

    EPage page = EPage::kProperties;
    switch (commandId)
    {
    case kCommandSlot2:
        if (settings.slot2Page == EExtensionPage::kNone || slot2 == nullptr ||
            !slot2->HasCommSettings())
        {
            return true;
        }
        page = EPage::kSlot2Extension;
        break;
    case kCommandSlot3:
        if (!settings.hasSlot3Analogue)
        {
            return true;
        }
        page = EPage::kSlot3Extension;
        break;
    case kCommandCommModule:
        if (!settings.hasCommPage)
        {
            return true;
        }
        page = EPage::kCommunication;
        break;
    case kCommandConfiguration:
        page = EPage::kConfiguration;
        break;
    case kCommandDateFormat:
        page = EPage::kDate;
        break;
    default:
        break;
    }
    if (!m_dialogs->RunConfigurationSheet(settings, page))
    {
        return true;
    }
    ApplyConfiguration(settings);
    return true;
}

// Needs a diagram and a controller, both checked by OnProgramConfiguration and not again here.
// Returns false, without creating an undo step, if nothing differs.
bool CIhmProjetDoc::ApplyConfiguration(const SIhmProgramSettings& settings)
{
    SDiagramme* diagram = m_graphe->GetDiagramme();
    CDevExtension* slot2 = m_controller->GetExtensionBySlot(2);
    CDevExtension* slot3 = m_controller->GetExtensionBySlot(3);
    const bool locked = (diagram->frontPanelOptions & 0x0F) == 1;
    // Limited as SetDateFormat does it, so a sheet value of 5 over a stored 0 does not count as a
    // change.
    const u8 dateFormat = settings.dateFormat > 2 ? 0 : settings.dateFormat;
    // The first element of the rule is left out of the comparison: a difference there alone does
    // not make the settings changed.
    const bool ruleChanged =
        !std::equal(settings.summerTimeRule.begin() + 1, settings.summerTimeRule.end(),
                    m_summerTimeRule.begin() + 1);
    // Slot 3 and the communication data count only if the sheet had a page for them. The history
    // is not compared here; its own modified flag decides.
    const bool changed =
        (slot2 != nullptr && RecordOf(slot2) != settings.slot2Settings) ||
        (settings.hasSlot3Analogue && RecordOf(slot3) != settings.slot3Settings) ||
        (settings.hasCommPage && !settings.comm.IsEqual(m_comm)) ||
        std::memcmp(settings.title.data(), diagram->title, settings.title.size()) != 0 ||
        std::memcmp(settings.author.data(), diagram->author, settings.author.size()) != 0 ||
        settings.versionMajor != diagram->versionMajor ||
        settings.versionMinor != diagram->versionMinor || settings.comment != m_comment ||
        settings.macroPassword != IhmMacroPasswordCode(diagram->password) ||
        settings.cycleFactor != diagram->cycleFactor ||
        settings.watchdogAction != diagram->watchdogAction ||
        settings.inputFilter != diagram->inputFilter || settings.frontPanelLocked != locked ||
        settings.compileOption != m_compileOption ||
        settings.pwmFrequency != diagram->pwmFrequency || ruleChanged ||
        dateFormat != diagram->dateFormat || settings.historyModified;
    if (!changed)
    {
        return false;
    }
    const int action = BeginUndoableAction(IhmLoadString(kTextPropertiesLabel));
    // Must come before the header is overwritten below, since it compares the new factor with the
    // old one.
    if (settings.cycleFactor != diagram->cycleFactor &&
        m_programLanguage == IFctProjectDocument::kLanguageFbd)
    {
        IhmMessageBoxId(kTextCycleFactorChanged, MB_OK | MB_ICONINFORMATION);
    }
    std::memcpy(diagram->title, settings.title.data(), settings.title.size());
    std::memcpy(diagram->author, settings.author.data(), settings.author.size());
    diagram->versionMajor = settings.versionMajor;
    diagram->versionMinor = settings.versionMinor;
    m_comment = settings.comment;
    diagram->password = IhmMacroPasswordCode(static_cast<u16>(settings.macroPassword));
    diagram->cycleFactor = settings.cycleFactor;
    diagram->inputFilter = settings.inputFilter;
    diagram->watchdogAction = settings.watchdogAction;
    m_compileOption = settings.compileOption;
    diagram->pwmFrequency = settings.pwmFrequency;
    // Replaces the low four bits and keeps the high ones: unlocking 0x31 gives 0x30.
    diagram->frontPanelOptions =
        static_cast<u8>((diagram->frontPanelOptions & 0xF0) | (settings.frontPanelLocked ? 1 : 0));
    SetDateFormat(settings.dateFormat);
    if (m_controller->HasClock())
    {
        m_summerTimeRule = settings.summerTimeRule;
    }
    WriteRecord(slot2, settings.slot2Settings);
    if (settings.hasSlot3Analogue)
    {
        WriteRecord(slot3, settings.slot3Settings);
    }
    if (settings.hasCommPage)
    {
        // The new books must be in m_comm before ApplyRecipientChanges runs, because it edits the
        // alarm lists there; assigning afterwards would overwrite its work.
        m_comm = settings.comm;
        m_recipientChanges.clear();
        for (const auto& change : settings.recipientChanges)
        {
            m_recipientChanges.emplace_back(change.first, change.second);
        }
        ApplyRecipientChanges();
    }
    UpdateProgramTitle();
    // Comes after WriteRecord, because the header takes a copy of the extensions' settings.
    WriteModelToDiagramme();
    m_history.CopyFrom(settings.history);
    EndUndoableAction(action, false);
    return true;
}
