/*
 * Turns a project into the bytes of a project file and back, and reads the same body without a
 * header for snapshots. Writing and reading share MakeContent, which gathers pointers to the
 * document's parts for the body functions. A file read goes through the header checks, the
 * stream's version bytes, the body reader for that version and then the work after loading.
 * m_partialLoad cuts that path short when only the recipients are wanted. Refused headers are
 * reported by message box and a false result, read errors by CBaseException.
 */
#include "ihm/doc/CIhmProjetDoc.h"

#include "app/IhmMessages.h"
#include "base/BaseLoader.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "dev/CDevJ9.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxGestBitmap.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IhmProjectBody.h"
#include "ihm/doc/IhmProjectHeader.h"
#include "platform/FileContent.h"

#include <cmath>

namespace
{

constexpr unsigned kTextFileAccess = 37095;
constexpr unsigned kTextInvalidFormat = 37014;
constexpr unsigned kTextIncompatibleVersion = 37015;
constexpr unsigned kTextNewerVersion = 37188;
constexpr unsigned kTextReadErrorAt = 37215;
constexpr unsigned kTextPreviousGeneration = 37648;
constexpr unsigned kTextOlderVersion = 37223;
/// The newest version of a file of the previous generation.
constexpr u8 kNewestPreviousGenerationVersion = 11;

/// The views whose records a project file holds: the program's own views, not the clones,
/// the macro views (their records go with their definitions) nor the report views.
bool IsSavedView(u32 type)
{
    switch (type)
    {
    case GfxViewType::kFbd:
    case GfxViewType::kSupervision:
    case GfxViewType::kFrontPanel:
    case GfxViewType::kLadder:
    case GfxViewType::kLadderFrontPanel:
    case GfxViewType::kLadderParams:
    case GfxViewType::kLadderTexts:
        return true;
    default:
        return false;
    }
}

/// Versions a reader exists for: 7 to 19 and 30 to 32.
bool IsReadableVersion(u8 version)
{
    // The gap matters: a file of version 20 is refused although it lies between two readable
    // versions, because ReadBody would otherwise send it to the reader for 18 and up.
    return (version >= 7 && version <= 19) || (version >= 30 && version <= 32);
}

// Must run before the body is written or read, so that the stream already carries the format, kind
// and version while the project's objects pass through it.
void SetStreamVersion(CBaseBuffer& stream, u8 major, u8 minor, u8 kind, u8 version)
{
    stream.SetVersionByte(0, major);
    stream.SetVersionByte(1, minor);
    stream.SetVersionByte(2, kind);
    stream.SetVersionByte(3, version);
}

/// The bytes of a memory stream.
std::string TakeBytes(CBaseFile& stream)
{
    // The length is taken while the stream still stands as written; the rewind and the switch to
    // reading come after. The stream is left in reading mode, so nothing more should be stored in
    // it.
    std::string bytes(stream.GetLength(), '\0');
    stream.Rewind();
    stream.SetStoring(false);
    if (!bytes.empty())
    {
        stream.ReadBytes(bytes.data(), static_cast<u32>(bytes.size()));
    }
    return bytes;
}

} // namespace

// Collects raw pointers to members as they are at the moment of the call; the content owns none of
// them. ResetForReload replaces the controller, so a content built before it must not be used
// afterwards. The same content serves writing and reading, which means that a part added here has
// to be handled in both directions.
SIhmProjectContent CIhmProjetDoc::MakeContent(bool snapshot)
{
    SIhmProjectContent content;
    content.document = this;
    content.comm = &m_comm;
    content.history = &m_history;
    content.printInfo = &m_printInfo;
    content.imageStore = m_imageStore.get();
    content.colours = &m_colours;
    content.comment = &m_comment;
    content.summerTimeRule = &m_summerTimeRule;
    content.compileOption = &m_compileOption;
    // The host may be absent, in which case language index 0 is used.
    content.uiLanguageIndex = m_host != nullptr ? m_host->GetUiLanguageIndex() : 0;
    content.controller = m_controller.get();
    content.programImage = m_programImage.get();
    for (CIhmViewObject* view : GetViews())
    {
        if (IsSavedView(view->GetType()))
        {
            content.views.push_back(view);
        }
    }
    content.graph = m_graphe.get();
    content.snapshot = snapshot;
    // Copied here, so m_partialLoad has to be set before the content is made; a later change does
    // not reach the body reader.
    content.partial = m_partialLoad;
    return content;
}

