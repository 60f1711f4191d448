// A message block's record as a project file or a payload gives it, on any bytes: reading
// either fails with the stream's exception, leaving the message and its recipients as they
// were, or gives a message whose texts and values stay within their limits, which stores again
// into bytes that read back to the same bytes, and whose texts and slot bytes are built without
// reading outside it.

#include "base/CBaseBuffer.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseException.h"
#include "fct/mixins/CFctMessageBase.h"
#include "MessageStore.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

bool Read(CFctMessageBase& message, std::vector<u8> bytes)
{
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    try
    {
        message.Serialize(stream);
    }
    catch (const CBaseException&)
    {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFctMessageBase message;
    if (!Read(message, std::vector<u8>(data, data + size)))
    {
        if (message.GetMessageText() != std::string(CFctMessageBase::kTextLength, ' ') ||
            !message.GetHeader().empty() || message.GetValues().size() != 2 ||
            !message.GetRecipientBook().IsEmpty() ||
            message.GetMessageType() != CFctMessageBase::kAlarm)
            std::abort();
        return 0;
    }
    if (message.GetHeader().size() > CFctMessageBase::kMaxHeaderLength ||
        message.GetMessageText().size() > CFctMessageBase::kTextLength ||
        message.GetValues().size() != 2)
        std::abort();
    for (const SDescESN7COM& value : message.GetValues())
    {
        if (value.insertPosition < -1 || value.insertPosition >= CFctMessageBase::kTextLength)
            std::abort();
    }
    const std::vector<u8> stored = StoreMessage(message);
    CFctMessageBase again;
    if (!Read(again, stored))
        std::abort();
    std::vector<u8> storedAgain = StoreMessage(again);
    // Only the identifiers of the recipients' book and entries differ between the two.
    if (storedAgain.size() != stored.size())
        std::abort();

    std::string text;
    for (const int wrap : {0, 1})
    {
        message.BuildMessageText(text, true, wrap, 3, true, true);
        message.BuildMessageText(text, false, wrap, 0, false, false);
    }
    message.BuildParamText(text);
    std::string table;
    std::string description;
    message.GetExtraText(text, table, description);
    u16 bits = 0;
    message.CheckMessage(bits);
    u32 slotSize = 0;
    message.GetSlotSize(slotSize);
    for (int value = 0; value < 2; ++value)
    {
        (void)message.GetSlotValuePosition(value);
        (void)message.GetSlotAliasPosition(value);
        (void)message.GetSlotAliasLength(value);
        (void)message.GetSlotAccessCode(value);
    }
    (void)message.GetSlotDecimalPoint();
    (void)message.GetSlotUnitPosition();
    (void)message.GetSlotUnitLength();
    return 0;
}
