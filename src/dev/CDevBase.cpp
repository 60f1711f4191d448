/*
 * Holds the texts of a device and answers questions about them. A text of several lines is one
 * string in which the Append functions end each line with a line feed, and GetIoLine counts those
 * line feeds to find a line again. CopyFrom resets the container, then calls the virtual
 * CopyTextsFrom, so a derived class that overrides it takes part in the full copy.
 */
#include "dev/CDevBase.h"

#include "app/IhmMessages.h"
#include "platform/AsciiText.h"

#include <string_view>

namespace
{

constexpr unsigned kTextNoParameters = 38129;

} // namespace

CDevBase::CDevBase() = default;

CDevBase::~CDevBase() = default;

void CDevBase::CopyFrom(const CBaseObjet& other)
{
    const auto* device = dynamic_cast<const CDevBase*>(&other);
    if (device == nullptr)
    {
        return;
    }
    // Emptied under this object's own flag, before the other's flag is taken; the reverse order
    // could delete members owned elsewhere or lose owned ones. The other device's members are not
    // copied.
    if (OwnsObjects())
    {
        DeleteAll();
    }
    else
    {
        RemoveAll();
    }
    SetOwnsObjects(device->OwnsObjects());
    m_slot = device->m_slot;
    CopyTextsFrom(*device, true);
}

std::string CDevBase::GetParameterText() const
{
    return IhmLoadString(kTextNoParameters);
}

void CDevBase::CopyModelFrom(const CDevBase&) {}

void CDevBase::CopyTextsFrom(const CDevBase& other, bool withName)
{
    m_summary = other.m_summary;
    m_inputsText = other.m_inputsText;
    m_outputsText = other.m_outputsText;
    m_secondCharacteristic = other.m_secondCharacteristic;
    m_firstCharacteristic = other.m_firstCharacteristic;
    m_designation = other.m_designation;
    m_comment = other.m_comment;
    m_label = other.m_label;
    if (withName)
    {
        m_name = other.m_name;
    }
}

void CDevBase::SetCharacteristics(std::string first, std::string second)
{
    m_firstCharacteristic = std::move(first);
    m_secondCharacteristic = std::move(second);
}

void CDevBase::AppendCommentLine(const std::string& line)
{
    m_comment += line;
    m_comment += '\n';
}

void CDevBase::AppendInputLine(const std::string& line)
{
    m_inputsText += line;
    m_inputsText += '\n';
}

void CDevBase::AppendOutputLine(const std::string& line)
{
    m_outputsText += line;
    m_outputsText += '\n';
}

std::string CDevBase::GetCharacteristics(bool joined) const
{
    if (!joined)
    {
        return m_summary;
    }
    if (!m_firstCharacteristic.empty() && !m_secondCharacteristic.empty())
    {
        return m_firstCharacteristic + " + " + m_secondCharacteristic;
    }
    return m_firstCharacteristic.empty() ? m_secondCharacteristic : m_firstCharacteristic;
}

bool CDevBase::HasMissingTexts() const
{
    // The second characteristic may be empty, since GetCharacteristics then gives the first alone.
    return m_name.empty() || m_firstCharacteristic.empty() || m_summary.empty();
}

std::string CDevBase::GetIoLine(int index, bool input) const
{
    if (index < 0)
    {
        return {};
    }
    const std::string& text = input ? m_inputsText : m_outputsText;
    std::size_t start = 0;
    // With the lines a and b, each ended by a line feed, index 1 gives b. Index 2 starts at the
    // end of the text and gives an empty string; index 3 runs out of line feeds and returns from
    // the loop.
    for (int i = 0; i < index; ++i)
    {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
        {
            return {};
        }
        start = end + 1;
    }
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
    {
        end = text.size();
    }
    return std::string(TrimBlanks(std::string_view(text).substr(start, end - start)));
}