// Serialises into memory only and touches no file. Exceptions pass through to the caller, and
// OnSaveDocument relies on this to give up before it writes to disk.
std::string CIhmProjetDoc::WriteProjectFile()
{
    CBaseFile stream(true, true);
    stream.CreateFileObject(CBaseFile::kGrowBytes);
    SerializeProject(stream, false, false);
    return TakeBytes(stream);
}

// The direction comes from the stream's storing flag. Only a file read uses the interactive
// argument; storing and snapshots ignore it.
bool CIhmProjetDoc::SerializeProject(CBaseFile& stream, bool interactive, bool snapshot)
{
    stream.SetDocument(this);
    if (stream.IsStoring())
    {
        SetStreamVersion(stream, SIhmProjectHeader::kFormatMajor, SIhmProjectHeader::kFormatMinor,
                         static_cast<u8>(EIhmFileKind::kCurrent),
                         SIhmProjectHeader::kCurrentVersion);
        // A snapshot carries no header, so nothing in its bytes tells its version. The read branch
        // below therefore assumes the current kind and version, and a snapshot can only be read
        // back by code with the same body layout.
        if (!snapshot)
        {
            IhmWriteProjectHeader(stream, static_cast<u16>(m_programLanguage));
        }
        IhmWriteBody32(stream, MakeContent(snapshot));
        return true;
    }
    if (snapshot)
    {
        SetStreamVersion(stream, SIhmProjectHeader::kFormatMajor, SIhmProjectHeader::kFormatMinor,
                         static_cast<u8>(EIhmFileKind::kCurrent),
                         SIhmProjectHeader::kCurrentVersion);
        // Goes straight to the body and skips AfterBodyRead: restoring a snapshot gives no version
        // warning, binds no extension blocks, synchronises no macros and does not check the
        // controller.
        return ReadBody(stream, static_cast<u8>(EIhmFileKind::kCurrent),
                        SIhmProjectHeader::kCurrentVersion, true);
    }
    return ReadProjectFile(stream, interactive, std::string());
}

// Checks the header from the coarse to the fine: kind, the limit of the previous generation, newer
// than this program, then versions without a reader. These refusals and read errors show their
// message even when interactive is false; that flag only reaches AfterBodyRead. The path serves
// the error text alone.
bool CIhmProjetDoc::ReadProjectFile(CBaseFile& stream, bool interactive, const std::string& path)
{
    stream.SetDocument(this);
    try
    {
        const SIhmProjectHeader header = IhmReadProjectHeader(stream);
        const bool previousGeneration = header.kind == EIhmFileKind::kPreviousGeneration;
        if (header.kind != EIhmFileKind::kCurrent && !previousGeneration)
        {
            IhmMessageBoxId(kTextInvalidFormat, MB_OK | MB_ICONERROR);
            return false;
        }
        // The two generations number their versions separately: version 12 of the previous
        // generation is refused here, while version 12 of the current kind goes on to the 9 to 15
        // reader.
        if (previousGeneration && header.version > kNewestPreviousGenerationVersion)
        {
            IhmMessageBoxId(kTextInvalidFormat, MB_OK | MB_ICONERROR);
            return false;
        }
        if (header.version > SIhmProjectHeader::kCurrentVersion)
        {
            IhmMessageBoxId(kTextNewerVersion, MB_OK | MB_ICONERROR);
            IhmMessageBoxId(kTextIncompatibleVersion, MB_OK | MB_ICONERROR);
            return false;
        }
        if (!IsReadableVersion(header.version))
        {
            IhmMessageBoxId(kTextIncompatibleVersion, MB_OK | MB_ICONERROR);
            return false;
        }
        // The language is taken over for the current kind alone; for a previous generation file
        // the member keeps the value it had.
        if (header.kind == EIhmFileKind::kCurrent)
        {
            m_programLanguage = header.language;
        }
        const u8 kind = static_cast<u8>(header.kind);
        SetStreamVersion(stream, header.formatMajor, header.formatMinor, kind, header.version);
        if (!ReadBody(stream, kind, header.version, false))
        {
            return false;
        }
        // A partial load ends here, with the version warning, the macro synchronisation and the
        // controller check left out, as just part of the project has been taken over.
        return m_partialLoad || AfterBodyRead(kind, header.version, interactive);
    }
    catch (const CBaseException& error)
    {
        BaseCancelLoad();
        // The stream is declared by the caller, so it outlives the try block and can still tell
        // the position where reading stopped.
        IhmMessageBox(IhmFormat(kTextFileAccess, {path}) + "\n" + error.what() + "\n" +
                          IhmFormat(kTextReadErrorAt, {stream.GetPosition()}),
                      MB_OK | MB_ICONERROR);
        return false;
    }
}

