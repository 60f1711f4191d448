/*
 * Holds one history line and moves it to and from the stream as a type code, an index and four
 * texts.
 */
#include "base/CBaseHisto.h"

#include "base/CBaseBuffer.h"

#include <utility>

CBaseHisto::CBaseHisto(u16 index, Texts texts) : m_index(index), m_texts(std::move(texts))
{
    SetType(kTypeCode);
}

// An object of another class changes nothing; the base part, such as the identifier, is not
// copied.
void CBaseHisto::CopyFrom(const CBaseObjet& other)
{
    if (const auto* const source = dynamic_cast<const CBaseHisto*>(&other))
    {
        m_index = source->m_index;
        m_texts = source->m_texts;
    }
}

bool CBaseHisto::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteU32(kTypeCode);
        stream.WriteU16(m_index);
        for (const std::string& text : m_texts)
        {
            stream.WriteString(text);
        }
        return true;
    }
    u32 type = 0;
    stream.ReadU32(type);
    if (type != kTypeCode)
    {
        return false;
    }
    // Read into locals, so an exception during a read leaves the entry as it was.
    u16 index = 0;
    Texts texts;
    stream.ReadU16(index);
    for (std::string& text : texts)
    {
        stream.ReadString(text);
    }
    m_index = index;
    m_texts = std::move(texts);
    return true;
}
