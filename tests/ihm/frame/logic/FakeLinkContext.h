/*
 * Stands in for the document, modem and clock that link commands consult, with each answer held in
 * a public field. Nothing here changes those answers by itself; calls to Wait and Dial only leave
 * a record. The catalogue is borrowed from the test and handed back by reference.
 */
#pragma once

// The surroundings of the link commands as a test sets them: the document's mode, program and
// controller, the modem, and the waits asked.

#include "dev/CDevCatalogue.h"
#include "ihm/frame/logic/IIhmLinkContext.h"

#include <vector>

class CFakeLinkContext : public IIhmLinkContext
{
public:
    explicit CFakeLinkContext(const CDevCatalogue& catalogue) : m_catalogue(catalogue) {}

    bool IsMonitoring() const override { return monitoring; }
    bool IsSimulating() const override { return simulating; }
    bool IsLadderProgram() const override { return ladder; }
    const CDevJ9* GetDocumentController() const override { return documentController; }
    // Returns at once, so a sequence with long waits runs without delay and its durations can be
    // compared in order.
    void Wait(unsigned milliseconds) override { waits.push_back(milliseconds); }
    bool UsesCommModule() const override { return usesModule; }
    bool IsModemMode() const override { return modem; }
    bool IsModemConnected() const override { return connected; }
    bool Dial() override
    {
        // Dialling does not touch `connected`: even with dialAnswer true, IsModemConnected stays
        // false until the test sets it.
        ++dials;
        return dialAnswer;
    }
    const CDevCatalogue& GetCatalogue() const override { return m_catalogue; }

    bool monitoring = false;
    bool simulating = false;
    bool ladder = false;
    const CDevJ9* documentController = nullptr;
    std::vector<unsigned> waits;
    bool usesModule = false;
    bool modem = false;
    bool connected = false;
    bool dialAnswer = false;
    int dials = 0;

private:
    // Held by reference, so the catalogue must outlive this object.
    const CDevCatalogue& m_catalogue;
};
