#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDevCatalogue;
class CIhmHeadlessViews;

/// The batch compile of the command line's /C files, with no display and nobody to answer:
/// each file's full path is logged first, the project is opened, compiled and, unless the
/// compile failed or its result blocks, saved under its own path and closed. Every box and
/// dialog goes to the batch log ("Erreur.txt" in the current folder) and is answered at once.
/// A file that fails or needed an answer never waits: the run goes on with the next one. An
/// open that asked a question or reported an error leaves the file as it was.
class CAppBatchCompiler
{
public:
    /// The views of a project opened for the compile (ladder or FBD). They must hold the
    /// sheets' graphics: the project is saved from them.
    using ViewsMaker = std::function<std::unique_ptr<CIhmHeadlessViews>(bool ladder)>;

    /// The catalogue the projects' controllers are checked against; it must outlive the
    /// compiler. `userFolder` is where transfer reports would go.
    CAppBatchCompiler(const CDevCatalogue& catalogue, std::string userFolder, ViewsMaker makeViews);

    /// Compiles and saves one project; true when it was saved and nothing was asked or
    /// reported as an error meanwhile.
    bool CompileFile(const std::string& path);
    /// Every file in order; the process exit status: 0 when each was compiled and saved with
    /// nothing failing or asked, 1 otherwise (a line of the log that could not be written
    /// included).
    int Run(const std::vector<std::string>& paths);

private:
    bool OpenCompileAndSave(const std::string& path);

    const CDevCatalogue& m_catalogue;
    std::string m_userFolder;
    ViewsMaker m_makeViews;
};
