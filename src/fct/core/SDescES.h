#pragma once

class CFctBase;

/// One pin of one block: the block, the pin's index among the pins of its kind, and its kind
/// (BlocPinKind: 0 output, 1 input, 2 setpoint output).
struct SDescES
{
    CFctBase* block = nullptr;
    int index = 0;
    int kind = 0;

    friend bool operator==(const SDescES&, const SDescES&) = default;
};
