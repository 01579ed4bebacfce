#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// What the XMP packet of a photo says of the data its file holds after the picture: where a
// motion photo's video starts (GCamera:MicroVideoOffset, counted back from the file's end), the
// items laid out one after another from the picture's end (Container:Directory: each item's
// kind, length and the padding after it, the picture itself first), and whether the photo
// announces a gain map (the hdrgm properties). A save that moves, rewrites or leaves out that
// data states it anew here.
namespace TrailerXmp {

struct Item {
    QString mime;
    QString semantic;
    // Bytes; -1 where the packet states none, or none that reads as a count of bytes.
    qint64 length = -1;
    qint64 padding = 0;
};

struct Pointers {
    // The packet states a motion photo (GCamera's MicroVideo or MotionPhoto properties).
    bool motionPhoto = false;
    // GCamera:MicroVideoOffset as stated: -1 where it does not read as a count of bytes.
    std::optional<qint64> microVideoOffset;
    // The packet announces a gain map (hdrgm properties).
    bool gainMap = false;
    // Container:Directory's items in order; empty without one.
    std::vector<Item> items;
    // The directory does not hold together: its items are not numbered one after another.
    bool directoryBroken = false;

    bool any() const { return motionPhoto || microVideoOffset || gainMap || !items.empty() || directoryBroken; }
};

// The pointers the packet (XMP text, without a segment's header) states; nothing where it does
// not parse. Exiv2 must be set up (setUpExiv2).
std::optional<Pointers> read(const QByteArray &packet);

// What the save makes of them.
struct Update {
    // Without: every property that states a motion photo goes.
    bool keepMotionPhoto = true;
    // The new GCamera:MicroVideoOffset, where the packet states one.
    qint64 microVideoOffset = 0;
    // Without: every hdrgm property goes.
    bool keepGainMap = true;
    // For each item of the directory: its new length and padding, or nothing where it goes. A
    // directory left with no item but the picture goes whole, as does one that is broken.
    std::vector<std::optional<Item>> items;
};

// The packet with update made: the rest as Exiv2 parses and writes it, empty where nothing is
// left. Nothing where the packet does not parse or cannot be written again.
std::optional<QByteArray> written(const QByteArray &packet, const Pointers &pointers, const Update &update);

} // namespace TrailerXmp
