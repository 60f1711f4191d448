#pragma once

#include "dll/CDllBase.h"
#include "platform/Event.h"
#include "platform/WorkerThread.h"
#include "shared/ChargeurEntry.h"

#include <array>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>

class IDllProgressSink;

/// The program's access to the loader library, through which every operation on a target goes:
/// the controller over the serial link (target 0), its communication module (target 1) and the
/// two simulators (targets 2 and 3). One method per loader command: each checks the entry,
/// calls the loader under the loader lock, stores the result code through the caller's pointer,
/// takes "not applicable to this target" (11) as the command's neutral answer, and reports any
/// result the command does not accept, after the lock is released. The live values are read
/// into the wrapper's buffer and copied out under the same lock. The long transfers also run on
/// worker threads, one of each kind at a time, whose progress goes to an IDllProgressSink.
class CDllDC46 : public CDllBase
{
public:
    /// The long operations that run on a worker thread.
    enum class Job
    {
        FirmwareWrite,
        ProgramWrite,
        ProgramRead,
        Compare,
        Monitoring,
        ModuleFirmwareWrite,
        ModuleProgramWrite,
        ModuleProgramRead,
    };
    static constexpr int kJobCount = 8;

    /// Size of the small buffer (argument 3) that the wrapper itself passes, zeroed, when the
    /// caller gives none; a caller's buffer of the value reads has this size too.
    static constexpr int kSmallBufferSize = 128;

    CDllDC46();
    /// Waits for any transfer still running.
    ~CDllDC46() override;

    /// Binds the entry and clears the value buffer.
    bool Load(const std::string& path) override;
    /// Waits for the transfer workers, then frees the library.
    void Unload() override;
    /// Identity of the loader, asked on the FBD simulator target; 11 is taken as success and
    /// leaves the version unknown.
    bool Init(SVersionDll* version) override;
    /// The message of a result on the controller or a simulator: its text, then the additional
    /// text, under "...(erreur n° DC46_%d)"; nothing and 0 when reports are off.
    int ReportError(int result, unsigned additionalTextId) override;
    /// The same for the communication module, always with 37637 as the additional line.
    int ModuleReportError(int result);

