#pragma once

// The ladder program frame's element search bar (59637, "Recherche d'Elément"), floating over
// the main window and docked nowhere: the elements placed on the ladder sheet and the panels of
// the supervision sheet, listed again each time the bar is shown. It holds the main window's
// search marker, which a double click on a row puts round the row's object.

#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/views/search/IIhmSearchMarkerHost.h"

#include <QPointer>

#include <memory>

class CGfxObjFound;
class CIhmMainFrame;
class CIhmProjetDoc;
class CIhmRechercheElem;

class CIhmElementSearchBar : public IIhmSearchMarkerHost
{
public:
    static constexpr u32 kBarId = 59637;

    /// Both must outlive the bar.
    CIhmElementSearchBar(CIhmMainFrame& frame, CIhmProjetDoc& document);
    ~CIhmElementSearchBar() override;
    CIhmElementSearchBar(const CIhmElementSearchBar&) = delete;
    CIhmElementSearchBar& operator=(const CIhmElementSearchBar&) = delete;

    /// Shown (with the rows listed again) or hidden.
    void Toggle();
    bool IsShown() const;
    /// The rows: the cells of the ladder sheet that hold an element, then the supervision
    /// sheet's panels.
    void Refresh();

    CIhmDialogBar* GetBar() const { return m_bar; }
    CIhmRechercheElem& GetList() const { return *m_list; }

    // IIhmSearchMarkerHost
    CGfxObjFound* GetSearchMarker() const override { return m_marker.get(); }
    void RemoveSearchMarker() override;
    void SetSearchMarker(CGfxObjFound* marker) override;
    void SetMarkerViewType(u32 viewType) override { m_markerViewType = viewType; }
    u32 GetMarkerViewType() const override { return m_markerViewType; }
    void ClearFindMarker() override;
    bool IsFrameActive(const CIhmBaseView& view) const override;
    void ActivateFrame(CIhmBaseView& view) override;

private:
    CIhmMainFrame& m_frame;
    CIhmProjetDoc& m_document;
    QPointer<CIhmDialogBar> m_bar;
    CIhmRechercheElem* m_list = nullptr;
    std::unique_ptr<CGfxObjFound> m_marker;
    u32 m_markerViewType = 0;
};
