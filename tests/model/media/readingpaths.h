#pragma once

#include "model/media/stillreader.h"

#include <QByteArray>
#include <QString>

// The ways a still picture is read, named as the tests' rows name them: "whole", "reduced" (to
// cover 100 x 100), "thumbnail" and "square thumbnail" (64 x 64), all by the threaded path from
// the file, and "bytes read earlier" (whole, from bytes already in memory, which are the file's).
namespace ReadingPaths {

StillReader::Picture read(const QString &path, const QString &file, const QByteArray &bytes);

} // namespace ReadingPaths
