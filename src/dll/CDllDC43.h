#pragma once

#include "dll/CDllBase.h"
#include "shared/MonitorEntry.h"

#include <mutex>

/// The program's access to the monitoring library, which copies the live values onto the
/// diagram's blocks, sends the values the user changed and refreshes the front panel, calling
/// the loader itself; every call therefore holds the loader lock. The wrapper also holds the
/// simulated-input record that the block classes set from the user-interface thread and that
/// the polling thread sends to the simulator: it is guarded by a lock of its own, and every
/// reader takes a copy.
class CDllDC43 : public CDllBase
{
public:
    /// Kinds of item of the simulated-input record.
    static constexpr int kKindBit = 2;
    static constexpr int kKindWord = 5;
    /// An item that the record does not hold.
    static constexpr int kNoItem = -1;

    bool Load(const std::string& path) override;
    void Unload() override;
    /// Identity of the library, asked on the FBD simulator target.
    bool Init(SVersionDll* version) override;
    /// "...(erreur n° DC43_%d)"; nothing and 0 when reports are off.
    int ReportError(int result, unsigned additionalTextId) override;

    /// Sends the user-changed values of the first block that has any (command 2).
    bool SendChanges(int target, SBlocDiagramme** blocks, SValeursCible* values, int* result,
                     const SModeleControleur* model);
    /// Output and setpoint values of every block from the values (command 3).
    bool UpdateOutputs(int target, SBlocDiagramme** blocks, SValeursCible* values, int* result,
                       const SModeleControleur* model);
    /// Inputs, outputs and setpoints of every block with their change states (command 4).
    bool UpdateAllValues(int target, SBlocDiagramme** blocks, SValeursCible* values, int* result,
                         const SModeleControleur* model);
    /// Reads the front panel through the loader and marks it changed or same (command 6).
    bool UpdateFrontPanel(int target, SFaceAvant* frontPanel, int* result,
                          const SModeleControleur* model);

    /// Clears all 128 bytes of the simulated-input record, or only its bit bytes 0 to 2.
    void ClearStateRecord(bool whole);
    /// Byte offset of an item in the simulated-input record, kNoItem when it holds none. Bits
    /// (kind 2): codes 0-7 in byte 0, 8-31 in byte 1, 64-95 in byte 2, 96-127 in byte 3. Words
    /// (kind 5), by index within their group: 12 words for codes 0-31, 8 for codes 64-95, 8 for
    /// codes 96-127.
    static int FindStateItem(int code, int index, int kind);
    /// The bit, or the big-endian word, of an item; FALSE when the record holds no such item
    /// (a bit number above 7 included).
    bool GetStateValue(int code, int index, int kind, int* value) const;
    /// Sets a bit (value 1), clears it (value 0; any other value leaves it) or stores a word
    /// big-endian; FALSE when the record holds no such item.
    bool SetStateValue(int code, int index, int kind, int value);
    /// A copy of the whole record, taken under its lock.
    void CopyStateRecord(SSimulatedInputs& out) const;

protected:
    /// The loader and the monitoring library receive its handle under the loader lock.
    bool SharesHandleWithLoader() const override { return true; }

private:
    int Call(int target, int command, SVersionDll* version, SBlocDiagramme** blocks,
             SFaceAvant* frontPanel, SValeursCible* values, const SModeleControleur* model);
    bool Conclude(int code, int* result);

    MonitorEntry m_entry = nullptr;
    mutable std::mutex m_stateLock; ///< guards m_state
    SSimulatedInputs m_state{};
};

/// The program's monitoring library.
extern CDllDC43 g_DllMonitor;
