/*
 * Builds the icon for a result picture from a PNG under DataPath, or an empty icon when the file
 * does not exist.
 */
#include "anchor/forms/resultpictures.h"

#include "anchor/entry/anchorstate.h"

#include <QFileInfo>

namespace lumo {

QIcon ResultPicture(ResultPictureKind kind)
{
    const QString name = kind == ResultPictureKind::Preview ? QStringLiteral("preview.png")
                                                            : QStringLiteral("wordout.png");
    // DataPath must already end with a separator, since none is added here.
    const QString path = state().DataPath + QStringLiteral("ResultPicture/") + name;
    return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

} // namespace lumo
