#pragma once

// The link commands' surroundings read from the active project: its mode, program and
// controller, the catalogue of its host, the workbench's modem setting. The modem line and the
// waits are the owner's (the window's line and event loop).

#include "dev/CDevCatalogue.h"
#include "ihm/frame/logic/IIhmLinkContext.h"

#include <functional>

class CIhmProjetDoc;

class CIhmProjectLinkContext : public IIhmLinkContext
{
public:
    using ProjectSource = std::function<CIhmProjetDoc*()>;

    /// `project` gives the active project (null: none).
    explicit CIhmProjectLinkContext(ProjectSource project) : m_project(std::move(project)) {}

    /// The modem line's state and its dialling; without them the line is down and a modem link
    /// cannot be opened.
    void SetModemLine(std::function<bool()> connected, std::function<bool()> dial)
    {
        m_connected = std::move(connected);
        m_dial = std::move(dial);
    }
    /// Lets time pass; without one the waits return at once.
    void SetWaiter(std::function<void(unsigned)> wait) { m_wait = std::move(wait); }

    bool IsMonitoring() const override;
    bool IsSimulating() const override;
    bool IsLadderProgram() const override;
    const CDevJ9* GetDocumentController() const override;
    bool UsesCommModule() const override;
    bool IsModemMode() const override;
    bool IsModemConnected() const override;
    bool Dial() override;
    void Wait(unsigned milliseconds) override;
    /// The project host's catalogue; an empty one without project or catalogue.
    const CDevCatalogue& GetCatalogue() const override;

private:
    CIhmProjetDoc* Project() const { return m_project ? m_project() : nullptr; }

    ProjectSource m_project;
    std::function<bool()> m_connected;
    std::function<bool()> m_dial;
    std::function<void(unsigned)> m_wait;
    CDevCatalogue m_noCatalogue;
};
