#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>

// The save of a Windows icon (ICO) or cursor (CUR): every size the file holds is written back
// in its own encoding (a PNG as PNG, a bitmap as a bitmap of its depth, with its palette and
// transparency mask) with the edit applied, a cursor's hotspot moved with its picture. Turns and
// mirrors apply to every size; a crop or a rescale only to a file of one size, and a rescale
// not to a cursor, whose hotspot it would have to guess. What it keeps says so, and the save
// refuses the rest before a byte is written: the sizes of a crop or rescale of several, or of a
// directory that does not hold together, counted as the file really holds them; the hotspot of
// a rescaled cursor; an entry whose size cannot be read or written back.
namespace IcoSave {

// The sizes an icon or cursor file holds.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What the icon and cursor writers keep: transparency, and every size of an icon or cursor the
// edit applies to; nothing of a rescaled cursor (the refusal says why).
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// An icon, and a cursor: from an icon or cursor file, all its sizes; from another format's
// file, the picture alone (an icon as Qt's writer writes it, a cursor of one size with its
// hotspot in the corner).
FormatKeeping::Written writeIcon(const FormatKeeping::Request &request);
FormatKeeping::Written writeCursor(const FormatKeeping::Request &request);

} // namespace IcoSave
