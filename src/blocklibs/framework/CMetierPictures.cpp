/*
 * Looks up picture numbers among the library's built-in pictures and keeps an own copy of each
 * match, so a handle given out stays valid until its entry is freed or loaded again.
 */
#include "blocklibs/framework/CMetierPictures.h"

bool CMetierPictures::LoadOne(int index, uint32_t number, std::span<const SMetierPicture> builtIn)
{
    for (const SMetierPicture& picture : builtIn)
    {
        if (picture.number == number)
        {
            m_loaded[index] = std::make_unique<SMetierPicture>(picture);
            return true;
        }
    }
    return false;
}

bool CMetierPictures::Load(const uint32_t (&numbers)[kMetierPictureCount],
                           std::span<const SMetierPicture> builtIn)
{
    bool ok = true;
    for (int i = 0; i < kMetierPictureSetSize && ok; ++i)
    {
        if (numbers[i] == 0)
            continue;
        ok = LoadOne(i, numbers[i], builtIn);
        const int second = kMetierPictureSetSize + i;
        // An entry of the second set is reached only through its partner in the first: with
        // numbers[3] at 0, entry 19 is skipped whatever its number.
        if (ok && numbers[second] != 0)
            ok = LoadOne(second, numbers[second], builtIn);
    }
    if (numbers[kMetierFacePicture] != 0 &&
        !LoadOne(kMetierFacePicture, numbers[kMetierFacePicture], builtIn))
        ok = false;
    return ok;
}

void CMetierPictures::Free()
{
    for (std::unique_ptr<SMetierPicture>& picture : m_loaded)
        picture.reset();
}

void CMetierPictures::CopyHandles(MetierPicture* out) const
{
    // The table keeps ownership; callers must not delete these pointers.
    for (int i = 0; i < kMetierPictureCount; ++i)
        out[i] = m_loaded[i].get();
}
