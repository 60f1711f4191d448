/*
 * Turns a catalogue error into a finished message at construction, so that what() and the other
 * readers only hand out a stored string. The kind selects a numbered text and decides which of the
 * line, the two texts and the maximum length fill it. Values that a kind does not show still stay
 * readable through the getters.
 */
#include "dev/CBaseCatalogException.h"

#include "app/IhmMessages.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr unsigned kTextBadToken = 37158;
constexpr unsigned kTextUnexpected = 37159;
constexpr unsigned kTextController = 37160;
constexpr unsigned kTextPerformance = 37161;
constexpr unsigned kTextVersion = 37166;
constexpr unsigned kTextReference = 37219;
constexpr unsigned kTextTooLong = 37220;
constexpr unsigned kTextTextVersion = 37549;
constexpr unsigned kTextUnknown = 38051;

} // namespace

CBaseCatalogException::CBaseCatalogException(int kind, int line, std::string firstText,
                                             std::string secondText, int maximumLength,
                                             std::string fileName)
    : CBaseException(static_cast<u32>(kind)), m_kind(kind), m_line(line),
      m_firstText(std::move(firstText)), m_secondText(std::move(secondText)),
      m_maximumLength(maximumLength), m_fileName(std::move(fileName))
{
    // Has to run after the initialiser list: BuildMessage reads the members, and the string
    // parameters have been moved from by now.
    m_message = BuildMessage();
}

std::string CBaseCatalogException::BuildMessage() const
{
    std::string text;
    switch (m_kind)
    {
    case CATALOGUE_ERR_CHAINE:
        text = IhmFormat(kTextBadToken, {m_line, m_firstText});
        break;
    case CATALOGUE_ERR_ATTENDU:
        text = IhmFormat(kTextUnexpected, {m_line, m_firstText, m_secondText});
        break;
    case CATALOGUE_ERR_CONTROLEUR:
        text = IhmFormat(kTextController, {m_firstText});
        break;
    case CATALOGUE_ERR_PERF:
        text = IhmFormat(kTextPerformance, {m_firstText});
        break;
    case CATALOGUE_ERR_VERSION:
        // The only kind shown without the file name: the file is a new catalogue to install.
        return IhmLoadString(kTextVersion);
    case CATALOGUE_ERR_REFERENCE:
        text = IhmFormat(kTextReference, {m_secondText});
        break;
    case CATALOGUE_ERR_TROP_LONG:
        text = IhmFormat(kTextTooLong, {m_firstText, m_maximumLength});
        break;
    case CATALOGUE_ERR_VERSION_TEXTE:
        text = IhmLoadString(kTextTextVersion);
        break;
    // Takes CATALOGUE_ERR_INCONNUE and any unlisted kind; the line and the texts are not shown.
    default:
        text = IhmLoadString(kTextUnknown);
        break;
    }
    // Registration errors come after the file is closed: there is no file name to show then.
    return m_fileName.empty() ? text : m_fileName + " : " + text;
}

bool CBaseCatalogException::GetErrorMessage(char* buffer, u32 size, u32* helpContext) const
{
    if (helpContext != nullptr)
    {
        *helpContext = 0;
    }
    // Leaving here also keeps size - 1 below from wrapping round when size is 0.
    if (buffer == nullptr || size == 0)
    {
        return true;
    }
    // One byte is kept for the NUL: with size 8, a message of 20 bytes is cut to 7.
    const std::size_t length = std::min<std::size_t>(m_message.size(), size - 1);
    std::memcpy(buffer, m_message.data(), length);
    buffer[length] = '\0';
    return true;
}
