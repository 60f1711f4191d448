#pragma once

// The shape layer of the views whose sheets carry free drawings (FBD, macro, ladder and
// supervision views), between the canvas and those views; its drawing tools, handles and
// styles come with the views that use them.

#include "ihm/views/CIhmBaseView.h"

class CIhmFormeView : public CIhmBaseView
{
public:
    explicit CIhmFormeView(TYPE_OBJET viewType);
};