    // Controller and simulator commands. `model` is the project's controller model: the methods
    // that pass it return FALSE at once, without a call, when it is null.
    bool GetState(int target, uint8_t* buffer, int* state, const SModeleControleur* model);
    bool ReadIdentity(int target, uint8_t* identity, int* result);
    bool GetPasswordState(int target, uint8_t* buffer, int* result, const SModeleControleur* model);
    bool SubmitPassword(int target, uint8_t* buffer, int* result, const SModeleControleur* model);
    bool CompareProgram(int target, uint8_t* buffer, SProgImage* image, int* result,
                        const SModeleControleur* model);
    bool ReadProgram(int target, uint8_t* buffer, SProgImage* image, uint8_t* header, int* result,
                     const SModeleControleur* model);
    bool CompareWithLastRead(int target, SProgImage* image, int* result,
                             const SModeleControleur* model);
    bool EraseProgram(int target, int* result, const SModeleControleur* model);
    bool WriteProgram(int target, SProgImage* image, int* result, const SModeleControleur* model);
    bool ReadLibraries(int target, SListeMetiersCible* libraries, int* result,
                       const SModeleControleur* model);
    /// 50 (binaries missing) and 51 (libraries to remove) are answers, not failures.
    bool CompareLibraries(int target, SListeMetiers* libraries, int* result,
                          const SModeleControleur* model);
    bool WriteLibraries(int target, SListeMetiers* libraries, int* result,
                        const SModeleControleur* model);
    /// On a simulator also clears the monitoring wrapper's simulated inputs first.
    bool StartMonitoring(int target, int* result, const SModeleControleur* model);
    bool StopMonitoring(int target, int* result, const SModeleControleur* model);
    /// The value reads: the wrapper's value buffer is cleared, filled by the loader and, when
    /// `values` is not null, copied into it before the loader lock is released. `outputs`, when
    /// not null, is the 128-byte small buffer the read fills (zeroed first).
    bool ReadParameters(int target, int* result, const SModeleControleur* model,
                        SValeursCible* values, uint8_t* outputs = nullptr);
    bool ReadValues(int target, int* result, const SModeleControleur* model, SValeursCible* values,
                    uint8_t* outputs = nullptr);
    bool ReadValuesOnly(int target, int* result, const SModeleControleur* model,
                        SValeursCible* values, uint8_t* outputs = nullptr);
    /// The last values read, copied under the loader lock.
    void CopyValues(SValeursCible& values) const;
    /// Sends a copy of the monitoring wrapper's simulated inputs (simulators only).
    bool WriteInputs(int target, int* result, const SModeleControleur* model);
    /// After a successful "remove all forcings" (byte 1 of the list is 4) the forcings listener
    /// is told, on the calling thread.
    bool SendForcing(int target, uint8_t* forcingList, int* result, const SModeleControleur* model);
    bool SendKey(int target, uint8_t* key, int* result);
    bool WriteFirmware(int target, const SFirmware* firmware, int* result,
                       const SModeleControleur* model);
    bool RunWithInit(int target, int* result);
    bool RunKeepRetained(int target, int* result);
    bool Run(int target, int* result);
    bool Stop(int target, int* result);
    bool ReadClock(int target, SHorlogeCible* clock, int* result, const SModeleControleur* model);
    bool WriteClock(int target, SHorlogeCible* clock, int* result, const SModeleControleur* model);
    bool ReadProgramHeader(int target, SProgImage* image, int* result,
                           const SModeleControleur* model);
    /// The simulation step in cycles.
    bool SetSimulationTime(int target, u8 step, int* result);
    /// Cycles per host tick and acceleration (sent big-endian).
    bool SetSimulationRate(int target, u8 cyclesPerTick, u32 acceleration, int* result);
    bool EraseLibraries(int target, int* result, const SModeleControleur* model);
    /// Removes `count` libraries from slot `first`.
    bool RemoveLibraries(int target, u8 first, u8 count, int* result,
                         const SModeleControleur* model);
    /// TRUE only when the identity byte read in the session is 2 (a known controller); else
    /// 37105 "Modèle de contrôleur inconnu".
    bool ReadIdentityInSession(int target, int* result);
    bool SetLanguage(int target, u8 language, int* result);
    /// 0 (current), 11 and 72 (present) give TRUE; any other result FALSE without a message.
    bool TestLanguage(int target, u8 language, int* result);
    bool NotifySimulationStart(int target, int* result);
    bool NotifySimulationStop(int target, int* result);
    bool Probe(int target, uint8_t* buffer, int* result);
    /// Probes the target with one quick attempt (unless the link goes through a modem). A
    /// target that answers (0 or 20) gives TRUE and *answered = 0. Otherwise, when *answered was
    /// set on entry, the module is woken (command 51 when the controller was probed, the escape
    /// sequence when the module was) and the probe repeated: an answer sets *answered and gives
    /// TRUE. Shows no message.
    bool ProbeWithRecovery(int target, int* result, int* answered, bool quickRetry);
    bool ReadBootVersion(int target, uint8_t* buffer, int* result);
    bool WriteSummerTime(int target, SHorlogeCible* clock, int* result,
                         const SModeleControleur* model);
    bool WriteDrift(int target, SHorlogeCible* clock, int* result, const SModeleControleur* model);
    /// The controller's erase command (target 0).
    bool SendEraseCommand(int* result);
    /// Converts the image without sending it.
    bool CheckImage(int target, SProgImage* image, int* result, const SModeleControleur* model);
    /// Opens the serial port and keeps it open under the caller's mark (target 0); 11 is a
    /// failure here. The mark is neither 0 nor 1 (the monitoring's own): those give 15.
    bool OpenLink(u8 mark, int* result);
    /// Closes the port held under that mark (target 0); 11 is a failure here.
    bool CloseLink(u8 mark, int* result);
    /// Stops the target and reads its state until it is stopped, at most three times; a target
    /// still running shows 37543 "Impossible d'arrêter la cible".
    bool StopTarget(int target, int* result, const SModeleControleur* model);

    // Communication-module commands (target 1).
    bool ModuleGetState(uint8_t* buffer, int* state);
    bool ModuleReadIdentity(uint8_t* identity, int* result);
    bool ModuleReadProgram(uint8_t* buffer, SImageModuleComm* moduleImage, uint8_t* header,
                           int* result);
    bool ModuleCompareWithLastRead(SImageModuleComm* moduleImage, int* result);
    bool ModuleErase(int* result);
    bool ModuleWriteProgram(SProgImage* image, SImageModuleComm* moduleImage, int* result);
    bool ModuleWriteFirmware(const SFirmware* firmware, int* result);
    bool ModuleRunWithInit(int* result);
    bool ModuleRun(int* result);
    bool ModuleStop(int* result);
    /// Reads the module's configuration block into the record, or into the link context itself
    /// when the record is null.
    bool ModuleReadConfig(int* result, SLienComm* record = nullptr);
    /// Writes the configuration block of the record (the link context when null).
    bool ModuleWriteConfig(SLienComm* record, int* result);
    bool ModuleReadHeader(SImageModuleComm* moduleImage, int* result);
    bool ModuleProbe(uint8_t* buffer, int* result);
    bool ModuleReadBootVersion(uint8_t* buffer, int* result);
    bool ModuleClearFault(int* result);
    /// Module command 59 for choice 1, command 60 for any other.
    bool ModuleSpecialCommand(int choice, int* result);

