#pragma once

// The exported entry of the serial link library (J9DC47_Comm.so), the only code that touches
// the serial port. The loader drives it with the link context the main program passes; the main
// program asks only its identity.

#include "shared/SLienComm.h"
#include "shared/SVersionDll.h"

#include <cstdint>

/// File name of the library in the program folder.
inline constexpr const char* kCommFileName = "J9DC47_Comm.so";

/// Identity that command 0 reports.
inline constexpr SVersionDll kCommVersion = {47, 1, 5};

enum CommCommand : int
{
    COMM_VERSION = 0,
    COMM_OUVRE = 1,       ///< opens the port named in the link context
    COMM_FERME = 2,       ///< closes it
    COMM_LIT = 3,         ///< reads a run of bytes from the slave
    COMM_ECRIT = 4,       ///< writes a run of bytes to the slave
    COMM_ECHAPPEMENT = 6, ///< sends the escape sequence, awaits no reply
};

/// Results: any failure of a request is COMM_ECHEC, with no detail, except a request that
/// nothing answered, so that the loader does not ask a dead line to close its session.
enum CommResult : int
{
    COMM_OK = 0,
    COMM_ECHEC = 1,
    COMM_SANS_REPONSE =
        2,             ///< a read or write that no reply answered: the slave silent, the line cut
    COMM_ERR_PORT = 4, ///< the port device cannot be opened
};

/// Slave addresses on the line.
inline constexpr int kCommSlaveController = 1;
inline constexpr int kCommSlaveModule = 2;

extern "C"
{
    /// (slave address, command, version out, link context, time-out in ms, attempts, byte
    /// count, 32-bit address in the slave, data).
    int J9DC47_COMM(int slave, int command, SVersionDll* version, SLienComm* link, int timeoutMs,
                    int attempts, int byteCount, uint32_t address, uint8_t* data);
}

using CommEntry = decltype(&J9DC47_COMM);
