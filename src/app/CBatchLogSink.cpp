/*
 * Turns each message into a log line and an immediate answer. ShowMessage writes first, then
 * counts, then answers, so a message that could not be logged still gets its answer and is seen in
 * the failure count.
 */
#include "app/CBatchLogSink.h"

#include "app/IhmMessageTypes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

CBatchLogSink::CBatchLogSink(std::string logPath) : m_logPath(std::move(logPath)) {}

int CBatchLogSink::AnswerWithoutUser(unsigned type)
{
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
}

int CBatchLogSink::ShowMessage(const std::string& text, unsigned type)
{
    const bool written = AppendLine(text);
    const bool isQuestion = (type & MB_TYPEMASK) != MB_OK;
    const bool isError = (type & MB_ICONMASK) == MB_ICONHAND;
    // One message adds at most one, even when it is a question with the error icon whose write
    // failed.
    if (!written || isQuestion || isError)
        ++m_failures;
    return AnswerWithoutUser(type);
}

void CBatchLogSink::ShowSplash(const std::string&, unsigned) {}

bool CBatchLogSink::AppendLine(const std::string& text)
{
    std::FILE* file = std::fopen(m_logPath.c_str(), "a");
    if (file == nullptr)
    {
        std::fprintf(stderr, "%s: %s\n", m_logPath.c_str(), std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                   std::fputc('\n', file) != EOF;
    // fclose flushes the buffered bytes, so a full disk may show only here. It runs even after a
    // failed write, to release the file.
    bool closed = std::fclose(file) == 0;
    if (!written || !closed)
    {
        std::fprintf(stderr, "%s: the message could not be written\n", m_logPath.c_str());
        return false;
    }
    return true;
}
