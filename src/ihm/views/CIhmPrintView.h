#pragma once

// The printing layer under every program view; it adds nothing yet: printing a program fills
// it. A view is still the object part the project file keeps (CIhmViewObject).

#include "ihm/doc/CIhmViewObject.h"

class CIhmPrintView : public CIhmViewObject
{
public:
    explicit CIhmPrintView(TYPE_OBJET viewType) : CIhmViewObject(viewType) {}
};
