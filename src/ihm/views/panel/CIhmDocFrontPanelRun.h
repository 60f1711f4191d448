#pragma once

// The front-panel views' run over a project document: its mode and states, its polling
// thread's key command and the loader's and monitoring wrappers' report flags.

#include "ihm/views/panel/IIhmFrontPanelRun.h"

class CIhmProjetDoc;

class CIhmDocFrontPanelRun : public IIhmFrontPanelRun
{
public:
    /// The document must outlive the adapter.
    explicit CIhmDocFrontPanelRun(CIhmProjetDoc& document) : m_document(document) {}

    int GetMode() const override;
    int GetSimulationState() const override;
    bool IsFrontPanelDocument() const override;
    bool IsLadderPanelActive() const override;
    bool HasRunStarted() const override;
    bool GetKeyFlag() const override;
    bool SendKey(u8* record) override;
    void GetReportFlags(bool& loader, bool& monitor) const override;
    void SetReportFlags(bool loader, bool monitor) override;
    void SetHold(bool hold) override;
    void RefreshLiveValues() override;
    bool StartLadderPanelRun() override;
    bool StopLadderPanelRun() override;

private:
    CIhmProjetDoc& m_document;
};
