#pragma once

#include "libs/modlog/CSlotTable.h"
#include "shared/ModLogEntries.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

/// The logic model library: the built-in block descriptions and the four registries (block
/// descriptions, controller, extension and performance models) that the program fills and the
/// compiler, the decompiler and the loader read. Every lookup copies the whole record into the
/// caller's buffer; every refused call changes nothing. Each registry has its own lock, since
/// readers run on worker threads while the user-interface thread adds and removes.
class CModLogLibrary
{
public:
    static constexpr uint16_t kLogicCapacity = 65065;
    static constexpr uint16_t kModelCapacity = 256;

    /// Registers the built-in descriptions, in ascending type order, in the first slots; they
    /// stay registered for the life of the library.
    explicit CModLogLibrary(std::vector<SModeleLogique> builtins);

    // The four entries, with the arguments and results of the exported functions. They throw
    // nothing: any failure, an allocation included, is MODLOG_ERR with nothing changed.
    int ModeleLogique(int command, SVersionDll* version, const uint16_t* type,
                      SModeleLogique* model) noexcept;
    int ModeleJ9(int command, SVersionDll* version, const uint8_t* key,
                 SModeleControleur* model) noexcept;
    int ModeleX(int command, SVersionDll* version, const uint8_t* key, const uint8_t* name,
                SModeleExtension* model) noexcept;
    int ModelePerf(int command, SVersionDll* version, const int16_t* entryKey,
                   const uint8_t* tableKey, const int32_t* size, const SModelePerf* table,
                   SModelePerfEntry* destination) noexcept;

    /// Slot count of the block-description registry.
    uint16_t LogicSlotCount() const;

private:
    struct SEnregModele
    {
        uint16_t type = 0;
        const SModeleLogique* model = nullptr; ///< a built-in description or `copy`
        uint8_t origin = 0;                    ///< 1 built-in, 2 added
        std::unique_ptr<SModeleLogique> copy;

        bool IsFree() const { return model == nullptr; }
        void Clear();
    };

    struct SEnregControleur
    {
        uint16_t key = 0; ///< the model's key at its offset 256
        std::unique_ptr<SModeleControleur> model;

        bool IsFree() const { return model == nullptr; }
        void Clear();
    };

    struct SEnregExtension
    {
        uint8_t name[8] = {}; ///< the model's reference, compared as 8 raw bytes
        std::unique_ptr<SModeleExtension> model;
        uint8_t key = 0; ///< low byte of the model's position code

        bool IsFree() const { return model == nullptr; }
        void Clear();
    };

    struct SEnregPerf
    {
        uint8_t key = 0;
        std::unique_ptr<SModelePerf> table;

        bool IsFree() const { return table == nullptr; }
        void Clear();
    };

    int AddLogic(uint16_t type, const SModeleLogique& model);
    int RemoveLogic(uint16_t type);
    int ReadLogic(uint16_t type, SModeleLogique& model);

    int AddController(const SModeleControleur& model);
    int RemoveController(uint8_t key);
    int ReadController(uint8_t key, SModeleControleur& model);

    int AddExtension(const SModeleExtension& model);
    int RemoveExtension(uint8_t key, const uint8_t* name);
    int ReadExtension(uint8_t key, const uint8_t* name, SModeleExtension& model);

    int AddPerf(uint8_t tableKey, int32_t size, const SModelePerf& table);
    int RemovePerf(uint8_t tableKey);
    int ReadPerfEntry(int16_t entryKey, uint8_t tableKey, SModelePerfEntry& entry);

    std::vector<SModeleLogique> m_builtins;

    mutable std::mutex m_logicLock;
    CSlotTable<SEnregModele> m_logic{kLogicCapacity};

    std::mutex m_controllerLock;
    CSlotTable<SEnregControleur> m_controllers{kModelCapacity};

    std::mutex m_extensionLock;
    CSlotTable<SEnregExtension> m_extensions{kModelCapacity};

    std::mutex m_perfLock;
    CSlotTable<SEnregPerf> m_perfs{kModelCapacity};
};
