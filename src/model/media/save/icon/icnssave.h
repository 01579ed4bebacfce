#pragma once

#include "model/media/save/formatkeeping.h"

#include <QByteArray>

// The save of an Apple icon (ICNS): every entry the file holds is written back under its own
// type with the edit applied. PNG sizes are encoded as PNG again, the run-length coded sizes and
// their masks in their own coding, the old palette and 1-bit sizes as they are laid out, the
// variants an icon holds as icons of their own (selected, template, dark) likewise; its name,
// information and version stay as they are, its table of contents lists the new entries. Only
// turns and mirrors apply: an entry's type fixes its size. What it keeps says what cannot be
// written back so, and the save refuses it before a byte is written: a crop or a rescale (of
// several sizes, naming them; of one, saying why), an entry of a type not known here or in a
// coding no encoder here writes (JPEG 2000), by its type.
namespace IcnsSave {

// The sizes an ICNS file holds: its pictures, without their masks, names and variants.
FormatKeeping::Holdings holdings(const QByteArray &file);

// What the ICNS writer keeps: transparency, and every size of an ICNS file, where each of its
// entries can be written back under the edit (the refusal names the first that cannot).
FormatKeeping::Kept keeps(const FormatKeeping::Request &request);

// From an ICNS file, all its entries; from another format's file, the picture alone, as Qt's
// writer writes it.
FormatKeeping::Written write(const FormatKeeping::Request &request);

} // namespace IcnsSave
