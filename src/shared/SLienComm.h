#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

/// Size of the port field of the link context: a device path and its terminating NUL.
inline constexpr std::size_t kLienCommPortSize = 256;

/// Size of the communication module's configuration block at the head of the link context.
inline constexpr std::size_t kLienCommModuleConfigSize = 256;

/// The serial link context: one record of the main program, passed by pointer on every loader
/// and monitoring call and handed on by the loader to the serial link, which keeps the open port
/// in it. It crosses only between our own libraries in one process and is never stored, so the
/// port field holds a whole device path ("/dev/ttyUSB0") and the port is a native handle.
struct SLienComm
{
    /// Configuration block of the communication module: read by the loader's module
    /// configuration read, edited by the module pages, written back by its configuration write.
    uint8_t moduleConfig[kLienCommModuleConfigSize];
    /// Device path of the serial port, NUL-terminated; set from the settings.
    char portName[kLienCommPortSize];
    /// The open port, kept by the serial link while the link stays open; null while closed.
    void* port;
    /// Keep-open mark: set by the loader's hold-link command to the caller's mark (2 to 255),
    /// compared by its release command; 1 while the monitoring holds the port; 0 while every
    /// transfer opens and closes the port itself.
    uint32_t keepOpenMark;
    /// 1 only around a quick probe, so that the link tries once with a short time-out.
    uint32_t oneAttempt;
};

static_assert(offsetof(SLienComm, moduleConfig) == 0);
static_assert(offsetof(SLienComm, portName) == 256);
static_assert(offsetof(SLienComm, port) == 512);
static_assert(offsetof(SLienComm, keepOpenMark) == 520);
static_assert(offsetof(SLienComm, oneAttempt) == 524);
static_assert(sizeof(SLienComm) == 528);

/// Puts a device path into the link context's port field. False, with the field unchanged, when
/// the path does not fit with its NUL or holds a NUL of its own.
inline bool SetLienCommPort(SLienComm& link, std::string_view path)
{
    if (path.size() >= kLienCommPortSize || path.find('\0') != std::string_view::npos)
        return false;
    std::memset(link.portName, 0, kLienCommPortSize);
    std::memcpy(link.portName, path.data(), path.size());
    return true;
}

/// The device path held in the link context's port field (up to its NUL, never past the field).
inline std::string_view GetLienCommPort(const SLienComm& link)
{
    const void* end = std::memchr(link.portName, '\0', kLienCommPortSize);
    const std::size_t length =
        end != nullptr ? static_cast<const char*>(end) - link.portName : kLienCommPortSize;
    return std::string_view(link.portName, length);
}
