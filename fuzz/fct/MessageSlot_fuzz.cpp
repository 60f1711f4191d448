// A message slot of a module image read back from the controller, on any bytes: the first byte
// chooses the slot's index, the rest are the slot (short inputs end in zeros). Decoding never
// reads outside the slot and gives a message whose texts and values keep within what its
// record holds, so that it stores into bytes that read back, and whose texts and slot bytes
// are built again without reading outside it.

#include "base/CBaseBuffer.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseException.h"
#include "fct/mixins/CFctMessageBase.h"
#include "MessageStore.h"
#include "ihm/commmodule/CBaseComMessageSlot.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int index = data[0] % 32;
    // Its own copy, so that a read past the slot is seen by the sanitizer.
    std::vector<u8> slot(CBaseComMessageSlot::kSize, 0);
    std::copy_n(data + 1, std::min<size_t>(size - 1, slot.size()), slot.begin());

    CFctMessageBase message;
    message.DecodeFromSlot(CBaseComMessageSlot(slot.data()), index);
    if (message.GetMessageNumber() != index + 1 ||
        message.GetHeader().size() > CFctMessageBase::kMaxHeaderLength ||
        message.GetMessageText().size() != CFctMessageBase::kTextLength ||
        message.GetValues().size() != CFctMessageBase::kValueCount)
        std::abort();
    for (const SDescESN7COM& value : message.GetValues())
    {
        if (value.alias.size() > CFctMessageBase::kMaxAliasLength ||
            value.unit.size() > CFctMessageBase::kMaxUnitLength || value.insertPosition < -1 ||
            value.insertPosition >= CFctMessageBase::kTextLength || value.decimals < 0 ||
            value.decimals > 4)
            std::abort();
    }

    // What was read back saves into a record that opens again.
    std::vector<u8> stored = StoreMessage(message);
    CFctMessageBase again;
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(stored.data(), static_cast<u32>(stored.size()));
    try
    {
        again.Serialize(stream);
    }
    catch (const CBaseException&)
    {
        std::abort();
    }
    if (again.GetHeader() != message.GetHeader() ||
        again.GetMessageText() != message.GetMessageText())
        std::abort();

    std::string text;
    for (const int wrap : {0, 1})
    {
        message.BuildMessageText(text, true, wrap, 3, true, true);
        message.BuildMessageText(text, false, wrap, 0, false, false);
    }
    std::string table;
    std::string description;
    message.GetExtraText(text, table, description);
    u32 slotSize = 0;
    message.GetSlotSize(slotSize);
    for (int value = 0; value < 2; ++value)
    {
        (void)message.GetSlotValuePosition(value);
        (void)message.GetSlotAliasPosition(value);
        (void)message.GetSlotAliasLength(value);
    }
    (void)message.GetSlotDecimalPoint();
    (void)message.GetSlotUnitPosition();
    (void)message.GetSlotUnitLength();
    return 0;
}
