#pragma once

// What the block manager, the program graph, the mode limits and the blocks ask of the project
// document that owns them: its program language, its graph and mode limits, the controller's
// library slots and extensions, the station-name length of the communication module, and the
// refresh after a change. The document of the user interface implements it; tests give a fake.

#include "base/BaseTypes.h"

class CFctBase;
class CFctGestFonction;
class CFctGraphe;
class CFctModeFonc;

class IFctProjectDocument
{
public:
    /// Program languages of a document.
    static constexpr u8 kLanguageLadder = 1;
    static constexpr u8 kLanguageFbd = 2;

    virtual ~IFctProjectDocument() = default;
    /// 1 ladder, 2 FBD.
    virtual u8 GetProgramLanguage() const = 0;
    /// The program graph; null while the document has none.
    virtual CFctGraphe* GetGraphe() = 0;
    /// The blocks of the macro definition that the macro frame shows; null when it shows none.
    virtual CFctGestFonction* GetEditedMacroBlocks() = 0;
    /// The operating-mode limits of the program; null when the document keeps none.
    virtual CFctModeFonc* GetModeLimits() = 0;
    /// True when a controller is chosen.
    virtual bool HasController() const = 0;
    /// True when the chosen controller model has a hardware clock.
    virtual bool HasHardwareClock() const = 0;
    /// The hardware family byte of the controller (0 without controller).
    virtual u8 GetHardwareFamily() const = 0;
    /// The controller model's performance category (CATEG_PERF).
    virtual u8 GetPerformanceCategory() const = 0;
    /// Free slots of the controller for block-library functions.
    virtual u32 GetLibrarySlots() const = 0;
    virtual void SetLibrarySlots(u32 slots) = 0;
    /// The model's slot count for block-library functions (NB_SLOTS_METIER).
    virtual u32 GetMaxLibrarySlots() const = 0;
    /// True when the controller has the communication extension.
    virtual bool HasCommExtension() const = 0;
    /// The program's maximum station-name length for the communication module (0 to 30): the
    /// width its messages reserve for the station name when the image builder gives none.
    virtual u16 GetMaxStationNameLength() const = 0;
    /// False for an instance library block whose extension the controller no longer has.
    virtual bool SupportsInstanceBlock(const CFctBase& block) = 0;
    /// Views and bars follow the program again (after an insertion, a removal, an undo).
    virtual void RefreshAfterUndo() = 0;
    virtual void MarkModified() = 0;
};
