#pragma once

// Every wait and pause of the serial link passes through this scale, so that tests of
// time-outs run in a fraction of the protocol's own times. It is 100 % in the program.

/// Sets the scale in percent of the protocol's times (1 to 100); other values are ignored.
void SetCommTimeScale(int percent);
int GetCommTimeScale();

/// `ms` at the current scale; at least 1 ms when `ms` is positive.
int CommScaledMs(int ms);
