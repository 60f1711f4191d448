/*
 * Turns numbered texts into strings and sends message boxes to whoever must receive them. The box
 * variants only build their text, then all end in IhmShowMessage, which tries the batch log first,
 * then the registered sink, then standard error. The sink, the batch flag and the log belong to
 * one service object, and its mutex is taken for each access to them.
 */
#include "app/IhmMessages.h"

#include "app/CBaseRessources.h"
#include "app/CBatchLogSink.h"
#include "app/CTextFormat.h"
#include "app/IMessageSink.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace
{

constexpr unsigned kDefaultSplashDuration = 1500; ///< ms

/// Who receives the message boxes. The sink is called without the lock held: a modal dialog
/// runs an event loop in which another box may be shown.
struct SMessageService
{
    // Guards the three members below. It is not recursive, so code that holds it must not call
    // back into a function here that locks it.
    std::mutex mutex;
    IMessageSink* sink = nullptr;
    bool batch = false;
    CBatchLogSink batchLog;
};

SMessageService& Service()
{
    // Built on the first call, and the language makes that initialisation thread-safe, so the
    // order of static objects elsewhere does not matter.
    static SMessageService service;
    return service;
}

std::string ArgumentText(const CFormatArg& arg)
{
    switch (arg.GetKind())
    {
    case CFormatArg::Kind::Integer:
        return std::to_string(arg.GetInteger());
    case CFormatArg::Kind::Floating:
        // std::to_string writes six decimals, so 2.5 becomes "2.500000"; this form is seen only in
        // the unformatted fallback of IhmFormat.
        return std::to_string(arg.GetFloating());
    case CFormatArg::Kind::Text:
        break;
    }
    return std::string(arg.GetText());
}

} // namespace

std::string IhmLoadString(unsigned id)
{
    return g_Ressources.LoadString(id);
}

std::string IhmFormat(unsigned formatId, std::initializer_list<CFormatArg> args)
{
    std::vector<std::string> candidates = g_Ressources.LoadStringCandidates(formatId);
    std::span<const CFormatArg> arguments(args.begin(), args.size());
    for (const std::string& candidate : candidates)
    {
        // A new string for each candidate keeps anything a failed attempt wrote out of the next
        // one.
        std::string text;
        if (CTextFormat::Format(candidate, arguments, text))
            return text;
    }
    std::string text = candidates.empty() ? std::string() : candidates.front();
    for (const CFormatArg& arg : args)
        text += "\n" + ArgumentText(arg);
    return text;
}

int IhmShowMessage(const std::string& text, unsigned type)
{
    SMessageService& service = Service();
    IMessageSink* sink = nullptr;
    {
        // The batch branch returns with the lock still held, so log entries from several threads
        // are written one after the other. For the sink only the pointer is copied out, and
        // clearing the registration does not wait for a box already open.
        std::lock_guard<std::mutex> lock(service.mutex);
        if (service.batch)
            return service.batchLog.ShowMessage(text, type);
        sink = service.sink;
    }
    if (sink != nullptr)
        return sink->ShowMessage(text, type);
    std::fprintf(stderr, "%s\n", text.c_str());
    return CBatchLogSink::AnswerWithoutUser(type);
}

int IhmMessageBox(const std::string& text, unsigned type)
{
    return IhmShowMessage(text, type);
}

int IhmMessageBoxText(const char* text, unsigned type)
{
    return IhmShowMessage(text != nullptr ? text : "", type);
}

int IhmMessageBoxId(unsigned id, unsigned type)
{
    return IhmShowMessage(IhmLoadString(id), type);
}

int IhmMessageBoxFormat(unsigned formatId, const char* arg, unsigned type)
{
    return IhmShowMessage(IhmFormat(formatId, {arg}), type);
}

int IhmMessageBoxFormat2(unsigned formatId, const char* arg1, const char* arg2, unsigned type)
{
    return IhmShowMessage(IhmFormat(formatId, {arg1, arg2}), type);
}

int IhmMessageBoxFormatU16(unsigned formatId, uint16_t value, unsigned type)
{
    return IhmShowMessage(IhmFormat(formatId, {static_cast<unsigned>(value)}), type);
}

int IhmMessageBoxFormatIntString(unsigned formatId, int value, const char* arg, unsigned type)
{
    return IhmShowMessage(IhmFormat(formatId, {value, arg}), type);
}

// Passes the text before the number, the reverse of IhmMessageBoxFormatIntString; choose between
// them by the order of the conversions in the format text.
int IhmMessageBoxFormatTextInt(unsigned formatId, const char* arg, int value, unsigned type)
{
    return IhmShowMessage(IhmFormat(formatId, {arg, value}), type);
}

void IhmShowSplash(unsigned textId, unsigned durationMs)
{
    SMessageService& service = Service();
    IMessageSink* sink = nullptr;
    {
        std::lock_guard<std::mutex> lock(service.mutex);
        // A splash needs no answer, so batch mode drops it without a log entry and without
        // counting a failure.
        if (service.batch)
            return;
        sink = service.sink;
    }
    if (sink != nullptr)
        sink->ShowSplash(IhmLoadString(textId),
                         durationMs == 0 ? kDefaultSplashDuration : durationMs);
}

void IhmSetMessageSink(IMessageSink* sink)
{
    std::lock_guard<std::mutex> lock(Service().mutex);
    Service().sink = sink;
}

void IhmSetBatchMode(bool batch)
{
    std::lock_guard<std::mutex> lock(Service().mutex);
    Service().batch = batch;
    // Each /C file switches batch mode on again: a failure of an earlier file must stay.
    if (!batch)
        Service().batchLog.ClearFailure();
}

bool IhmIsBatchMode()
{
    std::lock_guard<std::mutex> lock(Service().mutex);
    return Service().batch;
}

bool IhmBatchFailureLogged()
{
    std::lock_guard<std::mutex> lock(Service().mutex);
    return Service().batchLog.HasFailure();
}

unsigned IhmBatchFailureCount()
{
    std::lock_guard<std::mutex> lock(Service().mutex);
    return Service().batchLog.GetFailureCount();
}
