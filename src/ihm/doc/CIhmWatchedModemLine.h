#pragma once

// The workbench's modem line as its dialogs use it: every call goes to the line it stands for
// (the absent line until another is given), and each state the line reports reaches, after
// the listener of the dialog that started the line, the workbench's own watcher, which follows
// the call once the dialling box has gone.

#include "ihm/doc/CIhmAbsentModemLine.h"

class CIhmWatchedModemLine : public IIhmModemLine
{
public:
    /// `watcher` hears every state reported from then on.
    explicit CIhmWatchedModemLine(StateListener watcher) : m_watcher(std::move(watcher)) {}
    /// The line stops: a call still up is hung up, and nothing reaches the watcher any more.
    ~CIhmWatchedModemLine() override { m_line->Shutdown(); }
    CIhmWatchedModemLine(const CIhmWatchedModemLine&) = delete;
    CIhmWatchedModemLine& operator=(const CIhmWatchedModemLine&) = delete;

    /// The line called through from now on (not owned, must outlive this one); null for the
    /// absent line.
    void SetLine(IIhmModemLine* line) { m_line = line != nullptr ? line : &m_absent; }

    bool Initialize(StateListener listener) override;
    void Shutdown() override { m_line->Shutdown(); }
    bool Dial(const std::string& number, const std::string& modem,
              const std::vector<u8>& settings) override
    {
        return m_line->Dial(number, modem, settings);
    }
    void HangUp() override { m_line->HangUp(); }
    std::vector<std::string> ListModems() override { return m_line->ListModems(); }

private:
    StateListener m_watcher;
    CIhmAbsentModemLine m_absent;
    IIhmModemLine* m_line = &m_absent;
};
