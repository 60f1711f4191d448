#pragma once

// The timer element of a ladder program (T): one element that works as a delay, pulse, flicker,
// one-shot or totalising timer, chosen by its parameter "P2_TYPE_TEMPO". It reuses the FBD
// timers' pages and texts, and its icon, summary, picture, checks and word outputs follow the
// function.

#include "fct/templates/CFctStandardLD.h"

#include <array>
#include <string>
#include <vector>

class IFctDrawSurface;

class CFctLdTimerJ9 : public CFctStandardLD<175>
{
public:
    /// The timer functions; any value outside 0..5 is read as kNone.
    enum Function : int
    {
        kNone = 0,
        kDelay = 1,
        kPulse = 2,
        kFlicker = 3,
        kOneShot = 4,
        kTotaliser = 5,
    };

    /// Which pins a function shows: outputs 0 to 3, then the presets T, T1, T2.
    struct SShown
    {
        std::array<bool, 4> outputs{};
        std::array<bool, 3> presets{};
        bool operator==(const SShown&) const = default;
    };

    /// The function as the element works: "P2_TYPE_TEMPO" of the current mode, kNone outside
    /// 0..5.
    int GetFunction() const;
    static SShown GetShown(int function);
    /// The presets that must not be 0 (T, T1).
    static std::array<bool, 2> GetRequiredPresets(int function);
    /// The timing-diagram bitmap of a function, 0 for none.
    static u32 GetPictureNumber(int function);

    /// The page of the function, under the caption of the function's catalogue line.
    void OpenParameters(int line) override;
    /// The values page showing only the outputs of the function.
    void OpenValues(int line) override;
    /// Reset (functions with one), command coil, presets, contact used, coils unique.
    int CheckForCompile(std::vector<CWarning>& warnings) override;
    /// The function, so that the icon follows it.
    int GetIconMode() override;
    /// 0 to 32767 for every index.
    void GetValueRange(int index, s16* minimum, s16* maximum) override;
    /// "Voir détails plus loin": the summary goes into the printed documentation.
    void GetParamText(std::string& out) override;
    /// Appends the summary of the function (nothing for kNone).
    void GetPreviewText(std::string& out) override;
    /// The picture drawn under the summary, 0 for none.
    u32 GetExtraPicture() const;
    /// The size of the summary with the picture under it, with a margin of 1 left and right and
    /// 2 at top and bottom.
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    /// The summary in the place and the picture in its lower left corner.
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
    /// A column of the block lists: the function's catalogue line, no retention or lock for
    /// the pulse, and only the function's word outputs.
    void GetColumnText(int column, std::string& out) override;
    /// The word outputs and presets of the function, and any other that is linked.
    void CollectWordOutputs(std::vector<SDescES>& list) override;

    /// 41003 on every cell when a preset the function needs is 0; passes without grid or when
    /// the element is not placed.
    int CheckPresets(std::vector<CWarning>* warnings);

private:
    u16 GetParamByName(const char* name) const;
    u16 GetPreset(int index) const;
    /// The shown word outputs with their current values, n / 3 + 1 to a line past 3 outputs.
    std::string WordOutputsText(const SShown& shown);
};
