#include "imageformats/reducedpreview.h"

#include <algorithm>
#include <cmath>

namespace {

// How far, in pixels of the size shown, the preview's shape may part from the picture's.
constexpr double kShapeTolerance = 2.0;

} // namespace

namespace ReducedPreview {

QSize reach(QSize full, QSize preview)
{
    if (full.isEmpty() || preview.isEmpty())
        return {};
    const double fullWidth = full.width();
    const double fullHeight = full.height();
    const double previewAspect = double(preview.width()) / preview.height();
    // At a scale k of the picture, the preview fitted to the shown width misses the shown
    // height by k * |fullWidth / previewAspect - fullHeight| pixels, and fitted to the shown
    // height misses the width by k * |fullHeight * previewAspect - fullWidth|.
    const double parting = std::max(std::abs(fullWidth / previewAspect - fullHeight),
                                    std::abs(fullHeight * previewAspect - fullWidth));
    double scale = std::min({1.0, preview.width() / fullWidth, preview.height() / fullHeight});
    if (parting > 0)
        scale = std::min(scale, kShapeTolerance / parting);
    const QSize result(int(std::floor(fullWidth * scale + 1e-6)),
                       int(std::floor(fullHeight * scale + 1e-6)));
    return result.isEmpty() ? QSize() : result;
}

bool serves(QSize reach, QSize target)
{
    return reach.isValid() && !target.isEmpty() && target.width() <= reach.width()
           && target.height() <= reach.height();
}

QString description(QSize reach)
{
    if (!reach.isValid())
        return {};
    return QStringLiteral("%1: %2x%3")
        .arg(QLatin1String(textKey))
        .arg(reach.width())
        .arg(reach.height());
}

} // namespace ReducedPreview
