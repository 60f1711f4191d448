/*
 * Counts the ladder resources of a program image by turning it into a temporary block container
 * and running the statistics over that. The device is changed only during the count: a guard
 * object adds copies of the catalogue's extensions and takes them back when Build returns,
 * whichever way it returns. The caller's statistics are written in the last step, so a false
 * result leaves them untouched.
 */
#include "ihm/doc/CIhmLadderStatisticsBuilder.h"

#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC45.h"
#include "fct/diagram/CFctGestFonctionLd.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/doc/CStatistiqueLadder.h"
#include "ihm/doc/IhmUnmatchedExtensionElement.h"
#include "ihm/doc/SIhmDiagnostics.h"

#include <memory>
#include <vector>

namespace
{

/// The identity parts of the extensions in the first and second slot, which are also the
/// slots they take on the device.
constexpr int kExtensionParts[] = {2, 3};

/// The catalogue's extensions of the identity added to the device for as long as it lives.
class CAttachedExtensions
{
public:
    CAttachedExtensions(const CDevCatalogue& catalogue, const CIhmLoaderIdentity& identity,
                        CDevJ9& device)
        : m_device(device)
    {
        for (const int part : kExtensionParts)
        {
            const auto* listed =
                dynamic_cast<const CDevExtension*>(catalogue.FindByReference(identity, part));
            // A part that the catalogue does not list, or lists as something other than an
            // extension, adds nothing for its slot.
            if (listed == nullptr)
                continue;
            // The catalogue is read only here, so the device gets a copy, whose slot can be set.
            auto copy = std::make_unique<CDevExtension>();
            copy->CopyFrom(*listed);
            copy->SetSlot(part);
            m_attached.push_back(copy.get());
            m_device.Add(copy.release());
        }
    }
    // The device held these copies by plain pointer. They are removed from it before the delete so
    // that it keeps no dangling pointer.
    ~CAttachedExtensions()
    {
        for (CDevExtension* extension : m_attached)
        {
            extension->SetSlot(0);
            m_device.Remove(extension);
            delete extension;
        }
    }
    // A second guard over the same copies would delete them twice.
    CAttachedExtensions(const CAttachedExtensions&) = delete;
    CAttachedExtensions& operator=(const CAttachedExtensions&) = delete;

private:
    CDevJ9& m_device;
    std::vector<CDevExtension*> m_attached;
};

} // namespace

bool CIhmLadderStatisticsBuilder::Build(const SProgImage& image, CDevJ9& device,
                                        const CIhmLoaderIdentity& identity,
                                        SIhmLadderStatistics& statistics)
{
    CFctGestFonctionLd graph;
    if (graph.AllocDiagramme() == 0)
        return false;
    int result = 0;
    if (!g_DllDecompiler.Decompile(graph.GetDiagramme(), &image, &result))
        return false;
    graph.BuildBlocksFromDiagramme();
    const CAttachedExtensions attached(m_catalogue, identity, device);
    CStatistiqueLadder counted;
    const CDevModeFonc* mode = device.GetCurrentMode();
    if (!counted.Build(&graph, [&](const CFctBase& block)
                       { return IhmIsUnmatchedExtensionElement(block, mode, &device); }))
        return false;
    counted.Fill(statistics);
    return true;
}
