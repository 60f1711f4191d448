// The print settings record of a project file in its three forms: today's (kind 3, version
// 20 and later), kind 3 up to version 19 (without the macro fields) and version 16 (field
// names of the language, no cover switch). A record read is within range and written again
// reads back equal.

#include "FuzzSupport.h"

#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "ihm/doc/CIhmPrintInfo.h"

#include <cstdlib>
#include <memory>

namespace
{

std::unique_ptr<CBaseFile> NewStream(u8 version)
{
    auto stream = std::make_unique<CBaseFile>(true, true);
    stream->CreateFileObject(CBaseFile::kGrowBytes);
    stream->SetVersionByte(0, 2);
    stream->SetVersionByte(1, 3);
    stream->SetVersionByte(2, 3);
    stream->SetVersionByte(3, version);
    return stream;
}

bool InRange(const CIhmPrintInfo& info)
{
    const auto sheets = [](int mode) { return mode == 0 || mode == 1 || mode == 2 || mode == 4; };
    for (double margin : info.Margins)
    {
        if (!(margin >= 0.0))
            return false;
    }
    return sheets(info.ProgramSheets) && sheets(info.SupervisionSheets) && info.ProgramArea >= 0 &&
           info.ProgramArea <= 2 && info.SupervisionArea >= 0 && info.SupervisionArea <= 2 &&
           info.MacroArea >= 0 && info.MacroArea <= 2 && info.LadderIoFilter <= 2 &&
           info.LadderTextFilter <= 2 && info.LadderOtherFilter <= 2;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const u8 form = data[0] % 3;
    const u8 version = form == 0 ? 32 : form == 1 ? 19 : 16;
    auto stream = NewStream(version);
    if (size > 1)
        stream->WriteBytes(data + 1, static_cast<u32>(size - 1));
    stream->Rewind();
    stream->SetStoring(false);
    CIhmPrintInfo read;
    try
    {
        if (form == 2)
            read.ReadVersion16(*stream);
        else
            read.Serialize(*stream);
    }
    catch (const CBaseException&)
    {
        return 0;
    }
    if (!InRange(read))
        std::abort();
    auto written = NewStream(32);
    read.Serialize(*written);
    written->Rewind();
    written->SetStoring(false);
    CIhmPrintInfo again;
    again.Serialize(*written);
    if (!(again == read))
        std::abort();
    return 0;
}
