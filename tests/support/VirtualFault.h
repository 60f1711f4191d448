#pragma once

/// What the virtual controller does wrong, on demand, with the requests that come next.
enum class VirtualFault
{
    Silence,       ///< the request is not understood: nothing is done, nothing answered
    LostReply,     ///< the request is carried out, its reply never comes
    Noise,         ///< characters without a ':' come before the reply
    SplitReply,    ///< the reply comes in pieces of a few characters with pauses between
    BadLrc,        ///< the reply's LRC is off by one
    Exception,     ///< a refusal (function code with bit 7 set); nothing is done
    Delay,         ///< the reply comes after `delayMs`
    WrongSlave,    ///< the reply carries the other slave's address
    WrongFunction, ///< the reply carries the other function code
    WrongCount,    ///< a read reply carries one data byte fewer than asked
    LowerCase,     ///< the reply's hexadecimal digits are in lower case
    Duplicate,     ///< the reply comes twice, the copy right behind it
    LateReply,     ///< the request is carried out, its reply held back until the next request
                   ///< comes and sent `delayMs` ahead of that one's reply
    Trickle,       ///< the reply comes one character at a time, `delayMs` apart
    Unkept,        ///< a write is accepted and not carried out
};

/// One fault and how many of the following requests it spoils (-1: all, until cleared).
struct SVirtualFault
{
    VirtualFault kind = VirtualFault::Silence;
    int requests = 1;
    int delayMs = 0; ///< Delay: the wait; SplitReply, Trickle: the pause between pieces;
                     ///< LateReply: the pause between the late reply and the next one
};