// Expects a version that IsReadableVersion accepted, since the last branch takes whatever is below
// 9. The result is true whenever it returns; a damaged body shows up as an exception from the
// reader.
bool CIhmProjetDoc::ReadBody(CBaseFile& stream, u8 kind, u8 version, bool snapshot)
{
    SIhmProjectContent content = MakeContent(snapshot);
    SIhmBodyReading how;
    how.version = version;
    // True for the whole previous generation and for the current kind up to version 30: version 30
    // gives true, version 31 gives false.
    how.rawImage = kind == static_cast<u8>(EIhmFileKind::kPreviousGeneration) || version < 31;
    // One reader covers 18, 19 and 30 to 32 and tells them apart by how.version. Versions 16 and
    // 17 have their own, 9 to 15 share one, and 7 and 8 share the last.
    if (version >= 18)
    {
        IhmReadBody18(stream, content, how);
    }
    else if (version == 17)
    {
        IhmReadBody17(stream, content, how);
    }
    else if (version == 16)
    {
        IhmReadBody16(stream, content, how);
    }
    else if (version >= 9)
    {
        IhmReadBody9(stream, content, how);
    }
    else
    {
        IhmReadBody7(stream, content, how);
    }
    return true;
}

// Records the version warning in a member because it outlives the load:
// ConfirmPendingVersionWarning asks about it later and a successful save clears it. The document's
// final state after loading, and so the result of the whole read, is decided by the controller
// check.
bool CIhmProjetDoc::AfterBodyRead(u8 kind, u8 version, bool interactive)
{
    if (kind == static_cast<u8>(EIhmFileKind::kPreviousGeneration))
    {
        m_pendingVersionWarning = kTextPreviousGeneration;
    }
    else if (version < SIhmProjectHeader::kCurrentVersion)
    {
        m_pendingVersionWarning = kTextOlderVersion;
    }
    if (m_pendingVersionWarning != 0 && interactive)
    {
        IhmMessageBoxId(m_pendingVersionWarning, MB_OK | MB_ICONWARNING);
    }
    BindExtensionBlocks();
    SyncAllMacros();
    return CheckControllerAfterLoad(kind, interactive);
}

// Keeps the cycle time at least as long when the base cycle changes, by rounding the new factor
// up. With a factor of 5 on a base of 10 ms and a new base of 20 ms, (5 * 10 + 19) / 20 gives 3,
// so 50 ms becomes 60 ms and not 40. A new base of 0 is turned away before the division.
void CIhmProjetDoc::RescaleCycleFactor(u32 oldBaseCycleMs)
{
    SDiagramme* diagram = m_graphe->GetDiagramme();
    const u32 newBase = GetBaseCycleMs();
    if (diagram == nullptr || newBase == 0 || oldBaseCycleMs == newBase)
    {
        return;
    }
    const u32 scaled = (diagram->cycleFactor * oldBaseCycleMs + newBase - 1) / newBase;
    diagram->cycleFactor = static_cast<u16>(scaled);
}

// Reads just the header, leaves the document unchanged and shows no message. The result 0 stands
// for a file that cannot be read, a header that throws or an unknown kind. A previous generation
// file counts as FBD whatever its header says of the language.
int CIhmProjetDoc::ImportProgramKind(const std::string& path)
{
    std::string content;
    if (!ReadWholeFile(path, content))
    {
        return 0;
    }
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(content.data(), static_cast<u32>(content.size()));
    try
    {
        const SIhmProjectHeader header = IhmReadProjectHeader(stream);
        if (header.kind == EIhmFileKind::kPreviousGeneration)
        {
            return IFctProjectDocument::kLanguageFbd;
        }
        return header.kind == EIhmFileKind::kCurrent ? header.language : 0;
    }
    catch (const CBaseException&)
    {
        return 0;
    }
}

bool CIhmProjetDoc::ReadRecipientsOnly(const std::string& path)
{
    std::string content;
    if (!ReadWholeFile(path, content))
    {
        IhmMessageBoxFormat(kTextFileAccess, path.c_str(), MB_OK | MB_ICONERROR);
        return false;
    }
    if (!EnsureAllocated())
    {
        return false;
    }
    CBaseFile stream(true, true);
    stream.CreateFileObject(CBaseFile::kGrowBytes);
    if (!content.empty())
    {
        stream.WriteBytes(content.data(), static_cast<u32>(content.size()));
    }
    stream.Rewind();
    stream.SetStoring(false);
    // Raised before the read because MakeContent hands it to the body reader and ReadProjectFile
    // tests it again at the end; lowered afterwards so that the next load is a full one.
    m_partialLoad = true;
    const bool read = ReadProjectFile(stream, false, path);
    m_partialLoad = false;
    return read;
}
