// A block library's picture bytes through the drawing layer's loader, as the library's picture
// table hands them over: any bytes give either no bitmap or a bitmap with a size, and never
// read past what they were given.

#include "FuzzSupport.h"
#include "gfx/CGfxPixmap.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    static int argc = 1;
    static char name[] = "LibraryPicture_fuzz";
    static char* argv[] = {name, nullptr};
    // Pixmaps need a graphical application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool initialised = LLVMFuzzerInitialize(nullptr, nullptr) == 0;
    (void)initialised;
    // A copy of exactly the input's length, so that a read past it is caught.
    const std::vector<u8> bytes(data, data + size);
    CGfxPixmapLoader loader;
    const std::unique_ptr<IFctBitmap> bitmap = loader.LoadBitmapBytes(bytes);
    if (bitmap != nullptr)
    {
        const QPixmap& pixmap = static_cast<const CGfxPixmap&>(*bitmap).GetPixmap();
        if (pixmap.isNull() || pixmap.width() <= 0 || pixmap.height() <= 0)
        {
            std::abort();
        }
    }
    return 0;
}
