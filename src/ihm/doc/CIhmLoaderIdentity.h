#pragma once

// The identity of the connected controller as the loader's identity read returns it (196
// bytes), for the compatibility checks and the lookup of the catalogue controller, and the
// reader that reads it through the loader wrapper.

#include "dev/IDevIdentity.h"

#include <array>

class CIhmLoaderIdentity : public IDevIdentity
{
public:
    static constexpr std::size_t kSize = 196;
    /// The language of the controller's software and its operating mode (1 ladder, 2 FBD).
    static constexpr std::size_t kLanguageByte = 58;

    explicit CIhmLoaderIdentity(const std::array<u8, kSize>& bytes) : m_bytes(bytes) {}

    u8 GetDeviceCode(int part) const override;
    SDevIdentityVersions GetVersions(int part) const override;
    std::string GetReference(int part) const override;
    u8 GetModeId() const override { return m_bytes[kLanguageByte]; }
    /// 1 ladder, 2 FBD.
    int GetProgramLanguage() const { return m_bytes[kLanguageByte]; }
    const std::array<u8, kSize>& Bytes() const { return m_bytes; }

private:
    std::array<u8, kSize> m_bytes;
};

/// Reads the identity of the controller (target 0) through the loader wrapper, which reports a
/// failure.
class CIhmLoaderIdentityReader : public IDevIdentityReader
{
public:
    std::unique_ptr<IDevIdentity> ReadIdentity() override;
    /// The same, typed; null when the read failed.
    static std::unique_ptr<CIhmLoaderIdentity> Read();
};
