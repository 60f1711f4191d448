/*
 * Filters marked serial input in place with a three-state machine whose state outlives the call,
 * so consecutive reads have to pass through the same object in order.
 */
#include "platform/MarkedInputDecoder.h"

// Each input byte stores at most one output byte, so kept never passes i and no unread byte is
// overwritten: FF 00 41 42 leaves 42 and returns 1.
size_t MarkedInputDecoder::Decode(uint8_t* data, size_t size)
{
    size_t kept = 0;
    for (size_t i = 0; i < size; ++i)
    {
        const uint8_t byte = data[i];
        switch (m_state)
        {
        case State::Plain:
            if (byte == 0xFF)
            {
                m_state = State::AfterMark;
            }
            else
            {
                data[kept++] = byte;
            }
            break;
        case State::AfterMark:
            if (byte == 0xFF)
            {
                data[kept++] = 0xFF;
                m_state = State::Plain;
            }
            else if (byte == 0x00)
            {
                m_state = State::AfterMarkNul;
            }
            else
            {
                // Not a sequence the line discipline writes: the lone mark goes, the byte stays.
                data[kept++] = byte;
                m_state = State::Plain;
            }
            break;
        case State::AfterMarkNul:
            m_lineError = true;
            m_state = State::Plain;
            break;
        }
    }
    return kept;
}

bool MarkedInputDecoder::TakeLineError()
{
    const bool seen = m_lineError;
    m_lineError = false;
    return seen;
}
