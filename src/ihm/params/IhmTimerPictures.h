#pragma once

// The timing pictures of the timer pages: the input and the output of a timer over time.

#include <QPixmap>

/// "Fonction B" holds the output for its time T after a short command; "Fonction H" drops it
/// after T even though the command lasts.
QPixmap IhmTimerFunctionPicture(bool functionH);
/// A flasher's output that starts with a pulse ("Fonction Li") or with a pause ("Fonction L").
QPixmap IhmFlasherPicture(bool pulseFirst);
/// The totalising timer against its command, output and reset: the command's times add up to T,
/// then the output switches until the reset. The mode's name stands in the corner.
QPixmap IhmTotaliserPicture(int mode);
