#pragma once

#include "model/media/stillreader.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

// The ways a still picture is read, named as the tests' rows name them: "whole", "reduced" (to
// cover 100 x 100), "thumbnail" and "square thumbnail" (64 x 64), all by the threaded path from
// the file, and "bytes read earlier" (whole, from bytes already in memory, which are the file's).
namespace ReadingPaths {

StillReader::Picture read(const QString &path, const QString &file, const QByteArray &bytes);

// The still-picture reader's verdict on bytes, written to file, read "whole" and from "bytes read
// earlier", which agree: "whole", "damaged" or "no picture", with the reader's words ("unwritten"
// where the file cannot be written, both verdicts where they differ).
std::pair<QString, QString> verdict(const QString &file, const QByteArray &bytes);

// The lossless turn of the JPEG bytes by 90 degrees: written, refused (empty), or nothing where
// none is planned.
std::optional<QByteArray> losslessTurn(const QByteArray &bytes);

} // namespace ReadingPaths
