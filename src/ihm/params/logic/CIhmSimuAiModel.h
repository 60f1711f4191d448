#pragma once

// What the analogue input sliders of simulation show and write: which inputs of the program get
// a slider (FBD terminals carrying an analogue input block, ladder analogue contacts that a
// placed compare element reads), each one's label, channel and unit (volts or percent), the
// conversion between the slider's 0..1000 position and the input's converter count, the text of
// the value box, the positions last applied (a slider back where it was writes nothing), and the
// size the sliders' bar wants.

#include "base/BaseTypes.h"

#include <string>
#include <vector>

class CFctBase;

/// An FBD terminal of the program's sheet, as the sliders need it.
struct SIhmSimuAiTerminal
{
    CFctBase* block = nullptr; ///< the block the terminal's graphic shows, null for none
    std::string name;          ///< the terminal's name
    int connection = 0;        ///< its connection index on the controller
    bool extension = false;    ///< a connection of an extension module
};

/// One slider.
struct SIhmSimuAiInput
{
    CFctBase* block = nullptr;
    std::string label;
    u8 channel = 0;
    bool percent = false;
    int fullScale = 1023; ///< the converter's largest count
};

/// A size in pixels.
struct SIhmSimuAiSize
{
    int width = 0;
    int height = 0;
    bool operator==(const SIhmSimuAiSize&) const = default;
};

class CIhmSimuAiModel
{
public:
    static constexpr int kMaxPosition = 1000;
    static constexpr int kGroupHeight = 55;
    static constexpr u16 kLadderAnalogueType = 161;
    /// The first analogue connection index of a ladder program.
    static constexpr int kLadderFirstAnalogue = 10;

    /// Types 33, 34, 88 and 99 (the FBD analogue inputs).
    static bool IsAnalogueInputType(u16 type);
    /// 4095 for the 12-bit input (type 99), 1023 for the others.
    static int FullScale(u16 type);
    /// FBD only: type 33 wired as a potentiometer (its second parameter), type 34 likewise (its
    /// third), types 88 and 99 always.
    static bool ShowsPercent(CFctBase& block);
    /// Divisions truncate.
    static int RawFromPosition(int position, int fullScale);
    static int PositionFromRaw(int raw, int fullScale);
    /// " 05.0 " in volts, " 050 " in percent, from the position's tenths.
    static std::string ValueText(int position, bool percent);
    /// The terminal's name cut before its first "-", its second character lower-cased.
    static std::string TerminalLabel(const std::string& name);
    /// The bar's size for that many sliders (350 x 50 for none).
    static SIhmSimuAiSize BarSize(int sliders);

    /// The FBD terminals that carry an analogue input block, in order; the channel counts from
    /// the controller's first analogue connection, an extension's terminal keeps its index.
    static std::vector<SIhmSimuAiInput> SelectFbd(const std::vector<SIhmSimuAiTerminal>& terminals,
                                                  int firstAnalogue);
    /// The ladder analogue contacts whose label a placed compare element reads, in order.
    static std::vector<SIhmSimuAiInput> SelectLadder(const std::vector<CFctBase*>& elements,
                                                     const std::vector<std::string>& comparedNames);

    /// New sliders: the applied positions are kept (a rebuild does not reset them).
    void SetInputs(std::vector<SIhmSimuAiInput> inputs);
    const std::vector<SIhmSimuAiInput>& GetInputs() const { return m_inputs; }
    /// The sliders whose position differs from the one last applied, which each takes.
    std::vector<int> ApplyChanged(const std::vector<int>& positions);
    int GetAppliedPosition(int slider) const;

private:
    std::vector<SIhmSimuAiInput> m_inputs;
    std::vector<int> m_applied; ///< per slider slot, 0 at first
};
