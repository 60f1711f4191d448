/*
 * Builds a stream error whose message carries the offset and the fault, and throws it when a
 * stored record size differs from the expected one.
 */
#include "dev/CDevRecordException.h"

CDevRecordException::CDevRecordException(u32 offset, const std::string& detail)
    : CBaseException(kUnexpectedData), m_offset(offset),
      m_message(std::string(CBaseException::what()) + " (offset " + std::to_string(offset) + ": " +
                detail + ")")
{
}

void DevCheckRecordSize(u32 offset, u32 size, u32 expected)
{
    if (size != expected)
    {
        // At offset 16, a size of 10 instead of 12 ends the message with "(offset 16: size 10,
        // expected 12)".
        throw CDevRecordException(offset, "size " + std::to_string(size) + ", expected " +
                                              std::to_string(expected));
    }
}
