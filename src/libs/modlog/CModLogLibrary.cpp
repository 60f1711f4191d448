/*
 * Four registries (logic, controller, extension and performance models) live behind command-driven
 * entries that report every outcome as an integer code. An entry checks the pointers its command
 * needs, then calls the add, remove or read method for that registry, all inside a wrapper that
 * turns exceptions into an error code. Each registry has its own lock, and no method takes two of
 * them, so there is no lock order to respect. Added models are stored as private heap copies and
 * reads copy them out again, so callers never hold a pointer into a registry. Built-in logic
 * descriptions are loaded by the constructor and can be neither replaced nor removed.
 */
#include "libs/modlog/CModLogLibrary.h"

#include <cassert>
#include <cstring>

namespace
{
// Both origin values are non-zero, so they stay distinct from the 0 that Clear leaves in a slot.
constexpr uint8_t kOriginBuiltin = 1;
constexpr uint8_t kOriginAdded = 2;

int WriteVersion(SVersionDll* version)
{
    if (version == nullptr)
        return MODLOG_ERR;
    *version = kModLogVersion;
    return MODLOG_OK;
}

// The conversion to unsigned comes before the mask so that a negative position also gives a
// well-defined byte: 0x0203 gives 0x03, and -1 gives 0xFF.
uint8_t ExtensionKey(const SModeleExtension& model)
{
    // The registry key is the byte at offset 256: the low byte of the little-endian position.
    return static_cast<uint8_t>(static_cast<uint32_t>(model.positionCode) & 0xFF);
}

/// Runs the work of an entry; an exception (a copy that cannot be allocated, a lock that cannot
/// be taken) becomes MODLOG_ERR, since it must not leave through the library's C entries. Every
/// change is made after the last step that can throw, so a refused call has changed nothing.
template <class Work> int Guarded(Work work) noexcept
{
    try
    {
        return work();
    }
    catch (...)
    {
        return MODLOG_ERR;
    }
}
} // namespace

// Resets the slot to its empty state. For an added model this frees the heap copy; for a built-in
// one copy is already null, so only the pointer is dropped and the description itself stays in
// m_builtins.
void CModLogLibrary::SEnregModele::Clear()
{
    type = 0;
    model = nullptr;
    origin = 0;
    copy.reset();
}

void CModLogLibrary::SEnregControleur::Clear()
{
    key = 0;
    model.reset();
}

void CModLogLibrary::SEnregExtension::Clear()
{
    std::memset(name, 0, sizeof(name));
    key = 0;
    model.reset();
}

void CModLogLibrary::SEnregPerf::Clear()
{
    key = 0;
    table.reset();
}

// Slots for built-in descriptions point straight at the elements of m_builtins instead of owning
// copies. That vector must therefore not grow, shrink or be reassigned once this loop has run, or
// the slots would dangle.
CModLogLibrary::CModLogLibrary(std::vector<SModeleLogique> builtins)
    : m_builtins(std::move(builtins))
{
    std::lock_guard lock(m_logicLock);
    for (const SModeleLogique& model : m_builtins)
    {
        assert(model.type >= 1 && model.type <= kLastBuiltinType);
        // Types must rise strictly, which also rules out duplicates: 4, 5, 9 passes, while 4, 4
        // fails. The address test skips the first element, which has no predecessor to compare
        // with.
        assert(&model == m_builtins.data() || (&model - 1)->type < model.type);
        SEnregModele& slot = m_logic.Claim();
        slot.type = model.type;
        slot.model = &model;
        slot.origin = kOriginBuiltin;
    }
}

// Takes the lock shared with the add and remove paths so the count is not read in the middle of a
// change. This call does not go through Guarded, so an exception from the lock would reach the
// caller.
uint16_t CModLogLibrary::LogicSlotCount() const
{
    std::lock_guard lock(m_logicLock);
    return m_logic.Count();
}

// Each command tests only the pointers it uses, so a version request may pass null for type and
// model. The lambda can capture by reference because Guarded runs it before this call returns.
int CModLogLibrary::ModeleLogique(int command, SVersionDll* version, const uint16_t* type,
                                  SModeleLogique* model) noexcept
{
    return Guarded(
        [&]() -> int
        {
            switch (command)
            {
            case MODLOG_VERSION:
                return WriteVersion(version);
            // Succeeds without looking at any argument or taking the lock.
            case MODLOG_RIEN:
                return MODLOG_OK;
            case MODLOG_AJOUTE_LOGIQUE:
                if (type == nullptr || model == nullptr)
                    return MODLOG_ERR;
                return AddLogic(*type, *model);
            case MODLOG_RETIRE_LOGIQUE:
                if (type == nullptr)
                    return MODLOG_ERR;
                return RemoveLogic(*type);
            case MODLOG_LIT_LOGIQUE:
                if (type == nullptr || model == nullptr)
                    return MODLOG_ERR;
                return ReadLogic(*type, *model);
            default:
                return MODLOG_ERR;
            }
        });
}

