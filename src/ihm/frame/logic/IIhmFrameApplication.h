#pragma once

#include "ihm/frame/logic/IIhmCommandTarget.h"

#include <string>

/// The application as the main frame reaches it: the commands that are the application's and
/// the opening of a project file (one project at a time).
class IIhmFrameApplication : public IIhmCommandTarget
{
public:
    virtual void OpenDocumentFile(const std::string& path) = 0;
};
