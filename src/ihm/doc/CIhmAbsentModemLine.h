#pragma once

// The modem line of a workbench that drives no telephone modem: it lists no modem and places
// no call, so that the connection settings offer the serial ports alone.

#include "ihm/doc/IIhmModemLine.h"

class CIhmAbsentModemLine : public IIhmModemLine
{
public:
    bool Initialize(StateListener) override { return true; }
    void Shutdown() override {}
    bool Dial(const std::string&, const std::string&, const std::vector<u8>&) override
    {
        return false;
    }
    void HangUp() override {}
    std::vector<std::string> ListModems() override { return {}; }
};
