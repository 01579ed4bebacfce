/*
 * Builds requests that carry the document's shown picture as it was at construction. Requests are
 * compared without their path, and the type is registered for queued connections.
 */
#include "model/loading/scalerrequest.h"

ScalerRequest::ScalerRequest() = default;

ScalerRequest::ScalerRequest(std::shared_ptr<Image> image, QSize size, const QString &path, int filter)
    : image(std::move(image))
    , size(size)
    , path(path)
    , filter(filter)
{
    // Without a document the picture stays null.
    if (this->image)
        picture = this->image->shownImage();
}

bool ScalerRequest::isSameAs(const ScalerRequest &other) const
{
    return image == other.image && picture == other.picture && size == other.size && filter == other.filter;
}

void ScalerRequest::registerMetaType()
{
    qRegisterMetaType<ScalerRequest>("ScalerRequest");
}
