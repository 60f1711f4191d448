/*
 * Turns entries of the shared variable list into bytes that can be read or written, and picks the
 * layout entry of the current parameter.
 */
#include "libs/simulator/panel/SPanelContext.h"

#include "libs/simulator/CSimuAddressMap.h"

std::span<uint8_t> SPanelContext::Bytes(int index, int length)
{
    if (index < 0 || index >= listSize)
        return {};
    return BytesOf(list[index], length);
}

std::span<uint8_t> SPanelContext::BytesOf(const SPanelVariable& v, int length)
{
    if (length <= 0)
        return {};
    if (v.host != nullptr)
        return {v.host, static_cast<std::size_t>(length < v.size ? length : v.size)};
    // Asks for one byte less until the address map accepts: with 2 bytes left of 4 wanted, n goes
    // 4, 3, 2. Callers must go by the size of the result.
    for (int n = length; n > 0; --n)
        if (uint8_t* p = CSimuAddressMap::Translate(vars, v.address, static_cast<uint32_t>(n)))
            return {p, static_cast<std::size_t>(n)};
    return {};
}

void SPanelContext::SelectList(std::initializer_list<SPanelVariable> entries)
{
    listSize = 0;
    // Entries beyond the capacity of 10 are dropped.
    for (const SPanelVariable& e : entries)
        if (listSize < kListCapacity)
            list[listSize++] = e;
}

const SPanelParam* SPanelContext::CurrentParam() const
{
    const SPanelParamLayout& layout = Layout();
    if (paramCount == 0 || layout.params.empty())
        return nullptr;
    const bool fields = layout.kind == kListFields || layout.kind == kListElementFields;
    // Lists other than fields have a single entry for all their parameters, so event 5 also uses
    // entry 0.
    const std::size_t n = fields ? vars.No_Par : 0;
    return n < layout.params.size() ? &layout.params[n] : nullptr;
}
