#pragma once

// The category button of the ladder frame's category bar: a shaped button under its own class,
// by which the element popup knows that a click on another category is on its way.

#include "ihm/dialogs/CIhmN7Button.h"

class CIhmN7ButtonFct : public CIhmN7Button
{
public:
    using CIhmN7Button::CIhmN7Button;
};
