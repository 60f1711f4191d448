/*
 * Collects the versions, texts and limits of one operating mode and writes them over a
 * controller's model record. The Add methods append limits of different classes to one owned list,
 * and ApplyTo runs through it in order, so of two limits that write the same field the later one
 * wins. Block and extension limits leave the model alone; the query methods find them by testing
 * GetKind before they cast.
 */
#include "dev/CDevModeFonc.h"

#include "dev/CDevJ9.h"
#include "dev/CDevRemarqES.h"
#include "dev/CDevRemarqExt.h"
#include "dev/CDevRemarqMem.h"
#include "dev/CDevRemarqPerf.h"

#include <algorithm>
#include <cstring>

CDevModeFonc::CDevModeFonc(s32 id) : m_id(id) {}

CDevModeFonc::~CDevModeFonc() = default;

void CDevModeFonc::SetSoftwareVersion(u8 major, u8 minor)
{
    m_softwareVersion[0] = major;
    m_softwareVersion[1] = minor;
}

void CDevModeFonc::SetModeText(std::string text)
{
    if (text.size() > kMaxModeTextLength)
    {
        // The cut counts bytes: a text of 40 bytes keeps its first 31.
        text.resize(kMaxModeTextLength);
    }
    m_modeText = std::move(text);
}

void CDevModeFonc::SetFirmwareVersion(u8 major, u8 minor, u8 third)
{
    m_firmwareVersion[0] = major;
    m_firmwareVersion[1] = minor;
    m_firmwareVersion[2] = third;
}

void CDevModeFonc::AddMemLimit(EDevMemoryKey key, s32 value, s32 elementSize)
{
    m_limits.push_back(std::make_unique<CDevRemarqMem>(key, value, elementSize));
}

void CDevModeFonc::AddPerfLimit(s32 value, EDevPerformanceKey key)
{
    m_limits.push_back(std::make_unique<CDevRemarqPerf>(key, value));
}

void CDevModeFonc::AddIoLimit(const SConnectionEntry& entry, u8 index, bool input)
{
    m_limits.push_back(std::make_unique<CDevRemarqES>(entry, index, input));
}

void CDevModeFonc::AddExtLimit(std::string reference, s32 flag)
{
    m_limits.push_back(std::make_unique<CDevRemarqExt>(std::move(reference), flag));
}

// Hands back the stored limit so that the caller can add properties to it. The reference survives
// later additions, because a growing vector moves only the owning pointers, but it dies when
// CopyFrom clears the list.
CDevRemarqBloc& CDevModeFonc::AddBlockLimit(s16 blockType, s32 rule, s16 count)
{
    auto limit = std::make_unique<CDevRemarqBloc>(blockType, rule, count);
    CDevRemarqBloc& added = *limit;
    m_limits.push_back(std::move(limit));
    return added;
}

int CDevModeFonc::CountBlockLimits() const
{
    int count = 0;
    for (const auto& limit : m_limits)
    {
        if (limit->GetKind() == CDevRemarqElem::kBlock)
        {
            ++count;
        }
    }
    return count;
}

void CDevModeFonc::ApplyTo(CDevJ9& controller) const
{
    SModeleControleur& model = controller.GetModel();
    model.softwareVersion[0] = m_softwareVersion[0];
    model.softwareVersion[1] = m_softwareVersion[1];
    std::memcpy(model.firmwareVersion, m_firmwareVersion, sizeof model.firmwareVersion);
    // Clearing the whole field first removes the rest of a longer earlier text and leaves a NUL at
    // the end, since the copy stops one byte short of the field.
    std::memset(model.modeText, 0, sizeof model.modeText);
    std::memcpy(model.modeText, m_modeText.data(),
                std::min(m_modeText.size(), sizeof model.modeText - 1));
    for (const auto& limit : m_limits)
    {
        limit->ApplyTo(controller);
    }
}

void CDevModeFonc::CopyFrom(const CDevModeFonc& other)
{
    m_firmwarePrefix = other.m_firmwarePrefix;
    m_modeText = other.m_modeText;
    m_id = other.m_id;
    std::memcpy(m_softwareVersion, other.m_softwareVersion, sizeof m_softwareVersion);
    std::memcpy(m_firmwareVersion, other.m_firmwareVersion, sizeof m_firmwareVersion);
    m_displayText.CopyText(other.m_displayText);
    m_limits.clear();
    for (const auto& limit : other.m_limits)
    {
        // Clone keeps the real class of each limit, and the two modes share no limit object
        // afterwards.
        m_limits.push_back(limit->Clone());
    }
}

bool CDevModeFonc::IsExtensionForbidden(const std::string& reference) const
{
    for (const auto& limit : m_limits)
    {
        if (limit->GetKind() != CDevRemarqElem::kExtension)
        {
            continue;
        }
        const auto& extensionLimit = static_cast<const CDevRemarqExt&>(*limit);
        // An extension limit with another flag does not end the search, so a later entry for the
        // same reference can still forbid it.
        if (extensionLimit.GetFlag() == CDevRemarqExt::kForbidden &&
            extensionLimit.GetReference() == reference)
        {
            return true;
        }
    }
    return false;
}

const CDevRemarqBloc* CDevModeFonc::FindBlockLimit(u16 blockType) const
{
    std::size_t position = 0;
    while (const CDevRemarqBloc* limit = NextBlockLimit(position))
    {
        // Block types are stored signed but asked for unsigned. The cast makes a stored -1 match
        // 65535; without it both sides would widen to int and differ.
        if (static_cast<u16>(limit->GetBlockType()) == blockType)
        {
            return limit;
        }
    }
    return nullptr;
}

const CDevRemarqBloc* CDevModeFonc::NextBlockLimit(std::size_t& position) const
{
    while (position < m_limits.size())
    {
        // The position moves on before the kind is tested, so the next call resumes behind the
        // limit returned. With a memory limit followed by two block limits, a call from 0 returns
        // element 1 and leaves 2.
        const CDevRemarqElem& limit = *m_limits[position++];
        if (limit.GetKind() == CDevRemarqElem::kBlock)
        {
            return static_cast<const CDevRemarqBloc*>(&limit);
        }
    }
    return nullptr;
}
