/*
 * Answers the frame from public fields and logs part of what the frame asks of it. A test sets the
 * fields first, runs the frame logic against the object, then reads the logs and counters. The
 * getters return their fields unchanged, while `handles` decides which ordinary commands the
 * project takes. Mode commands bypass that test and are logged apart from the others.
 */
#pragma once

// An active project for the main frame's tests: the mode it ends in after a mode command and
// every command it was given.

#include "ihm/frame/logic/IIhmFrameProject.h"

#include <vector>

class CFakeFrameProject : public IIhmFrameProject
{
public:
    int GetMode() const override { return mode; }
    int GetLanguage() const override { return language; }
    bool IsImportDocument() const override { return import; }
    bool IsFrontPanelDocument() const override { return frontPanel; }
    bool HasCommExtension() const override { return commExtension; }
    uint32_t GetFreeLibrarySlots() const override { return freeSlots; }
    uint32_t GetTotalLibrarySlots() const override { return totalSlots; }
    // The id does not choose the mode: with modeAfterCommand at 2, any mode command leads to 2. At
    // the defaults the mode stays 3.
    void OnModeCommand(uint32_t commandId) override
    {
        commands.push_back(commandId);
        mode = modeAfterCommand;
    }
    bool OnCommand(uint32_t commandId) override
    {
        // The predicate is called unchecked, so it must not be null. A refused command returns
        // false and leaves no entry in `handled`.
        if (!handles(commandId))
            return false;
        handled.push_back(commandId);
        return true;
    }
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId, const SFrameSituation&) override
    {
        // An update query for an own command gets a default SCommandUi and is not logged; nullopt
        // marks a command that is not the project's.
        if (!handles(commandId))
            return std::nullopt;
        return SCommandUi{};
    }
    std::vector<SFindHit> FindText(const SFindQuery& query) override
    {
        queries.push_back(query);
        return hits;
    }
    void SetPollPeriod(uint32_t ticks) override { pollPeriods.push_back(ticks); }
    bool SaveModified() override
    {
        ++saveQuestions;
        return saveAgrees;
    }

    int mode = 3;
    int modeAfterCommand = 3;
    int language = 2;
    bool import = false;
    bool frontPanel = false;
    bool commExtension = false;
    uint32_t freeSlots = 0;
    uint32_t totalSlots = 0;
    bool saveAgrees = true;
    int saveQuestions = 0;
    std::vector<uint32_t> commands; ///< mode commands
    std::vector<uint32_t> handled;  ///< its own commands
    std::vector<SFindQuery> queries;
    std::vector<uint32_t> pollPeriods;
    std::vector<SFindHit> hits;
    /// The commands that are the project's own.
    bool (*handles)(uint32_t) = [](uint32_t) { return false; };
};
