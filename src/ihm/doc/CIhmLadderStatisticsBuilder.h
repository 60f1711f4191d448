#pragma once

// The ladder resources of a program read back from a controller: the image is decompiled into
// a ladder block container of its own, its blocks made from the diagram, and counted with the
// extensions that the controller reports fitted in its two slots.

#include "ihm/doc/IIhmLadderStatisticsBuilder.h"

class CDevCatalogue;

class CIhmLadderStatisticsBuilder : public IIhmLadderStatisticsBuilder
{
public:
    /// The catalogue gives the extensions named by the identity; it must outlive the builder.
    explicit CIhmLadderStatisticsBuilder(const CDevCatalogue& catalogue) : m_catalogue(catalogue) {}

    /// False when the image cannot be decompiled or holds no ladder grid; the device gets the
    /// extensions only for the count and is left with the ones it had.
    bool Build(const SProgImage& image, CDevJ9& device, const CIhmLoaderIdentity& identity,
               SIhmLadderStatistics& statistics) override;

private:
    const CDevCatalogue& m_catalogue;
};