    // The long operations on a worker thread. Each checks the entry and its arguments on the
    // calling thread and returns FALSE without starting when one is missing or when an
    // operation of the same kind still runs. The worker makes the loader call without showing
    // a message and posts (1, 1, 0) to the progress sink when it ends. The buffers must stay
    // alive until FinishJob.
    bool StartFirmwareWrite(int target, const SFirmware* firmware, const SModeleControleur* model);
    bool StartProgramWrite(int target, SProgImage* image, const SModeleControleur* model);
    bool StartProgramRead(int target, uint8_t* buffer, SProgImage* image, uint8_t* header,
                          const SModeleControleur* model);
    bool StartCompare(int target, uint8_t* buffer, SProgImage* image,
                      const SModeleControleur* model);
    bool StartMonitoringThread(int target, const SModeleControleur* model);
    bool StartModuleFirmwareWrite(const SFirmware* firmware);
    bool StartModuleProgramWrite(SProgImage* image, SImageModuleComm* moduleImage);
    bool StartModuleProgramRead(uint8_t* buffer, SImageModuleComm* moduleImage, uint8_t* header);

    /// TRUE once the operation of that kind has ended (at once when none was started); waits at
    /// most `timeoutMs` (Event::kWaitForever: no limit).
    bool WaitForJob(Job job, int timeoutMs);
    /// Waits for the operation, stores its result, reports a failure on this (the
    /// user-interface) thread and returns what its method would have returned. FALSE when no
    /// operation of that kind was started.
    bool FinishJob(Job job, int* result);

    /// The progress sink of every loader call that reports progress; null: none. The loader's
    /// callback has no context, so the sink is process-wide.
    static void SetProgressSink(IDllProgressSink* sink);
    /// Told after every successful removal of all forcings, on the thread that sent it (the
    /// project document refreshes its ladder graph).
    void SetForcingsRemovedListener(std::function<void()> listener);

    /// Set by every successful probe of the communication module.
    bool HasModuleAnswered() const { return m_moduleAnswered.load(); }
    void ClearModuleAnswered() { m_moduleAnswered.store(false); }

protected:
    /// The loader and the monitoring library receive its handle under the loader lock.
    bool SharesHandleWithLoader() const override { return true; }

private:
    struct SArgs;
    struct STransfer;
    struct SJob;

    /// Whether a command passes the project's controller model, and is refused without one.
    enum class ModelUse
    {
        None,
        Required,
    };

    /// The entry is bound (else reported, and the library unloaded).
    bool Ready();
    /// The entry is bound and there is a controller model to pass.
    bool Ready(const SModeleControleur* model);
    /// The loader call under the loader lock.
    int Invoke(const SArgs& args);
    /// The same through `entry`.
    static int Invoke(ChargeurEntry entry, const SArgs& args);
    /// Stores the code, takes it as success when listed, else reports it (for the module with
    /// the module table) and gives FALSE.
    bool Conclude(int target, int code, int* result, std::initializer_list<int> success);
    /// A command as most methods send it: checks the entry (and the model, when the command
    /// passes one), calls the loader, puts `eleven` in place of 11 and concludes with the
    /// results taken as success.
    bool Command(const SArgs& args, int eleven, std::initializer_list<int> success, int* result,
                 ModelUse modelUse);
    /// The call and conclusion of a command through `entry`, without a check.
    bool Send(ChargeurEntry entry, const SArgs& args, int eleven,
              std::initializer_list<int> success, int* result);
    /// A command as most are sent: 0 is its one success and 11 is taken as 0.
    bool SimpleCommand(const SArgs& args, int* result, ModelUse modelUse);
    /// A command whose small buffer, the wrapper's own, holds `bytes` and zeros after them; 0
    /// is its one success.
    bool SendBytes(SArgs args, std::initializer_list<uint8_t> bytes, int eleven, int* result,
                   ModelUse modelUse);
    /// A simple command on the caller's clock record: its read or one of its writes.
    bool ClockCommand(int target, int command, SHorlogeCible* clock, int* result,
                      const SModeleControleur* model);
    bool ReadValueImage(int target, int command, int* result, const SModeleControleur* model,
                        SValeursCible* values, uint8_t* outputs);
    /// The loader call of a transfer through `entry`, without a check of its own: its method
    /// passes the entry it has just checked, a worker the one bound when the transfer started.
    bool Transfer(ChargeurEntry entry, Job job, const STransfer& transfer, int* result);
    /// Checks the entry on the calling thread, then runs the transfer on its kind's worker.
    bool StartJob(Job job, const STransfer& transfer);
    void JoinJobs();

    ChargeurEntry m_entry = nullptr;
    std::unique_ptr<SValeursCible> m_values; ///< guarded by the loader lock
    std::array<std::unique_ptr<SJob>, kJobCount> m_jobs;
    std::function<void()> m_forcingsRemoved;
    std::atomic<bool> m_moduleAnswered{false};
};

/// The program's loader.
extern CDllDC46 g_DllLoader;