// Adding needs no separate key, since it is taken from the model itself; removing and reading
// identify the model by the key byte.
int CModLogLibrary::ModeleJ9(int command, SVersionDll* version, const uint8_t* key,
                             SModeleControleur* model) noexcept
{
    return Guarded(
        [&]() -> int
        {
            switch (command)
            {
            case MODLOG_VERSION:
                return WriteVersion(version);
            case MODLOG_AJOUTE_CONTROLEUR:
                if (model == nullptr)
                    return MODLOG_ERR;
                return AddController(*model);
            case MODLOG_RETIRE_CONTROLEUR:
                if (key == nullptr)
                    return MODLOG_ERR;
                return RemoveController(*key);
            case MODLOG_LIT_CONTROLEUR:
                if (key == nullptr || model == nullptr)
                    return MODLOG_ERR;
                return ReadController(*key, *model);
            default:
                return MODLOG_ERR;
            }
        });
}

// An extension is identified by key and name together, so removing and reading need both, while
// adding derives both from the model.
int CModLogLibrary::ModeleX(int command, SVersionDll* version, const uint8_t* key,
                            const uint8_t* name, SModeleExtension* model) noexcept
{
    return Guarded(
        [&]() -> int
        {
            switch (command)
            {
            case MODLOG_VERSION:
                return WriteVersion(version);
            case MODLOG_AJOUTE_EXTENSION:
                if (model == nullptr)
                    return MODLOG_ERR;
                return AddExtension(*model);
            case MODLOG_RETIRE_EXTENSION:
                if (key == nullptr || name == nullptr)
                    return MODLOG_ERR;
                return RemoveExtension(*key, name);
            case MODLOG_LIT_EXTENSION:
                if (key == nullptr || name == nullptr || model == nullptr)
                    return MODLOG_ERR;
                return ReadExtension(*key, name, *model);
            default:
                return MODLOG_ERR;
            }
        });
}

// entryKey selects a line inside a table and tableKey the table, so only the read command needs
// both. Adding also requires the size the caller believes the table has.
int CModLogLibrary::ModelePerf(int command, SVersionDll* version, const int16_t* entryKey,
                               const uint8_t* tableKey, const int32_t* size,
                               const SModelePerf* table, SModelePerfEntry* destination) noexcept
{
    return Guarded(
        [&]() -> int
        {
            switch (command)
            {
            case MODLOG_VERSION:
                return WriteVersion(version);
            case MODLOG_AJOUTE_PERF:
                if (tableKey == nullptr || size == nullptr || table == nullptr)
                    return MODLOG_ERR;
                return AddPerf(*tableKey, *size, *table);
            case MODLOG_RETIRE_PERF:
                if (tableKey == nullptr)
                    return MODLOG_ERR;
                return RemovePerf(*tableKey);
            case MODLOG_LIT_PERF:
                if (entryKey == nullptr || tableKey == nullptr || destination == nullptr)
                    return MODLOG_ERR;
                return ReadPerfEntry(*entryKey, *tableKey, *destination);
            default:
                return MODLOG_ERR;
            }
        });
}

int CModLogLibrary::AddLogic(uint16_t type, const SModeleLogique& model)
{
    // A description is registered under its own type code, so the type argument must name it;
    // counts beyond the tables would send every reader past them.
    if (type <= kLastBuiltinType || model.type != type || !HasValidCounts(model))
        return MODLOG_ERR;
    // The allocation can throw, so it is done before the lock is taken and before a slot is
    // claimed. If the add is then refused, the unique_ptr frees the copy on return.
    auto copy = std::make_unique<SModeleLogique>(model);

    std::lock_guard lock(m_logicLock);
    if (m_logic.IsFull())
        return MODLOG_ERR;
    if (m_logic.FindFirst([type](const SEnregModele& slot) { return slot.model->type == type; }))
        return MODLOG_ERR;
    SEnregModele& slot = m_logic.Claim();
    slot.type = type;
    slot.copy = std::move(copy);
    // The pointer must be taken from slot.copy after the move, because the local copy is null by
    // then.
    slot.model = slot.copy.get();
    slot.origin = kOriginAdded;
    return MODLOG_OK;
}

