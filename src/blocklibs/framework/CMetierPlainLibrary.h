#pragma once

// A library of the plain variant: its data record, the pictures built into its module and its
// simulation routine; the program edits its block's parameters in its own generic dialog, built
// from the record's parameter description.

#include "blocklibs/framework/CMetierLibrary.h"

class CMetierPlainLibrary : public CMetierLibrary
{
public:
    CMetierPlainLibrary(std::unique_ptr<SMetierLibraryData> data,
                        std::span<const SMetierPicture> pictures, MetierRoutine routine);

    const SMetierLibraryData& Data() const override { return *m_data; }
    std::span<const SMetierPicture> Pictures() const override { return m_pictures; }
    MetierRoutine Routine() const override { return m_routine; }

private:
    std::unique_ptr<SMetierLibraryData> m_data;
    std::span<const SMetierPicture> m_pictures;
    MetierRoutine m_routine;
};
