#pragma once

#include "model/documents/image.h"
#include "core/viewertypes.h"

#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>

#include <memory>

// One wish for a rescaled copy of a shown still image, copied freely and passed through queued
// signals (meta type "ScalerRequest").
//
// The picture to rescale is taken from the document when the request is made, on the GUI thread:
// the scaler's thread then works on that picture and never asks the document, whose picture the
// GUI thread may replace (an edit, a save) at any moment.
class ScalerRequest
{
public:
    // No document, size 0 x 0, no path, smooth filter.
    ScalerRequest();
    // Takes the document's shown picture (see Image::shownImage); call on the GUI thread.
    ScalerRequest(std::shared_ptr<Image> image, QSize size, const QString &path, int filter);

    // The same document, picture, size and filter; the path does not count. A request that the
    // scaler sees starting is the same as the waiting one only in this sense.
    bool isSameAs(const ScalerRequest &other) const;

    // Registers "ScalerRequest" for queued connections.
    static void registerMetaType();

    std::shared_ptr<Image> image;           // kept alive by the request
    QSize size = QSize(0, 0);               // the exact target size
    QString path;                           // what the receiver compares with the shown path
    int filter = FilterBilinear;            // IVScalingFilter: 0 nearest, anything else smooth
    std::shared_ptr<const QImage> picture;  // the document's shown picture when the request was made
};

Q_DECLARE_METATYPE(ScalerRequest)
