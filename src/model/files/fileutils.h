#pragma once

#include <QString>
#include <QStringList>

// File-type helpers and free names.

// True for a file whose detected MIME type an image reader handles, or with a HEIF or camera-RAW
// suffix.
bool isSupportedImageFile(QString path);
bool isHeifSuffix(QString path);
bool isRawSuffix(QString path); // the suffix is one of rawCameraSuffixes (model/media)

// The first free path in directory for fileName: the name itself, then base_1.suffix,
// base_2.suffix, ...
QString uniqueFileName(QString fileName, QString directory);
