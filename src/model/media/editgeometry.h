#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// Where an edited picture lies in the picture its file stores. Quarter turns, mirrors and crops
// move pixels without changing them, so a picture edited by them alone is a turned part of the
// stored one and can be written from the file's own data (a JPEG without decoding it again);
// any other edit (a rescale) makes new pixels, and the geometry then says so.
//
// The stored picture is the file's pixels as they lie in it; what the document shows is that
// picture turned upright by the file's orientation, and the edits apply to what is shown.
class EditGeometry
{
public:
    struct Step {
        enum class Kind { RotateRight, RotateLeft, FlipHorizontal, FlipVertical, Crop, Other };
        Kind kind = Kind::Other;
        // The crop's rectangle in the picture as it was before the step; for another edit (a
        // rescale), the picture's size after it, at (0, 0), where known: a crop after it is
        // counted in that picture.
        QRect rect;

        static Step crop(QRect rect) { return {Kind::Crop, rect}; }
    };

    // The eight ways to turn and mirror a picture, named as the picture goes from the stored
    // one to the edited one. Rotations are clockwise.
    enum class Turn { None, FlipHorizontal, FlipVertical, Transpose, Transverse, Rotate90, Rotate180, Rotate270 };

    // storedSize is the picture as the file stores it, orientation how it is turned upright on
    // loading (QImageIOHandler::Transformations, 0 to 7; any other value is none).
    EditGeometry(QSize storedSize, int orientation);

    void apply(const Step &step);

    // Only turns, mirrors and crops, or no edit at all: the steps made no new pixels.
    static bool movesPixelsOnly(const std::vector<Step> &steps);

    // Only turns, mirrors and crops since the stored picture.
    bool keepsPixels() const { return m_keepsPixels; }
    QSize storedSize() const { return m_storedSize; }
    // The edited picture's size.
    QSize size() const { return {m_width, m_height}; }
    Turn turn() const;
    // The stored picture turned whole, without a crop: its size.
    QSize turnedSize() const;
    // Where a rectangle of the stored picture lies in the stored picture turned whole.
    QRect turnedRect(QRect stored) const;
    // Where the edited picture lies in the stored picture turned whole.
    QRect region() const;

private:
    // Shown pixel (x, y) is stored pixel (a x + b y + c, d x + e y + f).
    int m_a = 1, m_b = 0, m_c = 0;
    int m_d = 0, m_e = 1, m_f = 0;
    int m_width = 0;
    int m_height = 0;
    QSize m_storedSize;
    bool m_keepsPixels = true;
};
