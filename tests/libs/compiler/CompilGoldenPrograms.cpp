/*
 * Builds small diagrams in code and exposes them as a table that pairs each builder with the name
 * of its expected image file. A builder works on a fresh CompilTestDiagram: it fills the header,
 * adds blocks, overrides the defaults it needs and links the pins. The ladder builders also give a
 * dispatcher block a parameter list holding the grid and the element types, and the codes in the
 * cells must agree with the bases in that type list. A value changed here that reaches the image
 * calls for the same change in the golden file.
 */
#include "CompilGoldenPrograms.h"

#include "CompilLadderBuilder.h"
#include "shared/SProgImage.h"

#include <cstring>

namespace
{
void FillHeader(SDiagramme& diagram)
{
    std::strcpy(diagram.text, "Programme");
    std::strcpy(diagram.author, "Auteur");
    std::strcpy(diagram.title, "Titre");
    diagram.versionMajor = 1;
    diagram.versionMinor = 2;
    // Exactly eight characters are copied, without a terminating zero.
    std::memcpy(diagram.controllerReference, "SR3B101B", 8);
    diagram.programLanguage = 2;
    diagram.cycleFactor = 1;
    diagram.programSettings252[4] = kProgHeaderValidMark;
    diagram.extensions[0].key = 3;
    std::memcpy(diagram.extensions[0].reference, "EXT12345", 8);
    diagram.extensions[0].commSettings[0] = 0xA5;
    diagram.extensions[0].extraSettings = 0x5A;
    // Not carried into the image.
    diagram.reserved205 = 9;
    // These are nonzero so that a stray copy into the image would show, since a golden file reads
    // unlisted bytes as zero.
    diagram.programSizes[0] = 0x1234;
    diagram.reserved232[0] = 0x77;
    diagram.reserved357[0] = 0x66;
}

// Selects language 1 where FillHeader selects 2, and leaves the fields it does not set as the new
// diagram has them.
void FillLadderHeader(SDiagramme& diagram)
{
    std::strcpy(diagram.text, "Ladder");
    diagram.programLanguage = 1;
    diagram.cycleFactor = 1;
    diagram.programSettings252[4] = kProgHeaderValidMark;
}

// Overwrites the default that Add stored; `param` must be below the block's parameter count,
// because only those entries received a value record.
void SetParam(SBlocDiagramme& block, int param, int32_t value)
{
    block.params[param].value->programmed = value;
}

// The index counts from zero: 'I' with index 2 gives block number 0x4902.
SBlocDiagramme& Element(CompilTestDiagram& d, uint16_t type, char letter, int index)
{
    return d.Add(type, LdNumber(letter, index));
}

void BuildOnDelay(CompilTestDiagram& d)
{
    FillHeader(d.Diagram());
    SBlocDiagramme& input = d.Add(35, 1);
    SBlocDiagramme& delay = d.Add(6, 2);
    SBlocDiagramme& output = d.Add(38, 3);
    SetParam(input, 0, 1);
    SetParam(output, 0, 1);
    delay.setpoints[0].setpoint->programmed = 50;
    d.Link(input, 0, delay, 0);
    d.Link(delay, 0, output, 0);
}

void BuildDisplay(CompilTestDiagram& d)
{
    FillHeader(d.Diagram());
    SBlocDiagramme& input = d.Add(35, 1);
    SBlocDiagramme& display = d.Add(7, 2);
    SetParam(input, 0, 1);
    // Replaces the parameters Add took from the model; the twelve values all differ, so two
    // swapped entries would give a different list.
    d.SetOwnParams(display, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    d.Link(input, 0, display, 0);
}

void BuildTimeSwitch(CompilTestDiagram& d)
{
    FillHeader(d.Diagram());
    SBlocDiagramme& timeSwitch = d.Add(29, 1);
    SBlocDiagramme& output = d.Add(38, 2);
    d.SetOwnParams(timeSwitch, {1, 7, 7, 7, 7}, {0, 1, 8, 30, 127});
    SetParam(output, 0, 2);
    d.Link(timeSwitch, 0, output, 0);
}

void BuildSetpointLink(CompilTestDiagram& d)
{
    FillHeader(d.Diagram());
    SBlocDiagramme& constant = d.Add(49, 1);
    SBlocDiagramme& gain = d.Add(9, 2);
    constant.setpoints[0].setpoint->programmed = 100;
    // The constant's setpoint itself feeds input 1 of the gain; no output pin takes part.
    d.LinkSetpoint(constant, 0, gain, 1);
}

void BuildMacro(CompilTestDiagram& d)
{
    FillHeader(d.Diagram());
    SBlocDiagramme& input = d.Add(35, 1);
    SBlocDiagramme& inverter = d.Add(23, 0x0101);
    SBlocDiagramme& output = d.Add(38, 2);
    SetParam(input, 0, 1);
    SetParam(output, 0, 1);
    d.Link(input, 0, inverter, 0);
    d.Link(inverter, 0, output, 0);
}

// The ladder grids below are as the document hands them to the compiler, their links
// normalised: 0x3000 on an occupied cell whose right neighbour is occupied, 0x6000 more with a
// link down, 0xA000 with a link up; a coil cell has no flags.
void BuildContacts(CompilTestDiagram& d)
{
    FillLadderHeader(d.Diagram());
    // 16 is the letter's numeric code, not a digit, so the dispatcher's number is 0x1000.
    SBlocDiagramme& dispatcher = d.Add(159, LdNumber(16, 0));
    SetDispatcherParams(d, dispatcher,
                        {{0x7002, 0x3003, 0x3001, 0x3001, 0x3001, 7}, {0xA004, 0, 0, 0, 0, 0}},
                        {{'I', 'i', 4, '1', 2, {}}, {'Q', 'q', 2, '1', 6, {'[', '^', 'S', 'R'}}});
    for (int i = 0; i < 3; ++i)
        SetParam(Element(d, 161, 'I', i), 0, i + 1);
    SetParam(Element(d, 166, 'Q', 0), 1, 1);
}

void BuildTimerCounter(CompilTestDiagram& d)
{
    FillLadderHeader(d.Diagram());
    SBlocDiagramme& dispatcher = d.Add(159, LdNumber(16, 0));
    // T uses 2 x 3 codes from 2 and C uses 2 x 4 from 8, which puts V at 16, the 0x10 of the first
    // cell. The final 3 is T's base plus one.
    SetDispatcherParams(d, dispatcher, {{0x3010, 0x3001, 0x3001, 0x3001, 0x3001, 3}},
                        {{'T', 't', 2, '1', 2, {'T', 'R'}},
                         {'C', 'c', 2, '1', 8, {'C', 'D', 'R'}},
                         {'V', 'v', 2, '1', 16, {}}});
    SBlocDiagramme& timer = Element(d, 175, 'T', 0);
    timer.setpoints[0].setpoint->programmed = 50;
    SetParam(timer, 1, 1);
    SBlocDiagramme& counter = Element(d, 152, 'C', 0);
    counter.setpoints[0].setpoint->programmed = 10;
    SBlocDiagramme& compare = Element(d, 157, 'V', 0);
    // No cell holds a code of C, so the counter is tied to the program by this link from its
    // second output.
    d.Link(counter, 1, compare, 0);
}

void BuildAnalogCompare(CompilTestDiagram& d)
{
    FillLadderHeader(d.Diagram());
    SBlocDiagramme& dispatcher = d.Add(159, LdNumber(16, 0));
    // A takes codes 2 and 3, so Q starts at 4 and the closing 5 is Q's base plus one.
    SetDispatcherParams(d, dispatcher, {{0x3002, 0x3001, 0x3001, 0x3001, 0x3001, 5}},
                        {{'A', 'a', 2, '1', 2, {}}, {'Q', 'q', 1, '1', 4, {'[', '^', 'S', 'R'}}});
    SBlocDiagramme& compare = Element(d, 151, 'A', 0);
    compare.setpoints[0].setpoint->programmed = 5;
    compare.setpoints[1].setpoint->programmed = 128;
    SetParam(compare, 0, 1);
    SetParam(compare, 1, 2);
    SetParam(Element(d, 166, 'Q', 0), 1, 1);
}

// The on-delay program must stay first: a test takes entry 0 and asserts its file name. The flag
// decides which language's test compiles the entry.
const SCompilGoldenProgram kPrograms[] = {
    {"on_delay.hex", false, BuildOnDelay},
    {"display.hex", false, BuildDisplay},
    {"time_switch.hex", false, BuildTimeSwitch},
    {"setpoint_link.hex", false, BuildSetpointLink},
    {"macro.hex", false, BuildMacro},
    {"ld_contacts.hex", true, BuildContacts},
    {"ld_timer_counter.hex", true, BuildTimerCounter},
    {"ld_analog_compare.hex", true, BuildAnalogCompare},
};
} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const SCompilGoldenProgram> CompilGoldenPrograms()
{
    return kPrograms;
}
