/*
 * Runs one drag of a byte payload as a Qt drag and turns the action it ended with into the
 * program's own drop code.
 */
#include "ihm/views/CIhmQtDragEngine.h"

#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IhmPayload.h"

#include <QDrag>
#include <QMimeData>

int CIhmQtDragEngine::Run(CIhmCanvasWidget& source, const std::vector<u8>& payload)
{
    // Made on the heap with no delete here: Qt disposes of the drag, and the drag owns its mime
    // data.
    auto* drag = new QDrag(&source);
    auto* data = new QMimeData;
    data->setData(kIhmPayloadFormat, QByteArray(reinterpret_cast<const char*>(payload.data()),
                                                static_cast<qsizetype>(payload.size())));
    drag->setMimeData(data);
    switch (drag->exec(Qt::CopyAction | Qt::MoveAction))
    {
    case Qt::CopyAction:
        return kIhmDropCopy;
    case Qt::MoveAction:
        return kIhmDropMove;
    default:
        return kIhmDropNone;
    }
}
