#pragma once

// The menu machine of the front panel: once every eight base cycles it takes the transitions of
// the current state in order and enters the target of the first whose condition holds, running
// the target's entry action; it also counts down the password lock. The conditions and actions
// are those of the state tables; the ladder build replaces a few actions.

#include "libs/simulator/panel/SPanelContext.h"

#include <functional>

class CPanelMenu
{
public:
    /// `clearMemories` clears the internal memories, inputs, outputs and error, keeping the
    /// global memories (the stop of the program from the panel).
    CPanelMenu(SPanelContext& context, std::function<void()> clearMemories)
        : m_c(context), m_clearMemories(std::move(clearMemories))
    {
    }

    /// Power-up: state 1, no cursor, the hour list.
    void Reset();
    /// One run of the machine (front-panel phase 0).
    void Run();

    /// Block search over the cyclic program: mode 0 the current key or the next one, 1 the
    /// next, 2 the previous, wrapping; sets bit 7 of `No_Macro` when the program has no block.
    void SearchBlock(int mode);

private:
    bool Holds(PanelCondition condition) const;
    void Enter(uint16_t state);
    void RunAction(PanelAction action);
    void ChangeValue(bool plus);
    void ChangeNumber(bool plus, uint8_t format);
    void ValidateField();
    void OpenBlockParameters();
    std::size_t InstructionLength(const uint8_t* instruction) const;
    /// `Ptr_Prog`, `Ptr_P1` and `Ptr_Texte` of the instruction of the current block (the end
    /// of the program when there is none).
    void SelectInstruction();
    int CountParameters() const;
    /// `Ptr_Par` of parameter `No_Par` (back to 0 past the last) and the block list.
    void SetUpParameter();
    void SelectBlockList();
    void StepParameter(bool next);
    bool ReadByte(uint32_t address, uint8_t& out) const;
    bool ReadAddress(uint32_t address, uint32_t& out) const;
    void SelectHourList();
    void SelectNumberList();
    void SelectSummerList();
    void SelectClockList(int table);
    void SelectIdentity(int first, std::initializer_list<int> bytes);
    void SetCursor(uint8_t value) { m_c.vars.DC65_Curseur = value; }
    void CursorOff() { m_c.vars.DC65_Curseur &= 0x3F; }
    void SubMenu(uint16_t state);
    uint8_t ListKind() const;
    int ParameterMode() const;
    uint8_t RuleOfBytes() const;
    uint16_t Password() const;

    SPanelContext& m_c;
    std::function<void()> m_clearMemories;
};
