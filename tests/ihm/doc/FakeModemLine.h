#pragma once

// A modem line for the tests of the dialogs that call: it records what it is asked, answers as
// told, and reports the states the test gives through the listener of its last start.

#include "ihm/doc/IIhmModemLine.h"

#include <string>
#include <vector>

class CFakeModemLine : public IIhmModemLine
{
public:
    bool Initialize(StateListener newListener) override
    {
        calls.push_back("initialize");
        if (!initializeAnswer)
            return false;
        listener = std::move(newListener);
        return true;
    }
    void Shutdown() override
    {
        calls.push_back("shutdown");
        listener = nullptr;
    }
    bool Dial(const std::string& number, const std::string& modem,
              const std::vector<u8>& settings) override
    {
        calls.push_back("dial " + number + " " + modem);
        dialSettings = settings;
        return dialAnswer;
    }
    void HangUp() override
    {
        calls.push_back("hang up");
        Report(kStateDisconnected, -1);
    }
    std::vector<std::string> ListModems() override { return modems; }

    /// A state of the call, as the line reports it.
    void Report(u32 state, int device)
    {
        if (listener)
            listener(state, device);
    }

    bool initializeAnswer = true;
    bool dialAnswer = true;
    std::vector<std::string> modems;
    std::vector<std::string> calls;
    std::vector<u8> dialSettings;
    StateListener listener;
};
