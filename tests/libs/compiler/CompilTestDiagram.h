#pragma once

#include "shared/ModLogEntries.h"
#include "shared/SDiagramme.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

/// Builds a diagram for the compiler by hand, as the block manager would: block records made
/// from the logic model library's descriptions (counts, pin types, "INV" names, programmed
/// values at their defaults), or records with pins of given types, and links between pins. It
/// owns every record it makes.
class CompilTestDiagram
{
public:
    /// `logic`: the description entry of the logic model library, for Add.
    explicit CompilTestDiagram(ModLogLogicEntry logic = nullptr);
    ~CompilTestDiagram();

    /// A block of a described type; fails the test when the library does not know the type.
    SBlocDiagramme& Add(uint16_t type, uint16_t number);
    /// A block with pins of the given data types and no description behind it.
    SBlocDiagramme& AddPins(uint16_t type, uint16_t number, std::initializer_list<uint32_t> inputs,
                            std::initializer_list<uint32_t> outputs,
                            std::initializer_list<uint32_t> setpoints = {});
    /// Gives a block its own parameter list (display, time switch, text): types and values.
    void SetOwnParams(SBlocDiagramme& block, std::initializer_list<uint32_t> types,
                      std::initializer_list<int32_t> values);
    void SetOwnParamList(SBlocDiagramme& block, const std::vector<uint32_t>& types,
                         const std::vector<int32_t>& values);
    void SetName(SBlocDiagramme& block, bool input, int pin, const char* name);

    void Link(SBlocDiagramme& from, int output, SBlocDiagramme& to, int input);
    void LinkSetpoint(SBlocDiagramme& from, int setpoint, SBlocDiagramme& to, int input);

    SDiagramme& Diagram() { return *m_diagram; }

private:
    SBlocDiagramme& Enter(std::unique_ptr<SBlocDiagramme> block);
    SBlocSource* NewSource();
    SBlocLiens* NewLinks();
    SBlocLiensConsigne* NewSetpoint(int32_t programmed);
    SBlocValeur* NewValue(int32_t programmed);
    char* Text(const char* text);

    ModLogLogicEntry m_logic;
    std::unique_ptr<SDiagramme> m_diagram;
    std::vector<std::unique_ptr<SBlocDiagramme>> m_blocks;
    std::vector<std::unique_ptr<SBlocSource>> m_sources;
    std::vector<std::unique_ptr<SBlocLiens>> m_links;
    std::vector<std::unique_ptr<SBlocLiensConsigne>> m_setpoints;
    std::vector<std::unique_ptr<SBlocValeur>> m_values;
    std::deque<std::string> m_texts;
};
