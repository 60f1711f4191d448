#pragma once

// An editing document that answers nothing beyond its undo steps: every view, value and
// monitoring request does nothing or is refused. The fakes of the tests derive from it and
// record the undo steps their way.

#include "fct/core/IFctEditingDocument.h"

class CNullEditingDocument : public IFctEditingDocument
{
public:
    void RedrawViews() override {}
    void RedrawBlock(CFctBase&, int, int) override {}
    void RefreshLadderParamsView() override {}
    void RebuildAnalogueSliders() override {}
    CFctBase* FindMacroInstanceBlock(const CFctBase&) override { return nullptr; }
    void SetSending(bool) override {}
    void TakeNewestValues() override {}
    void SendChangesAndReadBack() override {}
    bool IsPollingRunning() const override { return false; }
    bool QueueWrite(const SFctWriteRequest&) override { return false; }
    bool SetStateValue(int, int, u32, s32) override { return false; }
    bool GetStateValue(int, int, u32, s32&) override { return false; }
};
