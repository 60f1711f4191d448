#pragma once

// What the parameter page of block 530 shows, enables and writes: every control writes the
// working record at once, and the edits when they are left. The widget copies the controls'
// state after each call and hands every click and edit over; it decides nothing.

#include "blocklibs/00530/CScaleFactorMask.h"

#include <string>

struct FCTMET_DES_PARAM;

/// The state of the page's controls.
struct S00530Controls
{
    bool counting = true; ///< counting box 7016 ticked (else tachometer box 7028)
    int mode = 0;         ///< the checked mode radio's mode, 0 when none is checked
    bool repetitive = false;
    bool countDown = false; ///< radio 7027 checked, else 7026
    bool pulse = false;     ///< radio 7038 checked, else 7039
    bool external = false;
    bool retention = false; ///< box 7015: keep the values over a power cut
    int preselection = 0;
    int pulseDuration = 1;
    int targets = 1;
    int refresh = 1;
    int limit = 2;

    bool countToEnabled = true;      ///< radio 7026
    bool countDownEnabled = true;    ///< radio 7027
    bool steadyEnabled = true;       ///< radio 7039
    bool durationEnabled = false;    ///< edit 7037 and spin 7010
    bool preselectionEnabled = true; ///< edit 7041 and spin 7009
    /// Mode, cycle and direction radios enabled (counting), else the tachometer controls.
    bool countingControlsEnabled = true;
};

class C00530PageLogic
{
public:
    explicit C00530PageLogic(FCTMET_DES_PARAM& record);

    /// Loads the controls from the working record, as the page opens.
    void Open();

    const S00530Controls& Controls() const { return m_controls; }
    CScaleFactorMask& Scale() { return m_scale; }

    /// The counting or the tachometer box.
    void SelectCounting();
    void SelectTachometer();
    /// A counting-mode radio (1, 2, 4, 8, 16, 32).
    void SelectMode(int mode);
    void SelectCycle(bool repetitive);
    void SelectDirection(bool countDown);
    void SelectOutput(bool pulse);
    void SetExternal(bool external);
    void SetRetention(bool retention);

    /// Edits left with these values.
    void LeavePreselection(int value);
    void LeaveTargets(int value);
    void LeavePulseDuration(int value);
    void LeaveLimit(int value);
    void LeaveRefresh(int value);
    /// The scale factor's text ("12,5"); "00,0" is taken as "00,1".
    void LeaveScale();

private:
    int& Parameter(int index);
    void SetFlag(int bit, bool on);
    /// Mode 1 forces counting to the preselection, mode 2 counting down from it; any other
    /// mode leaves both directions open.
    void ApplyModeDirection(int mode);
    void ApplyRepetitive(bool repetitive);
    void ShowCounting(bool counting);

    FCTMET_DES_PARAM& m_record;
    S00530Controls m_controls;
    CScaleFactorMask m_scale;
};
