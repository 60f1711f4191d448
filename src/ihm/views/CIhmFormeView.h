#pragma once

// The shape layer of the views whose sheets carry free drawings (FBD, macro, ladder and
// supervision views), between the canvas and those views; its drawing tools, handles and
// styles come with the views that use them. It also sets the pointer of simulation and
// monitoring over what a click there changes.

#include "ihm/views/CIhmBaseView.h"

class CIhmFormeView : public CIhmBaseView
{
public:
    explicit CIhmFormeView(TYPE_OBJET viewType);

    /// The hand over a standard block without setpoint outputs, over an output pin other than
    /// a setpoint output and over an input pin without source; the arrow over anything else.
    void SetSimulationPointer(POINT sheet);
    /// Whether a click at that sheet point changes something in simulation.
    bool IsClickableInSimulation(POINT sheet);
};
