#pragma once

#include "ihm/frame/logic/CIhmFindState.h"
#include "ihm/frame/logic/IIhmCommandTarget.h"

#include <cstdint>

/// What the main frame reads and asks of the active project: its mode, language and kind, its
/// library slots, the mode commands and the save prompt. The project document's adapter
/// implements it; tests give a recording fake. Its own commands come through IIhmCommandTarget.
class IIhmFrameProject : public IIhmCommandTarget
{
public:
    virtual int GetMode() const = 0;     ///< 1 monitoring, 2 simulation, 3 edition
    virtual int GetLanguage() const = 0; ///< 1 ladder, 2 FBD
    virtual bool IsImportDocument() const = 0;
    virtual bool IsFrontPanelDocument() const = 0;
    /// The project's controller has the communication-module extension.
    virtual bool HasCommExtension() const = 0;
    virtual uint32_t GetFreeLibrarySlots() const = 0;
    virtual uint32_t GetTotalLibrarySlots() const = 0;
    /// Carries out the mode command 32811, 32812 or 32813 (refusals told to the user).
    virtual void OnModeCommand(uint32_t commandId) = 0;
    /// The graphics of the blocks whose label or comment holds the query's text.
    virtual std::vector<SFindHit> FindText(const SFindQuery& query) = 0;
    /// The polling thread ticks every `ticks` × 100 ms.
    virtual void SetPollPeriod(uint32_t ticks) = 0;
    /// Asks to save the changes; false when the user cancels.
    virtual bool SaveModified() = 0;
};
