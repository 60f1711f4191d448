#pragma once

#include "dll/CDllBase.h"
#include "platform/Event.h"
#include "platform/WorkerThread.h"
#include "shared/CompilateurEntry.h"

#include <atomic>
#include <string>

class IDllCompileWaitSink;

/// The program's access to the compiler. A compile runs on a worker thread, one at a time in
/// the whole program: the user-interface thread starts it, waits for its end (showing the
/// compile animation meanwhile) and may interrupt it; nothing the compile uses is released
/// before its worker has ended.
class CDllDC42 : public CDllBase
{
public:
    /// What one compile works on; every buffer belongs to the caller and must stay alive until
    /// the compile has ended (WaitForCompile returned TRUE, or CancelCompile returned).
    struct SCompileJob
    {
        int command = 0;
        SDiagramme* diagram = nullptr;
        /// The project's controller model, null without a controller.
        const SModeleControleur* controller = nullptr;
        /// The project's three extension models, each null when absent.
        const SModeleExtension* extensions[3] = {};
        /// kProgImageSize bytes, zeroed by the worker before the compile.
        SProgImage* image = nullptr;
        SCompilRapport* report = nullptr;
        const SCompilIndexChars* indexChars = nullptr;
        /// Orders the diagram's block table by block number before the compile; null: as is.
        void (*sortBlocks)(SDiagramme* diagram) = nullptr;
        /// Receives the slow-compile question; null: the compiler gets no wait callback.
        IDllCompileWaitSink* waitSink = nullptr;
    };

    /// Interrupts a compile still running and waits for its end.
    ~CDllDC42() override;

    bool Load(const std::string& path) override;
    /// Interrupts a compile still running and waits for its end before the library goes.
    void Unload() override;
    bool Init(SVersionDll* version) override;
    /// Always shows, whatever the report flag: the result's text, then the additional text,
    /// under "...(erreur n° DC42_%d)"; with 38021 "Voulez-vous continuer ?" the box asks Yes or
    /// No, otherwise it has the error icon. Returns the box result.
    int ReportError(int result, unsigned additionalTextId) override;

    /// Starts the compile on its worker thread. FALSE, starting nothing, when the entry is
    /// missing, when the image is null, or while a compile runs.
    bool StartCompile(const SCompileJob& job);
    /// TRUE once the compile has ended (at once when none was started), with its result;
    /// waits at most `timeoutMs` (Event::kWaitForever: no limit).
    bool WaitForCompile(int timeoutMs, int* result);
    /// TRUE from StartCompile until the compile has ended.
    bool IsCompiling() const;
    /// Asks the compiler to stop at its next poll (it then ends with 53) and releases a
    /// slow-compile question that is waiting for its answer.
    void RequestInterrupt();
    /// The user's answer to the slow-compile question: go on, or stop the compile.
    void AnswerSlowCompile(bool goOn);
    /// The compile the user gave up: interrupts it and waits for its worker to end, so that the
    /// caller may release what the compile used.
    void CancelCompile(int* result);

    /// Text of a compiler result.
    static void GetErrorText(int result, std::string& out);
    /// FALSE for the results whose image is usable: 0, the sequence warnings 70 to 74 and the
    /// resource warning 90.
    static bool IsBlockingResult(int result);

private:
    /// The compiler's wait callback: asks the question once, then waits for the answer.
    static int WaitCallback();
    /// Joins the worker once it has ended and collects its result.
    void Collect(int* result);

    CompilateurEntry m_entry = nullptr;
    WorkerThread m_worker;
    Event m_ended{Event::Mode::ManualReset};
    /// Set by the first answer (or the interrupt); stays set for the rest of the compile.
    Event m_answered{Event::Mode::ManualReset};
    /// The compiler's interrupt flag, read by the compile through its entry while this thread
    /// sets it.
    std::atomic<int32_t> m_interrupt{0};
    IDllCompileWaitSink* m_waitSink = nullptr;
    bool m_started = false;
    int m_result = 0;
};

/// The program's compiler.
extern CDllDC42 g_DllCompiler;
