/*
 * Sends commands to the monitoring library and keeps the record of simulated inputs that
 * accompanies each of them. A command checks that the entry is bound, goes through Call, and has
 * its code stored and reported by Conclude, or by Init itself for the version. The record is read
 * and changed under m_stateLock, its items being found by operand code through a table of groups.
 * Call copies the record and releases that lock before it takes the loader lock, so the two are
 * not nested there.
 */
#include "dll/CDllDC43.h"

#include "app/IhmMessages.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC44.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/CDllDC4A.h"
#include "dll/DllLinkContext.h"
#include "dll/DllLoaderLock.h"

#include <cstring>
#include <mutex>

CDllDC43 g_DllMonitor;

namespace
{
constexpr unsigned kTextMissingEntry = 37085; ///< "Erreur fonction monitoring inconnue"
constexpr unsigned kTextFormat = 37086;       ///< "%s\n(erreur n° DC43_%d)"

unsigned ResultText(int result)
{
    switch (result)
    {
    case MONITOR_ERR_COMM:
        return 37058; // "Problème de communication avec la cible"
    case MONITOR_ERR_VALEUR:
        return 37059; // "Erreur interne"
    case MONITOR_ERR_CHARGEUR:
        return 37060; // "Erreur du module chargeur."
    case MONITOR_ERR_DLL:
        return 37054; // "Erreur lors du chargement d'une DLL"
    default:
        return 38051; // "Erreur inconnue"
    }
}

/// A group of operand codes and where its items lie in the simulated-input record.
struct SStateGroup
{
    int firstCode;
    int lastCode;
    int bitByte;    ///< offset of the group's bit byte
    int bitBase;    ///< code of bit 0 of that byte
    int wordOffset; ///< offset of the group's first word, kNoItem when it has none
    int wordCount;
};

// The first two rows share the twelve base words but have a bit byte each. Code 66 falls in the
// third row: bit byte 2, bit 66 - 64 = 2. Codes 32 to 63 and those above 127 match no row. The
// ranges do not overlap, so the order of the rows does not matter.
constexpr SStateGroup kStateGroups[] = {
    {0, 7, 0, 0, offsetof(SSimulatedInputs, baseWords), 12},
    {8, 31, 1, 8, offsetof(SSimulatedInputs, baseWords), 12},
    {64, 95, 2, 64, offsetof(SSimulatedInputs, firstExtensionWords), 8},
    {96, 127, 3, 96, offsetof(SSimulatedInputs, secondExtensionWords), 8},
};

const SStateGroup* FindGroup(int code)
{
    for (const SStateGroup& group : kStateGroups)
    {
        if (code >= group.firstCode && code <= group.lastCode)
            return &group;
    }
    return nullptr;
}

/// Bit number of a code within its group's byte; above 7 the byte holds no such bit.
int BitNumber(const SStateGroup& group, int code)
{
    // Code 10 gives bit 10 - 8 = 2, but code 20 gives 12: its group accepts it for words, while
    // the callers refuse it as a bit.
    return code - group.bitBase;
}
} // namespace

bool CDllDC43::Load(const std::string& path)
{
    return LoadModule(path) && BindEntry(m_entry, "J9DC43_MONITOR", kTextMissingEntry);
}

void CDllDC43::Unload()
{
    // When LockHandle takes the loader lock, it covers both the close and the clearing of the
    // entry. The base Unload then locks a second time on the same thread, which needs a re-entrant
    // lock.
    const std::unique_lock<CriticalSection> lock = LockHandle();
    CDllBase::Unload();
    m_entry = nullptr;
}

bool CDllDC43::Init(SVersionDll* version)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    // The version request names the FBD simulator as target and carries no blocks, values or
    // model; Call still adds the input record and the module handles.
    const int code =
        Call(CHARGEUR_CIBLE_SIMU_FBD, MONITOR_VERSION, version, nullptr, nullptr, nullptr, nullptr);
    if (code != MONITOR_OK)
    {
        ReportError(code, 0);
        return false;
    }
    SetVersion(version);
    return true;
}

int CDllDC43::ReportError(int result, unsigned additionalTextId)
{
    if (!GetReportErrors())
        return 0;
    return ShowLibraryError(kTextFormat, IhmLoadString(ResultText(result)), result,
                            additionalTextId, MB_ICONERROR);
}

bool CDllDC43::SendChanges(int target, SBlocDiagramme** blocks, SValeursCible* values, int* result,
                           const SModeleControleur* model)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    // `result` receives the library's code on success and on failure alike, but stays untouched
    // when the entry is missing, since the method has returned before this.
    return Conclude(Call(target, MONITOR_ENVOIE_MODIFS, nullptr, blocks, nullptr, values, model),
                    result);
}

bool CDllDC43::UpdateOutputs(int target, SBlocDiagramme** blocks, SValeursCible* values,
                             int* result, const SModeleControleur* model)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    return Conclude(Call(target, MONITOR_MAJ_SORTIES, nullptr, blocks, nullptr, values, model),
                    result);
}

