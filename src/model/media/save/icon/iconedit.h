#pragma once

#include "model/media/editgeometry.h"
#include "model/media/save/formatkeeping.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <vector>

// An edit of an icon's shown picture (its largest size) as it applies to each of the sizes its
// file holds. Turns and mirrors move every size's pixels exactly, whatever its size; a crop's
// rectangle or a rescale has no exact counterpart in another size's pixels, so such an edit is
// written only to an icon of one size.
class IconEdit
{
public:
    explicit IconEdit(const FormatKeeping::Request &request);

    // Only turns and mirrors: every size takes them.
    bool movesOnly() const { return m_movesOnly; }
    // Turns, mirrors and crops: the pixels of the one size are moved, not made anew.
    bool keepsPixels() const { return m_keepsPixels; }
    // No edit (a copy in another kind of icon): every size's data is written as it stands.
    bool movesNothing() const { return m_movesNothing; }

    // Where the pixels of a picture of size (as the file stores it) go: the turn and mirror
    // alone where the edit moves only, every step otherwise.
    EditGeometry geometryOf(QSize size) const;

    // A PNG picture of the file moved by the edit, encoded as PNG again, and its size as stored
    // in size; empty when it does not decode (or declares a size no reader may decode), when
    // the edit does not lie in it, or when it does not encode.
    QByteArray movedPng(const QByteArray &png, QSize &size) const;
    // The PNG of a picture, as an icon's sizes are written.
    static QByteArray png(const QImage &picture);
    // Adds to held's parts those of a PNG picture of the file that movedPng does not carry (the
    // chunks a PNG's own save carries or names, and an EXIF block, which Qt's writer drops), each
    // once; nothing where data is no PNG.
    static void addPngParts(const QByteArray &data, FormatKeeping::Holdings &held);

private:
    std::vector<EditGeometry::Step> m_steps;
    int m_orientation = 0;
    bool m_movesOnly = true;
    bool m_keepsPixels = true;
    bool m_movesNothing = false;
};