int CModLogLibrary::RemoveLogic(uint16_t type)
{
    // Built-in types occupy 1 to kLastBuiltinType, so this range test alone protects them, before
    // any lookup.
    if (type <= kLastBuiltinType)
        return MODLOG_ERR;
    std::lock_guard lock(m_logicLock);
    if (m_logic.IsEmpty())
        return MODLOG_ERR;
    SEnregModele* slot =
        m_logic.FindFirst([type](const SEnregModele& s) { return s.model->type == type; });
    if (slot == nullptr)
        return MODLOG_ERR_LOGIQUE_INCONNU;
    m_logic.Release(*slot);
    return MODLOG_OK;
}

int CModLogLibrary::ReadLogic(uint16_t type, SModeleLogique& model)
{
    std::lock_guard lock(m_logicLock);
    if (m_logic.IsEmpty())
        return MODLOG_ERR;
    const SEnregModele* slot =
        m_logic.FindFirst([type](const SEnregModele& s) { return s.model->type == type; });
    if (slot == nullptr)
        return MODLOG_ERR_LOGIQUE_INCONNU;
    // The whole description is copied while the lock is held, since a removal on another thread
    // could free an added model as soon as the lock is released.
    model = *slot->model;
    return MODLOG_OK;
}

int CModLogLibrary::AddController(const SModeleControleur& model)
{
    if (!HasValidCounts(model))
        return MODLOG_ERR;
    auto copy = std::make_unique<SModeleControleur>(model);

    std::lock_guard lock(m_controllerLock);
    if (m_controllers.IsFull())
        return MODLOG_ERR;
    const uint16_t key = model.modelKey;
    if (m_controllers.FindFirst([key](const SEnregControleur& slot) { return slot.key == key; }))
        return MODLOG_ERR;
    SEnregControleur& slot = m_controllers.Claim();
    slot.key = key;
    slot.model = std::move(copy);
    return MODLOG_OK;
}

// An empty registry gives MODLOG_ERR, whereas a missing key among other models gives
// MODLOG_ERR_CONTROLEUR_INCONNU. Removing the last controller twice therefore returns MODLOG_OK,
// then MODLOG_ERR.
int CModLogLibrary::RemoveController(uint8_t key)
{
    std::lock_guard lock(m_controllerLock);
    if (m_controllers.IsEmpty())
        return MODLOG_ERR;
    // The slot keeps the model's 16-bit key; the requested byte is compared zero-extended.
    SEnregControleur* slot =
        m_controllers.FindFirst([key](const SEnregControleur& s) { return s.key == key; });
    if (slot == nullptr)
        return MODLOG_ERR_CONTROLEUR_INCONNU;
    m_controllers.Release(*slot);
    return MODLOG_OK;
}

int CModLogLibrary::ReadController(uint8_t key, SModeleControleur& model)
{
    std::lock_guard lock(m_controllerLock);
    if (m_controllers.IsEmpty())
        return MODLOG_ERR;
    // The same widened comparison as in RemoveController: a request for 0x05 matches a stored
    // 0x0005 but not 0x0105.
    const SEnregControleur* slot =
        m_controllers.FindFirst([key](const SEnregControleur& s) { return s.key == key; });
    if (slot == nullptr)
        return MODLOG_ERR_CONTROLEUR_INCONNU;
    model = *slot->model;
    return MODLOG_OK;
}

int CModLogLibrary::AddExtension(const SModeleExtension& model)
{
    if (!HasValidCounts(model))
        return MODLOG_ERR;
    auto copy = std::make_unique<SModeleExtension>(model);
    const uint8_t key = ExtensionKey(model);
    // The name is the first 8 bytes of the model's reference, compared as raw bytes. Padding and
    // letter case count, and no terminator is looked for.
    uint8_t name[8];
    std::memcpy(name, model.reference, sizeof(name));

    std::lock_guard lock(m_extensionLock);
    if (m_extensions.IsFull())
        return MODLOG_ERR;
    // Only the pair has to be unique: two extensions may share a key if their names differ, or a
    // name if their keys differ.
    auto sameKeyAndName = [key, &name](const SEnregExtension& slot)
    { return slot.key == key && std::memcmp(slot.name, name, sizeof(name)) == 0; };
    if (m_extensions.FindFirst(sameKeyAndName))
        return MODLOG_ERR;
    SEnregExtension& slot = m_extensions.Claim();
    std::memcpy(slot.name, name, sizeof(name));
    slot.key = key;
    slot.model = std::move(copy);
    return MODLOG_OK;
}