bool CDllDC43::UpdateAllValues(int target, SBlocDiagramme** blocks, SValeursCible* values,
                               int* result, const SModeleControleur* model)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    return Conclude(Call(target, MONITOR_MAJ_TOUT, nullptr, blocks, nullptr, values, model),
                    result);
}

bool CDllDC43::UpdateFrontPanel(int target, SFaceAvant* frontPanel, int* result,
                                const SModeleControleur* model)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    // The only command here that passes a front panel; blocks and values stay null.
    return Conclude(
        Call(target, MONITOR_MAJ_FACE_AVANT, nullptr, nullptr, frontPanel, nullptr, model), result);
}

void CDllDC43::ClearStateRecord(bool whole)
{
    std::lock_guard lock(m_stateLock);
    if (whole)
        m_state = SSimulatedInputs{};
    else
        std::memset(m_state.bits, 0, 3);
}

// Gives a byte offset into the record, or kNoItem. For a bit the index is ignored and the offset
// is that of the whole byte, the caller picking the bit with BitNumber. For a word, code 70 with
// index 3 gives the start of the first extension's words plus 6. Offset 0 is a valid answer (the
// bits of codes 0 to 7), so callers must compare with kNoItem, not with 0.
int CDllDC43::FindStateItem(int code, int index, int kind)
{
    const SStateGroup* group = FindGroup(code);
    if (group == nullptr)
        return kNoItem;
    if (kind == kKindBit)
        return group->bitByte;
    // The index is checked against its group, so that a word never lands in the next group or
    // past the record.
    if (kind == kKindWord && index >= 0 && index < group->wordCount)
        return group->wordOffset + 2 * index;
    // Reached by an unknown kind or an index outside the group: index 11 is the last one for code
    // 0, index 7 for code 64.
    return kNoItem;
}

bool CDllDC43::GetStateValue(int code, int index, int kind, int* value) const
{
    const int item = FindStateItem(code, index, kind);
    if (item == kNoItem || value == nullptr)
        return false;
    std::lock_guard lock(m_stateLock);
    const auto* bytes = reinterpret_cast<const u8*>(&m_state);
    // Words lie high byte first whatever the processor's order: bytes 0x01 and 0x2C read as 300.
    // SetStateValue writes them the same way.
    if (kind == kKindWord)
    {
        *value = (bytes[item] << 8) | bytes[item + 1];
        return true;
    }
    // FindGroup cannot give null here, because FindStateItem has already found the group of this
    // code.
    const int bit = BitNumber(*FindGroup(code), code);
    if (bit > 7)
        return false;
    *value = (bytes[item] >> bit) & 1;
    return true;
}

bool CDllDC43::SetStateValue(int code, int index, int kind, int value)
{
    const int item = FindStateItem(code, index, kind);
    if (item == kNoItem)
        return false;
    std::lock_guard lock(m_stateLock);
    auto* bytes = reinterpret_cast<u8*>(&m_state);
    if (kind == kKindWord)
    {
        // Only the low 16 bits are kept: 70000 (0x11170) is stored as 0x1170, that is 4464.
        bytes[item] = static_cast<u8>(value >> 8);
        bytes[item + 1] = static_cast<u8>(value);
        return true;
    }
    const int bit = BitNumber(*FindGroup(code), code);
    if (bit > 7)
        return false;
    // Code 10 works on byte 1 with mask 1 << 2 = 4, leaving the other seven bits alone. A value
    // other than 0 or 1 changes nothing, yet the answer is TRUE.
    if (value == 1)
        bytes[item] = static_cast<u8>(bytes[item] | (1u << bit));
    else if (value == 0)
        bytes[item] = static_cast<u8>(bytes[item] & ~(1u << bit));
    return true;
}

void CDllDC43::CopyStateRecord(SSimulatedInputs& out) const
{
    std::lock_guard lock(m_stateLock);
    out = m_state;
}

int CDllDC43::Call(int target, int command, SVersionDll* version, SBlocDiagramme** blocks,
                   SFaceAvant* frontPanel, SValeursCible* values, const SModeleControleur* model)
{
    // The library gets a copy of the inputs, taken before the call: the user-interface thread
    // may change the record meanwhile.
    SSimulatedInputs inputs;
    CopyStateRecord(inputs);
    // Held for the whole library call, so that a module handle changed only under this lock, such
    // as that of g_DllModLog, stays valid while the library uses it. It is released on return,
    // before Conclude or Init can show a message box.
    std::lock_guard lock(DllLoaderCriticalSection());
    return m_entry(target, command, version, blocks, frontPanel, values, &g_LienComm, model,
                   &inputs, g_DllModLog.GetModule(), g_DllSimuFbd.GetModule(),
                   g_DllSimuLd.GetModule(), g_DllLoader.GetModule(), g_DllComm.GetModule());
}

bool CDllDC43::Conclude(int code, int* result)
{
    // Stored before any report, so the caller has the code even when reports are off.
    if (result != nullptr)
        *result = code;
    if (code == MONITOR_OK)
        return true;
    ReportError(code, 0);
    return false;
}
