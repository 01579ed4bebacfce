#include "model/media/editgeometry.h"

#include <algorithm>
#include <utility>

namespace {

using Kind = EditGeometry::Step::Kind;

} // namespace

EditGeometry::EditGeometry(QSize storedSize, int orientation)
    : m_width(qMax(0, storedSize.width()))
    , m_height(qMax(0, storedSize.height()))
    , m_storedSize(m_width, m_height)
{
    // The same steps, in the same order, as the orientation is applied when a file is read.
    switch (orientation) {
    case 1:
        apply({Kind::FlipHorizontal, {}});
        break;
    case 2:
        apply({Kind::FlipVertical, {}});
        break;
    case 3:
        apply({Kind::FlipHorizontal, {}});
        apply({Kind::FlipVertical, {}});
        break;
    case 4:
        apply({Kind::RotateRight, {}});
        break;
    case 5:
        apply({Kind::FlipHorizontal, {}});
        apply({Kind::RotateRight, {}});
        break;
    case 6:
        apply({Kind::FlipVertical, {}});
        apply({Kind::RotateRight, {}});
        break;
    case 7:
        apply({Kind::RotateLeft, {}});
        break;
    default:
        break;
    }
}

void EditGeometry::apply(const Step &step)
{
    // Each step says where the new picture's pixel (X, Y) was in the picture before it, and the
    // mapping to the stored picture is composed with that.
    const int lastX = m_width - 1;
    const int lastY = m_height - 1;
    switch (step.kind) {
    case Kind::RotateRight: // (X, Y) was (Y, lastY - X)
        m_c += m_b * lastY;
        m_f += m_e * lastY;
        std::tie(m_a, m_b) = std::pair(-m_b, m_a);
        std::tie(m_d, m_e) = std::pair(-m_e, m_d);
        std::swap(m_width, m_height);
        break;
    case Kind::RotateLeft: // (X, Y) was (lastX - Y, X)
        m_c += m_a * lastX;
        m_f += m_d * lastX;
        std::tie(m_a, m_b) = std::pair(m_b, -m_a);
        std::tie(m_d, m_e) = std::pair(m_e, -m_d);
        std::swap(m_width, m_height);
        break;
    case Kind::FlipHorizontal: // (X, Y) was (lastX - X, Y)
        m_c += m_a * lastX;
        m_f += m_d * lastX;
        m_a = -m_a;
        m_d = -m_d;
        break;
    case Kind::FlipVertical: // (X, Y) was (X, lastY - Y)
        m_c += m_b * lastY;
        m_f += m_e * lastY;
        m_b = -m_b;
        m_e = -m_e;
        break;
    case Kind::Crop:
        // The edit refuses a rectangle that does not lie in the picture; so does the geometry.
        if (step.rect.isEmpty() || !QRect(0, 0, m_width, m_height).contains(step.rect)) {
            m_keepsPixels = false;
            break;
        }
        m_c += m_a * step.rect.x() + m_b * step.rect.y();
        m_f += m_d * step.rect.x() + m_e * step.rect.y();
        m_width = step.rect.width();
        m_height = step.rect.height();
        break;
    case Kind::Other:
        m_keepsPixels = false;
        break;
    }
}

EditGeometry::Turn EditGeometry::turn() const
{
    // The stored pixel of the edited (X, Y) is (a X + b Y, d X + e Y) up to an offset.
    if (m_a == 1 && m_e == 1)
        return Turn::None;
    if (m_a == -1 && m_e == 1)
        return Turn::FlipHorizontal;
    if (m_a == 1 && m_e == -1)
        return Turn::FlipVertical;
    if (m_a == -1 && m_e == -1)
        return Turn::Rotate180;
    if (m_b == 1 && m_d == 1)
        return Turn::Transpose;
    if (m_b == -1 && m_d == -1)
        return Turn::Transverse;
    // Turned clockwise, the edited (X, Y) was stored at (Y, last - X).
    if (m_b == 1 && m_d == -1)
        return Turn::Rotate90;
    return Turn::Rotate270;
}

QSize EditGeometry::turnedSize() const
{
    return m_a == 0 ? m_storedSize.transposed() : m_storedSize;
}

QRect EditGeometry::turnedRect(QRect stored) const
{
    // The whole turned picture maps to the stored one with the same coefficients and the offset
    // that puts its corner on the stored picture's opposite corner where a coefficient is -1.
    const int lastU = m_storedSize.width() - 1;
    const int lastV = m_storedSize.height() - 1;
    const int c0 = (m_a == -1 || m_b == -1) ? lastU : 0;
    const int f0 = (m_d == -1 || m_e == -1) ? lastV : 0;
    // The coefficients form an orthogonal matrix: its inverse is its transpose.
    const auto toTurned = [&](int u, int v) {
        return QPoint(m_a * (u - c0) + m_d * (v - f0), m_b * (u - c0) + m_e * (v - f0));
    };
    const QPoint p = toTurned(stored.left(), stored.top());
    const QPoint q = toTurned(stored.right(), stored.bottom());
    return QRect(QPoint(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                 QPoint(std::max(p.x(), q.x()), std::max(p.y(), q.y())));
}

QRect EditGeometry::region() const
{
    // The edited picture's corners, in stored pixels, and from there in the turned picture.
    const QPoint first(m_c, m_f);
    const QPoint last(m_a * (m_width - 1) + m_b * (m_height - 1) + m_c,
                      m_d * (m_width - 1) + m_e * (m_height - 1) + m_f);
    const QRect stored(QPoint(std::min(first.x(), last.x()), std::min(first.y(), last.y())),
                       QPoint(std::max(first.x(), last.x()), std::max(first.y(), last.y())));
    return turnedRect(stored);
}

bool EditGeometry::movesPixelsOnly(const std::vector<Step> &steps)
{
    return std::none_of(steps.cbegin(), steps.cend(), [](const Step &step) { return step.kind == Step::Kind::Other; });
}
