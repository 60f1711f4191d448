#pragma once

// What asks the type of a newly placed ladder timer (the timer wizard): 1 on/off-delay timer,
// 2 pulse on an edge, 3 blinker, 4 on/off timer, 5 totaliser; 0 when the person cancels. The
// wizard implements it; tests give a fake.

class IIhmTimerTypeAsker
{
public:
    virtual ~IIhmTimerTypeAsker() = default;
    virtual int AskTimerType() = 0;
};
