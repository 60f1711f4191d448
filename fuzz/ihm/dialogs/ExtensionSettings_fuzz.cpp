// The extension pages' decoders and the date page's rule on any bytes, as an extension's
// settings block and a project's summer-time rule reach them: 37 settings bytes, 6 rule bytes
// and the date format byte (missing bytes are zeros). Each load, store, load, store must give
// the same bytes twice, and every byte a decoder does not own must come back unchanged.

#include "FuzzSupport.h"

#include "ihm/dialogs/logic/CIhmConfigExtAnaModel.h"
#include "ihm/dialogs/logic/CIhmConfigExtEthModel.h"
#include "ihm/dialogs/logic/CIhmConfigExtModel.h"
#include "ihm/dialogs/logic/CIhmFormatDateModel.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace
{

using Block = std::array<u8, 37>;

/// Loads, stores, loads again and stores again: both stores must agree.
template <typename Model, size_t N> std::array<u8, N> StoreTwice(const std::array<u8, N>& in)
{
    std::array<u8, N> first{};
    std::array<u8, N> second{};
    Model model;
    model.LoadConfig(in);
    model.StoreConfig(first);
    Model again;
    again.LoadConfig(first);
    again.StoreConfig(second);
    if (first != second)
        std::abort();
    return first;
}

void RequireUnchanged(const Block& in, const Block& out, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
        if (in[i] != out[i])
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    Block block{};
    for (u8& byte : block)
        byte = input.U8();
    CIhmFormatDateModel::Rule rule{};
    for (u8& byte : rule)
        byte = input.U8();
    const u8 format = input.U8();

    CIhmConfigExtAnaModel::Bytes analogue{};
    std::copy_n(block.begin(), analogue.size(), analogue.begin());
    const CIhmConfigExtAnaModel::Bytes analogueOut = StoreTwice<CIhmConfigExtAnaModel>(analogue);
    for (size_t i = 5; i < analogue.size(); ++i)
        if (analogue[i] != analogueOut[i])
            std::abort();

    const Block ethernet = StoreTwice<CIhmConfigExtEthModel>(block);
    RequireUnchanged(block, ethernet, 0, 4);
    RequireUnchanged(block, ethernet, 22, block.size());
    if (ethernet[4] != 254 && ethernet[4] != 255)
        std::abort();

    const Block modbus = StoreTwice<CIhmConfigExtModel>(block);
    RequireUnchanged(block, modbus, 0, 2);
    RequireUnchanged(block, modbus, 4, block.size());
    if (modbus[2] < 1 || modbus[2] > 247 || modbus[3] > 2)
        std::abort();

    CIhmFormatDateModel date;
    date.SetRule(rule, format);
    CIhmFormatDateModel::Rule stored{};
    u8 storedFormat = 0;
    date.GetRule(stored, storedFormat);
    if (storedFormat > 2 || stored[0] != 60 || date.GetZoneIndex() < 0 ||
        date.GetZoneIndex() > CIhmFormatDateModel::GetPredefinedZoneCount())
        std::abort();
    CIhmFormatDateModel again;
    again.SetRule(stored, storedFormat);
    CIhmFormatDateModel::Rule storedAgain{};
    again.GetRule(storedAgain, storedFormat);
    if (storedAgain != stored)
        std::abort();
    return 0;
}
