/*
 * Reads a catalogue file as a stream of tokens. ReadLine loads the next significant line into
 * m_line, and NextToken then eats that line from the front, so m_line always holds what is still
 * unread. The Expect and Read methods build on NextToken and turn a wrong token, or a wrong "more
 * text follows" answer, into an exception. m_lineNumber and m_tokenIndex follow the position, and
 * the Throw methods use them to choose the error kind and to report the line. A caller opens the
 * file, reads the header, then reads line by line.
 */
#include "dev/CBaseCatalogue.h"

#include "base/CBaseFile.h"
#include "dev/DevFiles.h"
#include "dev/DevText.h"
#include "platform/AsciiText.h"

#include <climits>
#include <system_error>

namespace
{

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

CBaseCatalogue::CBaseCatalogue() = default;

CBaseCatalogue::~CBaseCatalogue() = default;

bool CBaseCatalogue::Open(const std::string& path, std::error_code* errorOut)
{
    Close();
    // The file is opened in a local object and handed to m_file only on success, so IsOpen is
    // false after a failed call.
    auto file = std::make_unique<CBaseFile>(false);
    std::error_code error;
    if (!file->Open(DevResolveInstalledFile(path), error))
    {
        if (errorOut != nullptr)
        {
            *errorOut = error;
        }
        return false;
    }
    m_file = std::move(file);
    m_lineNumber = 0;
    m_tokenIndex = -1;
    m_line.clear();
    m_inComment = false;
    m_commentLine = 0;
    return true;
}

void CBaseCatalogue::Close()
{
    m_file.reset();
    m_lineNumber = -1;
}

// Works on one physical line and carries an unclosed comment over to the next through m_inComment.
// For example "a $b$ c $d" first loses "$b$", then everything from the last "$", leaving "a  c "
// with the comment open; a next line "e$ f" then gives " f".
void CBaseCatalogue::RemoveDollarComments(std::string& text)
{
    for (;;)
    {
        const std::size_t first = text.find('$');
        if (m_inComment)
        {
            if (first == std::string::npos)
            {
                text.clear();
                return;
            }
            text.erase(0, first + 1);
            m_inComment = false;
            continue;
        }
        if (first == std::string::npos)
        {
            return;
        }
        // A pair closed on the same line is cut out and the search restarts, since more comments
        // may follow.
        const std::size_t second = text.find('$', first + 1);
        if (second != std::string::npos)
        {
            text.erase(first, second - first + 1);
            continue;
        }
        text.erase(first);
        m_inComment = true;
        m_commentLine = m_lineNumber;
        return;
    }
}

bool CBaseCatalogue::ReadLine()
{
    m_tokenIndex = -1;
    for (;;)
    {
        std::string text;
        const bool more = m_file != nullptr && m_file->ReadLine(text);
        // Counted before the comments are removed, because RemoveDollarComments copies this number
        // into m_commentLine.
        ++m_lineNumber;
        RemoveDollarComments(text);
        // The order matters: with "$" comments gone first, a "//" inside one does not cut the text
        // after its closing "$". In return, a "$" behind "//" still opens or closes a comment.
        const std::size_t slashes = text.find("//");
        if (slashes != std::string::npos)
        {
            text.erase(slashes);
        }
        text = std::string(TrimBlanks(text));
        if (!more && m_inComment)
        {
            // The file ends inside a comment: what follows its opening "$" was meant as text.
            m_inComment = false;
            Throw(CBaseCatalogException::CATALOGUE_ERR_CHAINE, m_commentLine, "$", {}, 0);
        }
        // The end of the file stops the loop even with an empty line; blank lines before it are
        // skipped.
        if (!text.empty() || !more)
        {
            m_line = std::move(text);
            return more;
        }
    }
}

bool CBaseCatalogue::NextToken(std::string& token, bool upper)
{
    // Raised before the cut, so an error about the first token of a line already sees index 0 and
    // gets its own kind instead of the unknown one. An empty line counts too, and gives an empty
    // token.
    ++m_tokenIndex;
    std::size_t end = 0;
    while (end < m_line.size() && !IsSeparator(m_line[end]))
    {
        ++end;
    }
    token = m_line.substr(0, end);
    if (upper)
    {
        token = DevUpperCase(token);
    }
    if (end == m_line.size())
    {
        m_line.clear();
        return false;
    }
    // The whole run of separators goes with the token, so the next call starts directly on text:
    // "A  B 3" gives "A" and leaves "B 3".
    std::size_t next = end + 1;
    while (next < m_line.size() && IsSeparator(m_line[next]))
    {
        ++next;
    }
    m_line.erase(0, next);
    return true;
}

std::string CBaseCatalogue::ExpectToken(bool moreExpected, bool upper)
{
    std::string token;
    if (NextToken(token, upper) != moreExpected)
    {
        ThrowBadToken(token);
    }
    return token;
}

// The keyword must be passed in upper case, since the token is upper-cased before the exact
// comparison.
void CBaseCatalogue::ExpectKeyword(std::string_view keyword, bool moreExpected)
{
    std::string token;
    if (NextToken(token, true) != moreExpected || token != keyword)
    {
        ThrowUnexpectedToken(token, std::string(keyword));
    }
}

bool CBaseCatalogue::ReadListLine(std::string_view endKeyword, std::string& firstToken, bool upper,
                                  bool& more)
{
    // The result is ignored on purpose: the last line can hold text although ReadLine returns
    // false. An empty first token is what reveals the end of the file.
    ReadLine();
    more = NextToken(firstToken, upper);
    // Upper-cased for the comparison only, so the end keyword matches in any case while firstToken
    // keeps its spelling when upper is false.
    if (DevUpperCase(firstToken) == endKeyword)
    {
        return false;
    }
    if (firstToken.empty())
    {
        // Only the end of the file gives an empty line.
        ThrowUnexpectedToken(firstToken, std::string(endKeyword));
    }
    return true;
}

// Writes value only on success. "-12" builds the magnitude 1, then 12, and applies the sign last,
// before the range check.
bool CBaseCatalogue::ParseDecimal(std::string_view token, long long minimum, long long maximum,
                                  long long& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+'))
    {
        negative = token[i] == '-';
        ++i;
    }
    if (i == token.size())
    {
        return false;
    }
    long long magnitude = 0;
    for (; i < token.size(); ++i)
    {
        if (token[i] < '0' || token[i] > '9')
        {
            return false;
        }
        // Stop before overflowing: any value this large is out of every field's range.
        if (magnitude > (LLONG_MAX - 9) / 10)
        {
            return false;
        }
        magnitude = magnitude * 10 + (token[i] - '0');
    }
    // The magnitude never exceeds LLONG_MAX, so negating it cannot overflow.
    const long long result = negative ? -magnitude : magnitude;
    if (result < minimum || result > maximum)
    {
        return false;
    }
    value = result;
    return true;
}

long long CBaseCatalogue::ReadNumber(bool moreExpected, long long minimum, long long maximum)
{
    const std::string token = ExpectToken(moreExpected, true);
    long long value = 0;
    if (!ParseDecimal(token, minimum, maximum, value))
    {
        // Refused rather than read as far as it goes, which would take a token with no number
        // for 0 and cut a value too large for its field to fit: the catalogue would load with
        // values nobody wrote.
        ThrowBadToken(token);
    }
    return value;
}

int CBaseCatalogue::ReadInt(bool moreExpected)
{
    // The cast loses nothing, because ReadNumber has refused whatever lies outside the range of
    // int.
    return static_cast<int>(ReadNumber(moreExpected, INT_MIN, INT_MAX));
}

bool CBaseCatalogue::ParseDottedBytes(std::string_view token, u8* bytes, int count)
{
    std::size_t start = 0;
    for (int i = 0; i < count; ++i)
    {
        const std::size_t dot = token.find('.', start);
        const bool last = i == count - 1;
        // A dot must follow every part except the last. With count 2, "1.30" gives 1 and 30, "7"
        // fails for want of a dot and "1.2.3" fails on its second one. Parts stored before a
        // failure stay in bytes.
        if (last != (dot == std::string_view::npos))
        {
            return false;
        }
        const std::string_view part =
            token.substr(start, last ? std::string_view::npos : dot - start);
        long long value = 0;
        // Signs are refused here because ParseDecimal would accept "+1" or "-0".
        if (part.empty() || part[0] == '-' || part[0] == '+' || !ParseDecimal(part, 0, 255, value))
        {
            return false;
        }
        bytes[i] = static_cast<u8>(value);
        // After the last part dot is npos and the sum wraps to 0, but the loop ends before start
        // is used again.
        start = dot + 1;
    }
    return true;
}

void CBaseCatalogue::ReadHeader(u16* major, u16* minor)
{
    m_tokenIndex = -1;
    // An empty file needs no check here: the first ExpectKeyword then meets an empty token and
    // throws.
    ReadLine();
    ExpectKeyword("CATALOGUEJ9", true);
    ExpectKeyword("DATE", true);
    m_date = ExpectToken(true, true);
    ExpectKeyword("VERSION", true);
    const std::string version = ExpectToken(false, true);
    u8 numbers[2] = {};
    if (!ParseDottedBytes(version, numbers, 2))
    {
        // Refused rather than read as far as it goes, which would take "1.300" for version
        // 1.44 (300 cut to a byte) and a part with no number for 0: the file would be read in
        // a format it is not written in.
        ThrowBadToken(version);
    }
    // The numbers go to the caller only; the stored version changes through SetVersion.
    if (major != nullptr)
    {
        *major = numbers[0];
    }
    if (minor != nullptr)
    {
        *minor = numbers[1];
    }
}

void CBaseCatalogue::SetVersion(u16 major, u16 minor)
{
    m_versionMajor = major;
    m_versionMinor = minor;
}

std::string CBaseCatalogue::GetFileName() const
{
    return m_file != nullptr ? m_file->GetFileName() : std::string();
}

void CBaseCatalogue::Throw(int kind, int line, const std::string& firstText,
                           const std::string& secondText, int maximumLength) const
{
    // The file name is taken at the moment of the throw, so an error raised after Close carries
    // none.
    throw CBaseCatalogException(kind, line, firstText, secondText, maximumLength, GetFileName());
}

void CBaseCatalogue::ThrowBadToken(const std::string& token) const
{
    // Index -1 means that no token of the current line was taken, so there is none to blame.
    const int kind = m_tokenIndex == -1 ? CBaseCatalogException::CATALOGUE_ERR_INCONNUE
                                        : CBaseCatalogException::CATALOGUE_ERR_CHAINE;
    Throw(kind, m_lineNumber, token, {}, 0);
}

void CBaseCatalogue::ThrowUnexpectedToken(const std::string& token,
                                          const std::string& expected) const
{
    const int kind = m_tokenIndex == -1 ? CBaseCatalogException::CATALOGUE_ERR_INCONNUE
                                        : CBaseCatalogException::CATALOGUE_ERR_ATTENDU;
    Throw(kind, m_lineNumber, token, expected, 0);
}

void CBaseCatalogue::ThrowTooLong(const std::string& text, int maximum) const
{
    Throw(CBaseCatalogException::CATALOGUE_ERR_TROP_LONG, m_lineNumber, text, {}, maximum);
}

void CBaseCatalogue::ThrowCatalogueVersion() const
{
    Throw(CBaseCatalogException::CATALOGUE_ERR_VERSION, 0, {}, {}, 0);
}

void CBaseCatalogue::ThrowTextVersion() const
{
    Throw(CBaseCatalogException::CATALOGUE_ERR_VERSION_TEXTE, 0, {}, {}, 0);
}

void CBaseCatalogue::ThrowError(int kind, const std::string& firstText,
                                const std::string& secondText) const
{
    // Passes 0 as maximum length, so a text that is too long has to go through ThrowTooLong to
    // show its limit.
    Throw(kind, m_lineNumber, firstText, secondText, 0);
}
