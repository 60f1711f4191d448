// Guards the front-panel state tables: a row that differs from the written rows other than by
// the named corrections, a transition or sub-menu jump to a state that does not exist, or a
// state that can no longer be reached from the start screen.
#include "libs/simulator/panel/PanelStateTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct Row
{
    std::string action;
    int screen = 0;
    std::vector<std::pair<std::string, int>> transitions;
};

std::map<int, Row> LoadRows(const std::string& name)
{
    std::ifstream in(std::string(J9_TEST_DATA_DIR) + "/simulator/panel/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::map<int, Row> rows;
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t bar; (bar = line.find(" | ", start)) != std::string::npos; start = bar + 3)
            parts.push_back(line.substr(start, bar - start));
        parts.push_back(line.substr(start));
        EXPECT_EQ(parts.size(), 4u) << line;
        Row row;
        row.action = parts[1];
        row.screen = std::stoi(parts[2]);
        std::stringstream list(parts[3]);
        for (std::string item; std::getline(list, item, ',');)
        {
            if (item[0] == ' ')
                item.erase(0, 1);
            const auto space = item.rfind(' ');
            row.transitions.emplace_back(item.substr(0, space), std::stoi(item.substr(space + 1)));
        }
        rows[std::stoi(parts[0])] = row;
    }
    return rows;
}

/// The corrections of targets that break the navigation pattern of their neighbours: the row's
/// written target and the target the table holds.
struct Correction
{
    int state;
    std::size_t index;
    int written;
    int corrected;
};
// Line 2 of the stopped menu with no cartridge jumped to line 1 (12), and with one (14).
// Field 2 of the time-switch screen 36 skipped its own sub-menu 127 (126, ladder 426).
// Field 0 of screen 37 went up to field 4 instead of the last field 6 (134).
// Field 2 of screen 37 went up to a sub-menu state instead of field 1 (138).
// Field 4 of clock screen 41 went down to its own sub-menu instead of field 5 (282).
const Correction kFbdCorrections[] = {{12, 2, 10, 14},    {12, 3, 9, 13},     {14, 2, 8, 12},
                                      {126, 0, 129, 127}, {134, 2, 142, 146}, {138, 2, 137, 136},
                                      {282, 3, 283, 284}};
const Correction kLadderCorrections[] = {{426, 0, 429, 427}};

void Compare(const CPanelStateTable& table, std::map<int, Row> rows,
             std::span<const Correction> corrections)
{
    for (const Correction& c : corrections)
    {
        auto& t = rows.at(c.state).transitions.at(c.index);
        ASSERT_EQ(t.second, c.written) << c.state;
        t.second = c.corrected;
    }
    ASSERT_EQ(table.States().size(), rows.size());
    for (const auto& [number, row] : rows)
    {
        SCOPED_TRACE(number);
        const SPanelState* state = table.Find(static_cast<uint16_t>(number));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(PanelStateTables::kActionNames[static_cast<int>(state->action)], row.action);
        EXPECT_EQ(state->screen, row.screen);
        const auto transitions = table.Transitions(*state);
        ASSERT_EQ(transitions.size(), row.transitions.size());
        for (std::size_t i = 0; i < transitions.size(); ++i)
        {
            EXPECT_EQ(PanelStateTables::kConditionNames[static_cast<int>(transitions[i].condition)],
                      row.transitions[i].first);
            EXPECT_EQ(transitions[i].target, row.transitions[i].second);
        }
    }
}

/// The state a sub-menu action jumps to, or 0.
int SubMenuTarget(PanelAction action)
{
    switch (action)
    {
    case PanelAction::kSousMenu158:
        return 158;
    case PanelAction::kSousMenu163:
        return 163;
    case PanelAction::kSousMenu168:
        return 168;
    case PanelAction::kSousMenu173:
        return 173;
    case PanelAction::kSousMenu190:
        return 190;
    case PanelAction::kSousMenu458:
        return 458;
    case PanelAction::kBlocsAffichage:
        return 315;
    default:
        return 0;
    }
}

/// States that no path of transitions and fixed sub-menu jumps from state 1 reaches.
std::set<int> Unreachable(const CPanelStateTable& table)
{
    std::set<int> seen;
    std::vector<int> todo{1};
    while (!todo.empty())
    {
        const int n = todo.back();
        todo.pop_back();
        const SPanelState* state = table.Find(static_cast<uint16_t>(n));
        if (state == nullptr || !seen.insert(n).second)
            continue;
        for (const SPanelTransition& t : table.Transitions(*state))
            todo.push_back(t.target);
        if (const int sub = SubMenuTarget(state->action))
            todo.push_back(sub);
    }
    std::set<int> out;
    for (const SPanelState& s : table.States())
        if (seen.count(s.number) == 0)
            out.insert(s.number);
    return out;
}

TEST(PanelStateTables, FbdTableIsTheWrittenRowsWithTheCorrections)
{
    Compare(CPanelStateTable::Fbd(), LoadRows("FbdStates.rows"), kFbdCorrections);
}

TEST(PanelStateTables, LadderTableIsTheFbdRowsReplacedByTheLadderRows)
{
    std::map<int, Row> rows = LoadRows("FbdStates.rows");
    for (auto& [number, row] : LoadRows("LdStates.rows"))
        rows[number] = row;
    // State 336 has no row: it stays where it is.
    rows[336] = Row{"act_rien", 2, {}};
    std::vector<Correction> corrections(std::begin(kFbdCorrections), std::end(kFbdCorrections));
    corrections.insert(corrections.end(), std::begin(kLadderCorrections),
                       std::end(kLadderCorrections));
    Compare(CPanelStateTable::Ladder(), rows, corrections);
}

TEST(PanelStateTables, EveryTargetExists)
{
    for (const CPanelStateTable* table : {&CPanelStateTable::Fbd(), &CPanelStateTable::Ladder()})
    {
        for (const SPanelState& s : table->States())
        {
            for (const SPanelTransition& t : table->Transitions(s))
                EXPECT_NE(table->Find(t.target), nullptr) << s.number << " -> " << t.target;
            if (const int sub = SubMenuTarget(s.action))
            {
                EXPECT_NE(table->Find(static_cast<uint16_t>(sub)), nullptr) << s.number;
            }
        }
    }
}

TEST(PanelStateTables, OnlyTheEditEntriesOfTheFormatSubMenusAreUnreachable)
{
    // 213 (date) and 224 (time) are entered only through the sub-menu chosen by the edited
    // field's format; 127 is reached through the corrected field 2 of screen 36.
    EXPECT_EQ(Unreachable(CPanelStateTable::Fbd()), (std::set<int>{213, 224}));
    // The ladder build has its copies of the edit entries (427 reached once corrected), the
    // state 336 that stays put, and the copies of the list-kind-2 screen and the edit entries
    // that the ladder rows never name as a target: no ladder element has a list of kind 2 and
    // state 35 sends that kind to 148, and the ladder rows enter the sub-menus 163, 168, 173
    // and 190 by name, never 463, 468, 473 or 490 (nor 513, 524 through the format table).
    EXPECT_EQ(
        Unreachable(CPanelStateTable::Ladder()),
        (std::set<int>{213, 224, 336, 448, 449, 450, 451, 452, 453, 463, 468, 473, 490, 513, 524}));
}

} // namespace
