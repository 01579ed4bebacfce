#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>

// Pixel memory for big decoded pictures.
namespace ImageBuffer {

// From this size on, memory comes from a mapping that the kernel may back with huge pages; below
// it a block takes only a few huge pages' worth and comes from the heap.
constexpr size_t kMappedMinimumBytes = size_t(8) << 20;

// An uninitialised image of size and format, laid out as QImage lays out its own (rows padded
// to 4 bytes), ready for a decoder to fill. Big pictures get memory that the kernel may back
// with huge pages, so the first write touches it in 2 MiB steps instead of 4 KiB ones: for a
// photo of tens of megapixels that first touch otherwise costs as much as decoding it. A null
// image when the size is invalid, exceeds the image readers' allocation limit, or no memory is
// left.
QImage allocate(QSize size, QImage::Format format);

// As allocate, with every byte zero: what a decoder that stops early leaves unwritten is known.
QImage allocateCleared(QSize size, QImage::Format format);

// Uninitialised working memory of bytes bytes for a decoder, from huge pages like a big
// picture's. Null when bytes exceeds the allocation limit or no memory is left; never throws, so
// that the system layer libjpeg calls can take its memory from here.
std::shared_ptr<uint8_t[]> allocateBytes(size_t bytes) noexcept;

} // namespace ImageBuffer
