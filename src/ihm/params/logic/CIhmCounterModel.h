#pragma once

// What the page of the counter, of the high-speed counter and of the ladder high-speed counter
// keeps of a block's parameter record: the preset, whether the counter counts up to it or down
// from it, a single or a repeated cycle with the length of its output pulse, retention and
// whether the front panel may change them.

#include "shared/FCTMET_DES_PARAM.h"

class CIhmCounterModel
{
public:
    static constexpr int kMaximum = 32767;
    static constexpr int kPresetMinimum = 0;
    static constexpr int kPulseMinimum = 1;
    /// The choices of the two radio groups; kNone selects neither button.
    static constexpr int kNone = -1;
    static constexpr int kCountUp = 0;
    static constexpr int kCountDown = 1;
    static constexpr int kSingle = 0;
    static constexpr int kRepetitive = 1;

    enum class EKind
    {
        kFbd,
        /// Its pulse length 0 reads as 1 (and stays 0 in the block while the 1 shown is not
        /// changed); its fields start at 0.
        kFbdHighSpeed,
        /// The ladder's: its pulse length 0 reads as 1 as above; it starts retained, with
        /// modification allowed and a pulse length of 1.
        kLdHighSpeed,
    };

    explicit CIhmCounterModel(EKind kind = EKind::kFbd);

    void Load(const FCTMET_DES_PARAM& record);
    void Store(FCTMET_DES_PARAM& record) const;
    /// The pulse length is entered only for a repetitive cycle.
    bool PulseEditable() const { return cycle == kRepetitive; }

    bool retentive;
    int direction = kNone; ///< kCountUp or kCountDown
    int cycle = kNone;     ///< kSingle or kRepetitive
    bool modificationAllowed = false;
    int preset = 0;
    int pulseLength; ///< in 100 ms steps

private:
    bool m_highSpeed;
    /// The high-speed counter's pulse length 0 was read as 1.
    bool m_pulseZeroShownAsOne = false;
};
