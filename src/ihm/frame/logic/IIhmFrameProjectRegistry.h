#pragma once

class CIhmProjetDoc;
class IIhmFrameProject;

/// Where the main frame finds the frame's view of a project document that makes itself the
/// active one (the frame's document host implements it).
class IIhmFrameProjectRegistry
{
public:
    virtual ~IIhmFrameProjectRegistry() = default;
    virtual void RegisterProject(CIhmProjetDoc& document, IIhmFrameProject& project) = 0;
    virtual void UnregisterProject(CIhmProjetDoc& document) = 0;
};
