#pragma once

// The line and token reader under every text catalogue (the device catalogue, its language text
// catalogue, the block-name text catalogue). It reads a file line by line, drops "$ ... $"
// comments (over several lines) and "//" comments and blank lines, cuts a line into tokens
// separated by blanks or tabs, checks keywords and numbers, reads the common header line, and
// reports every syntax error as a CBaseCatalogException that names the file and the line.

#include "base/BaseTypes.h"
#include "dev/CBaseCatalogException.h"

#include <memory>
#include <string>
#include <system_error>
#include <string_view>

class CBaseFile;

class CBaseCatalogue
{
public:
    /// Version of a parser that has read no catalogue header yet.
    static constexpr u16 kNoVersion = 255;

    CBaseCatalogue();
    virtual ~CBaseCatalogue();
    CBaseCatalogue(const CBaseCatalogue&) = delete;
    CBaseCatalogue& operator=(const CBaseCatalogue&) = delete;

    /// Closes the previous file, then opens the file for reading (the exact name, else the file
    /// of its folder whose name differs only by case). Line count 0 and outside any comment on
    /// success; false when the file cannot be opened, with the system's reason in `error` when
    /// it is given.
    bool Open(const std::string& path, std::error_code* error = nullptr);
    /// Deletes the open file; the line number goes back to -1.
    void Close();
    bool IsOpen() const { return m_file != nullptr; }

    /// Reads the next significant line (comments removed, trimmed, not empty) as the current
    /// line. Returns false when the last physical line of the file has been read: the current
    /// line may still hold text then, and is empty when the file had no more significant line.
    /// A file that ends inside a "$" comment is a kind-0 error naming "$" at the line that
    /// opened it.
    bool ReadLine();
    /// What is left of the current line.
    const std::string& GetLine() const { return m_line; }

    /// Cuts the first token from the current line (upper-cased when asked); true when more
    /// text follows it.
    bool NextToken(std::string& token, bool upper);
    /// The next token; a kind-0 error with the token when more text follows and none was
    /// expected, or the reverse.
    std::string ExpectToken(bool moreExpected, bool upper);
    /// The next token, upper-cased, must be the keyword, followed or not by more text as
    /// expected; else a kind-1 error naming the token read and the keyword.
    void ExpectKeyword(std::string_view keyword, bool moreExpected);
    /// The next token read as a signed decimal number between minimum and maximum; a token
    /// that is not such a number is a kind-0 error.
    long long ReadNumber(bool moreExpected, long long minimum, long long maximum);
    /// ReadNumber over the whole range of int.
    int ReadInt(bool moreExpected);
    /// Reads the next line of a list that ends with a line whose first token (upper-cased) is
    /// `endKeyword`: false on that line (its other tokens are not read); else true with the
    /// line's first token (upper-cased when asked) and whether more text follows it. A file
    /// that ends first is a kind-1 error naming the keyword.
    bool ReadListLine(std::string_view endKeyword, std::string& firstToken, bool upper, bool& more);
    /// The header line "CATALOGUEJ9 DATE <date> VERSION <major>.<minor>", the first significant
    /// line of every catalogue file; its date is kept. Either pointer may be null.
    void ReadHeader(u16* major, u16* minor);

    /// Splits "a.b" or "a.b.c" (as many numbers as `count`) into bytes; false when the token
    /// has another form or a number above 255.
    static bool ParseDottedBytes(std::string_view token, u8* bytes, int count);
    /// True for an optional sign followed by decimal digits only, within [minimum, maximum].
    static bool ParseDecimal(std::string_view token, long long minimum, long long maximum,
                             long long& value);

    /// Kind 0 with the line and the token (kind -1 before any token of the line was read).
    [[noreturn]] void ThrowBadToken(const std::string& token) const;
    /// Kind 1 with the line, the token read and the text expected (kind -1 before any token).
    [[noreturn]] void ThrowUnexpectedToken(const std::string& token,
                                           const std::string& expected) const;
    /// Kind 6 with the line, the text and its maximum length.
    [[noreturn]] void ThrowTooLong(const std::string& text, int maximum) const;
    /// Kind 4, without line.
    [[noreturn]] void ThrowCatalogueVersion() const;
    /// Kind 7, without line.
    [[noreturn]] void ThrowTextVersion() const;
    /// Any kind with the line and both texts.
    [[noreturn]] void ThrowError(int kind, const std::string& firstText,
                                 const std::string& secondText) const;

    /// Text lines read from the file so far (comment and blank lines included); -1 without file.
    int GetLineNumber() const { return m_lineNumber; }
    /// Tokens taken from the current line minus one: -1 right after a line is read.
    int GetTokenIndex() const { return m_tokenIndex; }
    const std::string& GetDate() const { return m_date; }
    u16 GetVersionMajor() const { return m_versionMajor; }
    u16 GetVersionMinor() const { return m_versionMinor; }
    void SetVersion(u16 major, u16 minor);
    /// The kind of the last load failure, as its owner recorded it (-1 for a file failure).
    int GetLastErrorKind() const { return m_lastErrorKind; }
    void SetLastErrorKind(int kind) { m_lastErrorKind = kind; }
    /// The name part of the open file's path; empty without file.
    std::string GetFileName() const;

private:
    void RemoveDollarComments(std::string& text);
    [[noreturn]] void Throw(int kind, int line, const std::string& firstText,
                            const std::string& secondText, int maximumLength) const;

    std::string m_line;    ///< the rest of the line being parsed
    int m_tokenIndex = -1; ///< tokens taken from the current line minus one
    int m_lineNumber = -1; ///< lines read from the file so far; -1 without file
    std::string m_date;
    u16 m_versionMajor = kNoVersion;
    u16 m_versionMinor = kNoVersion;
    int m_lastErrorKind = 0;
    std::unique_ptr<CBaseFile> m_file;
    bool m_inComment = false; ///< inside a "$" comment opened on an earlier line of this file
    int m_commentLine = 0;    ///< line that opened that comment
};
