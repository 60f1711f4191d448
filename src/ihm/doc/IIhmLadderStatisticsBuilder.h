#pragma once

// Counts the ladder resources of a program read back from a controller (rungs, and each ladder
// component letter used against what the controller offers), for the diagnostics sheet.

struct SIhmLadderStatistics;
struct SProgImage;
class CDevJ9;
class CIhmLoaderIdentity;

class IIhmLadderStatisticsBuilder
{
public:
    virtual ~IIhmLadderStatisticsBuilder() = default;
    /// Counts the program of the image on the controller with the extensions that the identity
    /// reports in its two slots; false when the program cannot be rebuilt for the count.
    virtual bool Build(const SProgImage& image, CDevJ9& device, const CIhmLoaderIdentity& identity,
                       SIhmLadderStatistics& statistics) = 0;
};
