#pragma once

// A document for the project-colour dialog: its colours, the views it has, and every call the
// dialog made, in order.

#include "ihm/doc/IIhmProjectColourTarget.h"

#include <vector>

class CFakeProjectColourTarget : public IIhmProjectColourTarget
{
public:
    std::array<u32, 6> GetColours() const override { return colours; }
    std::optional<u32> GetEditBackground() const override { return editBackground; }
    std::optional<u32> GetSupervisionBackground() const override { return supervisionBackground; }
    void BeginUndoAction(const std::string& label) override { calls.push_back("begin " + label); }
    void EndUndoAction() override { calls.push_back("end"); }
    void SetColours(const std::array<u32, 6>& value) override
    {
        calls.push_back("colours");
        colours = value;
    }
    // A view that does not exist keeps no background.
    void SetEditBackground(u32 colour) override
    {
        calls.push_back("edit");
        if (editBackground)
            editBackground = colour;
    }
    void SetSupervisionBackground(u32 colour) override
    {
        calls.push_back("supervision");
        if (supervisionBackground)
            supervisionBackground = colour;
    }

    std::array<u32, 6> colours{1, 2, 3, 4, 5, 6};
    std::optional<u32> editBackground;
    std::optional<u32> supervisionBackground;
    std::vector<std::string> calls;
};
