/*
 * Converts the header between image order and module order, both ways through one exchange.
 */
#include "libs/loader/ModuleImage.h"

#include <algorithm>
#include <utility>

namespace
{

// Applying it twice restores the input: bytes A B C D at 226 to 229 become C D A B, then A B C D
// again.
void Exchange(ModuleHeader& header)
{
    std::swap(header[219], header[220]);
    std::swap(header[226], header[228]);
    std::swap(header[227], header[229]);
}

} // namespace

ModuleHeader ModuleHeaderOf(const SImageModuleComm& image)
{
    ModuleHeader header{};
    std::copy(image.bytes, image.bytes + kModuleArea3Bytes, header.begin());
    Exchange(header);
    return header;
}

void PutModuleHeader(const ModuleHeader& header, SImageModuleComm& image)
{
    // Exchanged in a copy, so the caller's header keeps the module's order.
    ModuleHeader copy = header;
    Exchange(copy);
    std::copy(copy.begin(), copy.end(), image.bytes);
}
