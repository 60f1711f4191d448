#pragma once

// What the controller link commands ask of the main frame around them: the active document's
// mode, program and controller, the workbench's modem settings and the dialling, the waits
// (on the event loop in the window) and the catalogue that names the connected controller.

class CDevCatalogue;
class CDevJ9;

class IIhmLinkContext
{
public:
    virtual ~IIhmLinkContext() = default;

    /// The active document is monitoring a controller.
    virtual bool IsMonitoring() const = 0;
    /// The active document is simulating its program.
    virtual bool IsSimulating() const = 0;
    /// The active document's program is a ladder program.
    virtual bool IsLadderProgram() const = 0;
    /// The active document's controller; null without a document.
    virtual const CDevJ9* GetDocumentController() const = 0;
    /// The active document's program uses the communication module.
    virtual bool UsesCommModule() const = 0;
    /// The workbench reaches the controller through a telephone modem.
    virtual bool IsModemMode() const = 0;
    /// The modem line is connected.
    virtual bool IsModemConnected() const = 0;
    /// Dials the remote station of the settings; true once connected.
    virtual bool Dial() = 0;
    /// Lets that many milliseconds pass with the window kept alive.
    virtual void Wait(unsigned milliseconds) = 0;
    /// The controllers the connected one is looked up in.
    virtual const CDevCatalogue& GetCatalogue() const = 0;
};
