#pragma once

// Lets the user choose a controller of the catalogue when a project names one that the
// catalogue lacks: the controller list dialog of the program, or a fake in tests.

class CDevCatalogue;
class CDevJ9;

class IDevControllerChooser
{
public:
    virtual ~IDevControllerChooser() = default;

    /// The catalogue controller the user chose, or null when the choice was cancelled.
    virtual CDevJ9* ChooseController(const CDevCatalogue& catalogue) = 0;
};
