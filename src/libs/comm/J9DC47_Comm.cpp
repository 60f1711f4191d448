// The exported entry of J9DC47_Comm.so: the library's state is its one link object.
#include "libs/comm/CCommLink.h"
#include "shared/CommEntry.h"

namespace
{
CCommLink g_commLink;
} // namespace

extern "C" int J9DC47_COMM(int slave, int command, SVersionDll* version, SLienComm* link,
                           int timeoutMs, int attempts, int byteCount, uint32_t address,
                           uint8_t* data)
{
    return g_commLink.Execute(slave, command, version, link, timeoutMs, attempts, byteCount,
                              address, data);
}
