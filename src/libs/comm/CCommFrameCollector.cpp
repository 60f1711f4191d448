/*
 * Consumes characters one at a time, so a frame may be split anywhere between calls; once complete
 * or overflowed, Feed takes nothing until Reset.
 */
#include "libs/comm/CCommFrameCollector.h"

std::size_t CCommFrameCollector::Feed(std::string_view characters)
{
    std::size_t used = 0;
    while (m_state == State::Waiting && used < characters.size())
    {
        const char c = characters[used++];
        if (++m_taken > m_limit)
        {
            m_state = State::Overflow;
            break;
        }
        if (m_frame.empty())
        {
            if (c == ':')
                m_frame.push_back(c);
            continue;
        }
        m_frame.push_back(c);
        // The frame already starts with ':', so the previous character exists here.
        if (c == '\n' && m_frame[m_frame.size() - 2] == '\r')
            m_state = State::Complete;
    }
    return used;
}

void CCommFrameCollector::Reset()
{
    m_taken = 0;
    m_frame.clear();
    m_state = State::Waiting;
}
