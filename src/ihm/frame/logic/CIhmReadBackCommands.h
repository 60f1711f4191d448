#pragma once

// The main frame's read back of the controller's program (32843): the project file that the
// controller names is offered and, when it holds that very program (or the same program with
// other parameters), opened; otherwise a new project is rebuilt from the program read, with the
// communication module's messages and recipients when the program uses the module.

#include "base/BaseTypes.h"

#include <string>

class CBaseAnnuaireDestinataire;
class CBaseComImage;
class CDevJ9;
class CIhmLinkCommands;
class CIhmProjetDoc;
class IIhmReadBackHost;
struct SProgImage;

class CIhmReadBackCommands
{
public:
    /// The controller password's operation of a read back.
    static constexpr u32 kOperationReadBack = 6;
    /// Depth at which no other file is asked for.
    static constexpr int kLastDepth = 2;

    CIhmReadBackCommands(CIhmLinkCommands& link, IIhmReadBackHost& host)
        : m_link(link), m_host(host)
    {
    }

    /// Command 32843.
    void ReadBack();

    /// The project file `path` compared with the program read (`image`, from the controller
    /// of `model`): opened when it holds that program, else another file or a rebuild offered.
    /// At depth 0 the path is the one the controller named, which is asked about (38101)
    /// before it is opened. True when a project results.
    bool OpenMatchingProjectFile(std::string path, SProgImage& image, const CDevJ9& model,
                                 int depth);
    /// A new project of the connected controller's language rebuilt from the image; true when
    /// a project results.
    bool RebuildProjectFromController(SProgImage& image);

    /// Adds the recipients of the source to the book: a name already there only marks the
    /// book's entry as allowed to modify when the source's is; others are copied.
    static void MergeRecipients(const CBaseAnnuaireDestinataire& source,
                                CBaseAnnuaireDestinataire& book);
    /// The module's configuration decoded into the document: its message blocks' messages and
    /// recipients, the two predefined alarms and the program's recipient book.
    static void DecodeModuleImage(const CBaseComImage& image, CIhmProjetDoc& document);

private:
    /// The document opened from `path` compared with the program last read: 40 identical, 41
    /// other parameters, 42 different; 0 when it could not be compared (the document is closed).
    int CompareFile(const std::string& path, const CDevJ9& model, CIhmProjetDoc*& document);
    /// The rebuild dialog: a file chosen is tried at the next depth, else the project is
    /// rebuilt; cancel gives false.
    bool OfferRebuild(const std::string& path, SProgImage& image, const CDevJ9& model, int depth);
    /// The file opened again with the controller's parameters, and saved as the user says.
    bool TakeControllerParameters(const std::string& path, const CDevJ9& model);
    /// Compiles as a read back does; false when the program cannot be compared.
    static bool CompileForCompare(CIhmProjetDoc& document);
    /// Decompiles the image into the new document's program; false when it failed.
    bool RebuildProgram(CIhmProjetDoc& document, const SProgImage& image, bool ladder);
    /// The module's configuration read and decoded into the document.
    void ReadModuleConfiguration(CIhmProjetDoc& document, const SProgImage& image);

    CIhmLinkCommands& m_link;
    IIhmReadBackHost& m_host;
};
