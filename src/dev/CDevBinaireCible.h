#pragma once

// A controller firmware file of the firmware folder ("<prefix>_<software major>_??_<family>_
// <mode id>_<language mask>.bj9"): the file that the loader writes into a controller to give it
// the operating software of one mode.

#include "dev/CDevBinaire.h"

class CDevBinaireCible : public CDevBinaire
{
public:
    using CDevBinaire::CDevBinaire;
};
