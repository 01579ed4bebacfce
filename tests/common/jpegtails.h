#pragma once

#include <QtGlobal>

class QByteArray;
class QImage;

// What the tests and the damage benchmark judge a JPEG whose data ends damaged by.

// Where the data of jpeg's last scan starts; -1 where it has none.
qsizetype lastScanData(const QByteArray &jpeg);

// The blocks of 8 x 8 pixels whose pixels in damaged differ from those in whole by more than 8 on
// average (over every sample): lost to the damage. -1 where there is no picture to compare.
int lostBlocks(const QImage &whole, const QImage &damaged);
