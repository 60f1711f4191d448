#pragma once

// What the graphics of a sheet ask of the project document: its mode, the project colours,
// forcing and live values in simulation and monitoring, the program graph and its mode limits,
// the macro lock, the image store and the views by type id. The project document implements
// it (it stays free of Qt); tests give a fake. The active one is registered with
// GfxSetActiveDocument.

#include "base/BaseTypes.h"

class CFctBase;
class CFctGraphe;
class CFctModeFonc;
class CGfxGestBitmap;
class IGfxView;

/// The six project colours, COLORREF (0x00BBGGRR), in the document's order.
struct SGfxProjectColours
{
    u32 linkOn = 0x0000FF;  ///< links whose value is on (run)
    u32 linkOff = 0xFF0000; ///< links whose value is off (stop)
    u32 linkEdition = 0;    ///< links in edition
    u32 numberIo = 0;       ///< pins of number type
    u32 stateTokenIo = 0;   ///< pins of state-token type
    u32 forced = 0;         ///< forced values

    friend bool operator==(const SGfxProjectColours&, const SGfxProjectColours&) = default;
};

class IGfxDocument
{
public:
    static constexpr int kModeMonitoring = 1;
    static constexpr int kModeSimulation = 2;
    static constexpr int kModeEdition = 3;

    /// The target's run state while it runs (22: stopped).
    static constexpr int kRunStateRunning = 21;
    static constexpr int kRunStateStopped = 22;
    /// Entries of the program graph's table of coil values.
    static constexpr int kCoilValueCount = 2048;

    virtual ~IGfxDocument() = default;

    /// 1 monitoring, 2 simulation, 3 edition.
    virtual int GetMode() const = 0;
    virtual SGfxProjectColours GetColours() const = 0;

    /// Raised while a pin or panel writes a forced value.
    virtual void SetForcing(bool forcing) = 0;
    /// Raised while a supervision panel writes a value (the run is paused meanwhile).
    virtual void SetRunPaused(bool paused) = 0;
    /// Takes the live values the polling thread keeps for the blocks.
    virtual void RefreshLiveValues() = 0;
    /// The sliders of the analogue-input window take again their blocks' input states
    /// (nothing when the program frame has no such window).
    virtual void ResyncAnalogueSliders() = 0;

    /// The run state of the target of the current run (21 running), as last read.
    virtual int GetRunState() const = 0;
    /// The value of a ladder coil by its cell code in the program graph's table of coil values;
    /// 0 past the table.
    virtual u8 GetCoilValue(u16 code) const = 0;
    /// The element passes the document's operating-mode filter (the elements the controller's
    /// operating mode offers).
    virtual bool IsElementAllowed(const CFctBase& element) = 0;
    /// Raised when ladder elements changed in a way that the find-element list shows.
    virtual void SetElementsChanged() = 0;
    /// The program graph; null while the document has none.
    virtual CFctGraphe* GetGraphe() = 0;
    /// The operating-mode limits of the program; null when the document keeps none.
    virtual CFctModeFonc* GetModeLimits() = 0;
    /// The macro password was not given: macros cannot be created, shown or changed.
    virtual bool AreMacrosLocked() const = 0;
    /// The document's image store.
    virtual CGfxGestBitmap* GetImageStore() = 0;
    /// The document's first view of that type id (GfxViewType); null when none.
    virtual IGfxView* FindView(u32 viewType) = 0;
};

/// Registers the active document (null: none). The pointer must outlive its registration.
void GfxSetActiveDocument(IGfxDocument* document);
/// The active document; null when no project is open.
IGfxDocument* GfxGetActiveDocument();
