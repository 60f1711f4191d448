#pragma once

// The simulation routine of block 422, once per execution of its instruction: the program
// output from today's steps on the clock, a step written by the program or shown on the word
// outputs, the running and the following step, and the days found out of order.

inline constexpr unsigned k422OperandLength = 104;

void Routine00422();
