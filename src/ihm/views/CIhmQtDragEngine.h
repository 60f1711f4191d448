#pragma once

// The drag engine of the program: a QDrag carrying the payload under its format, offering copy
// and move.

#include "ihm/views/IIhmDragEngine.h"

class CIhmQtDragEngine : public IIhmDragEngine
{
public:
    int Run(CIhmCanvasWidget& source, const std::vector<u8>& payload) override;
};
