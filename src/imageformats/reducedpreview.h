#pragma once

#include <QSize>
#include <QString>

// A file that holds, beside its picture, a smaller rendering of it (a camera's preview, a
// thumbnail) can be shown first from that rendering. Its reader names, under the text key
// ReducedPreview::textKey, the largest size it reads from the smaller rendering, as
// "WIDTHxHEIGHT" in the orientation it reads pictures in: a scaled read of the picture's shape
// within that size comes from the smaller rendering, scaled to exactly the size asked; a larger
// one comes from the picture itself.
namespace ReducedPreview {

inline constexpr char textKey[] = "ReducedReadSize";

// The largest size of the full picture's shape that preview stands in for: no larger than the
// preview itself, nor than where the two shapes part by more than a pixel or two (a preview
// framed otherwise, stretched to the picture's shape, would jump when the picture replaces it).
// Invalid when the preview stands in for nothing.
QSize reach(QSize full, QSize preview);

// True when a read at target can come from a preview of that reach.
bool serves(QSize reach, QSize target);

// The handler's description entry naming reach; empty for none.
QString description(QSize reach);

} // namespace ReducedPreview
