#pragma once

#include "model/media/editgeometry.h"

#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The edits the save tests make of a document, as the program makes them, and what exiftool
// reads back of the saved files.
namespace DocumentEdits {

// An edit: the new picture made of the current one, and the step the document records.
struct Edit {
    std::function<QImage *(std::shared_ptr<const QImage>)> operation;
    EditGeometry::Step step;
};

// "turn", "turn left", "flip", "flip vertically", "crop X,Y,W,H", "resize" (new pixels, at
// resizeTo) or "resize WxH".
Edit named(const QString &name, QSize resizeTo = QSize(30, 20));

// What exiftool prints of a file with options, tag by tag ("Group:Tag" keys, values as printed).
QMap<QString, QString> exiftoolTags(const QString &path, const QStringList &options = {});

} // namespace DocumentEdits