int CModLogLibrary::RemoveExtension(uint8_t key, const uint8_t* name)
{
    std::lock_guard lock(m_extensionLock);
    if (m_extensions.IsEmpty())
        return MODLOG_ERR;
    SEnregExtension* slot = m_extensions.FindFirst(
        [key, name](const SEnregExtension& s)
        { return s.key == key && std::memcmp(s.name, name, sizeof(s.name)) == 0; });
    if (slot == nullptr)
        return MODLOG_ERR_EXTENSION_INCONNUE;
    m_extensions.Release(*slot);
    return MODLOG_OK;
}

int CModLogLibrary::ReadExtension(uint8_t key, const uint8_t* name, SModeleExtension& model)
{
    std::lock_guard lock(m_extensionLock);
    if (m_extensions.IsEmpty())
        return MODLOG_ERR;
    const SEnregExtension* slot = m_extensions.FindFirst(
        [key, name](const SEnregExtension& s)
        { return s.key == key && std::memcmp(s.name, name, sizeof(s.name)) == 0; });
    if (slot == nullptr)
        return MODLOG_ERR_EXTENSION_INCONNUE;
    model = *slot->model;
    return MODLOG_OK;
}

int CModLogLibrary::AddPerf(uint8_t tableKey, int32_t size, const SModelePerf& table)
{
    // The copy is always a whole table: a caller that announces another size is refused rather
    // than given a buffer of its size that the copy would overrun.
    if (size != kPerfTableSize || table.entryCount < 0 || table.entryCount > kPerfMaxEntries)
        return MODLOG_ERR;
    // A table with zero entries gets this far and is stored; ReadPerfEntry later answers
    // MODLOG_ERR for it.
    auto copy = std::make_unique<SModelePerf>(table);

    std::lock_guard lock(m_perfLock);
    if (m_perfs.IsFull())
        return MODLOG_ERR;
    if (m_perfs.FindFirst([tableKey](const SEnregPerf& slot)
                          { return slot.table->tableNumber == tableKey; }))
        return MODLOG_ERR;
    SEnregPerf& slot = m_perfs.Claim();
    slot.key = tableKey;
    slot.table = std::move(copy);
    return MODLOG_OK;
}

int CModLogLibrary::RemovePerf(uint8_t tableKey)
{
    std::lock_guard lock(m_perfLock);
    if (m_perfs.IsEmpty())
        return MODLOG_ERR;
    SEnregPerf* slot =
        m_perfs.FindFirst([tableKey](const SEnregPerf& s) { return s.key == tableKey; });
    if (slot == nullptr)
        return MODLOG_ERR_PERF_INCONNU;
    m_perfs.Release(*slot);
    return MODLOG_OK;
}

// Copies out a single line of a table rather than the whole table. The destination is written only
// when the line is found, so it keeps its previous content on every error.
int CModLogLibrary::ReadPerfEntry(int16_t entryKey, uint8_t tableKey, SModelePerfEntry& entry)
{
    std::lock_guard lock(m_perfLock);
    if (m_perfs.IsEmpty())
        return MODLOG_ERR;
    // This starting value remains when the table is unknown as well as when the table exists but
    // lacks the entry, so the caller cannot tell these two cases apart.
    int result = MODLOG_ERR_PERF_ENTREE;
    // The search predicate does the work itself and reports through result and entry, so the slot
    // returned by FindFirst is ignored. Returning true here means stop, not success: an empty
    // table also ends the search.
    m_perfs.FindFirst(
        [&](const SEnregPerf& slot)
        {
            if (slot.key != tableKey)
                return false;
            const SModelePerf& table = *slot.table;
            if (table.entryCount == 0)
            {
                result = MODLOG_ERR;
                return true;
            }
            const int usable = UsableEntryCount(table);
            // The first matching line wins. With three usable lines keyed 10, 20 and 30, a request
            // for 20 stops at i = 1 and copies that line.
            for (int i = 0; i < usable; ++i)
            {
                if (table.entries[i].key == entryKey)
                {
                    entry = table.entries[i];
                    result = MODLOG_OK;
                    return true;
                }
            }
            // No line matched in this table, so the scan moves on to the remaining slots with
            // result unchanged.
            return false;
        });
    return result;
}
