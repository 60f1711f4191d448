/*
 * Writes and reads the record of a view: frame placement, zoom ratio, container ids, persist flag
 * and sheet background. Both directions go through Serialize, which fixes the field order and
 * calls virtual steps where a derived view supplies its own data. Storing asks the virtual getters
 * for the placement and ids, while reading puts them in members that the saved-state getters
 * return. Without overrides the ids are stored as 0, and the sheet background comes from the
 * object's own record.
 */
#include "ihm/doc/CIhmViewObject.h"

#include "base/CBaseBuffer.h"
#include "ihm/doc/IhmViewTypes.h"

namespace
{

SWindowPlacement ZeroPlacement()
{
    SWindowPlacement zero;
    zero.length = 0;
    zero.showCommand = 0;
    zero.minimizedX = zero.minimizedY = zero.maximizedX = zero.maximizedY = 0;
    zero.normalLeft = zero.normalTop = zero.normalRight = zero.normalBottom = 0;
    return zero;
}

// Writes eleven 32-bit values, 3 heading fields and 8 coordinates, which makes the 44 bytes of
// kPlacementLength. ReadPlacement must keep the same order.
void WritePlacement(CBaseBuffer& stream, const SWindowPlacement& placement)
{
    stream.WriteU32(placement.length);
    stream.WriteU32(placement.flags);
    stream.WriteU32(placement.showCommand);
    for (s32 value :
         {placement.minimizedX, placement.minimizedY, placement.maximizedX, placement.maximizedY,
          placement.normalLeft, placement.normalTop, placement.normalRight, placement.normalBottom})
    {
        stream.WriteU32(static_cast<u32>(value));
    }
}

SWindowPlacement ReadPlacement(CBaseBuffer& stream)
{
    SWindowPlacement placement;
    stream.ReadU32(placement.length);
    stream.ReadU32(placement.flags);
    stream.ReadU32(placement.showCommand);
    for (s32* value : {&placement.minimizedX, &placement.minimizedY, &placement.maximizedX,
                       &placement.maximizedY, &placement.normalLeft, &placement.normalTop,
                       &placement.normalRight, &placement.normalBottom})
    {
        // Coordinates travel as unsigned bit patterns, so a negative one survives: -1 is stored as
        // 0xFFFFFFFF and cast back to -1.
        u32 read = 0;
        stream.ReadU32(read);
        *value = static_cast<s32>(read);
    }
    return placement;
}

} // namespace

CIhmViewObject::CIhmViewObject(TYPE_OBJET viewType) : m_placement(ZeroPlacement())
{
    SetType(viewType);
}

bool CIhmViewObject::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        CBaseObjet::Serialize(stream);
        stream.WriteU32(kPlacementLength);
        WritePlacement(stream, GetCurrentPlacement());
        stream.WriteU8(m_zoomNum);
        stream.WriteU8(m_zoomDen);
        stream.WriteU32(GetGraphicsId());
        stream.WriteU32(GetSelectionId());
        stream.WriteU32(GetGroupsId());
        stream.WriteBool(m_persist);
        SerializeSheetBackground(stream);
        SerializeViewData(stream);
        SerializeObjects(stream);
        return true;
    }
    // Reading starts at the placement length: the object header that storing puts first is not
    // read here, so the stream must already be past it.
    u32 length = 0;
    stream.ReadU32(length);
    if (length == kPlacementLength)
    {
        m_placement = ReadPlacement(stream);
        m_hasPlacement = true;
    }
    else
    {
        // Skipping by the stored length keeps the stream aligned on the zoom bytes; the placement
        // members stay as they were.
        stream.Skip(length);
    }
    u8 numerator = 1;
    u8 denominator = 1;
    stream.ReadU8(numerator);
    stream.ReadU8(denominator);
    if (!IhmIsZoomOffered(GetType(), numerator, denominator))
    {
        numerator = 1;
        denominator = 1;
    }
    stream.ReadU32(m_loadedGraphicsId);
    stream.ReadU32(m_loadedSelectionId);
    stream.ReadU32(m_loadedGroupsId);
    stream.ReadBool(m_persist);
    // Runs before SetZoomBytes, so an override still finds the previous ratio in GetZoomNum and
    // GetZoomDen.
    SetZoomFonts(numerator, denominator);
    SetZoomBytes(numerator, denominator);
    SerializeSheetBackground(stream);
    return SerializeViewData(stream);
}

void CIhmViewObject::SetZoomFonts(u8, u8) {}

void CIhmViewObject::SetPageRect(const RECT& page)
{
    m_sheet.page = page;
    m_sheet.pageAtZoom1 = page;
}

void CIhmViewObject::SerializeSheetBackground(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        m_sheetObject.Serialize(stream);
        IhmWriteSheetRecord(stream, m_sheet);
        return;
    }
    IhmReadSheetRecord(stream, m_sheet);
}

bool CIhmViewObject::SerializeViewData(CBaseBuffer&)
{
    return true;
}

bool CIhmViewObject::SerializeObjects(CBaseBuffer&)
{
    return true;
}

SWindowPlacement CIhmViewObject::GetCurrentPlacement() const
{
    // A placement read earlier is given back, so loading and then storing a plain view preserves
    // it.
    return m_hasPlacement ? m_placement : ZeroPlacement();
}

void CIhmViewObject::SetZoomBytes(u8 numerator, u8 denominator)
{
    m_zoomNum = numerator;
    m_zoomDen = denominator;
}
