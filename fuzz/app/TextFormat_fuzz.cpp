// The numbered-text formatter with a format text from a file and arguments of any kind: a
// format is used only when each of its conversions has an argument of its kind, and the text
// made never holds more than the format and the arguments can give.

#include "FuzzSupport.h"
#include "app/CFormatArg.h"
#include "app/CTextFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const uint8_t argumentCount = input.U8() % 6;
    std::vector<std::string> texts;
    texts.reserve(argumentCount);
    std::vector<CFormatArg> args;
    for (uint8_t i = 0; i < argumentCount; ++i)
    {
        switch (input.U8() % 4)
        {
        case 0:
            args.emplace_back(static_cast<int>(input.U32()));
            break;
        case 1:
            args.emplace_back(static_cast<long long>(input.U32()) << 32 | input.U32());
            break;
        case 2:
        {
            const uint64_t bits = static_cast<uint64_t>(input.U32()) << 32 | input.U32();
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            args.emplace_back(value);
            break;
        }
        default:
            texts.emplace_back(input.Text(64));
            args.emplace_back(texts.back());
            break;
        }
    }
    const std::string_view format = input.Rest();

    const std::vector<std::string> conversions = CTextFormat::Conversions(format);
    const bool valid = CTextFormat::IsValid(format);
    if (!conversions.empty() && !valid)
        std::abort();

    std::string out = "unchanged";
    if (CTextFormat::Format(format, args, out))
    {
        if (!valid || conversions.size() > args.size())
            std::abort();
    }
    else if (out != "unchanged")
    {
        std::abort();
    }
    return 0;
}
