// Writes the EXIF block reader's fuzzing seeds: TIFF blocks as Exiv2 writes them, little- and
// big-endian, with an orientation and an EXIF directory, one with a thumbnail and one whose long
// comment beside the thumbnail leaves no room in a segment, blocks cut short, and the largest
// blocks of directories laid over one another (CraftedExif::shortLinkGrid, overlappingChain).
// Usage: fuzz_makeexifseeds OUTPUT_FOLDER  (makes OUTPUT_FOLDER/exifblock/...)
#include "common/craftedexif.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool write(const std::filesystem::path &folder, const char *name, const std::vector<Exiv2::byte> &bytes);

bool write(const std::filesystem::path &folder, const char *name, const QByteArray &bytes)
{
    return write(folder, name, std::vector<Exiv2::byte>(bytes.cbegin(), bytes.cend()));
}

bool write(const std::filesystem::path &folder, const char *name, const std::vector<Exiv2::byte> &bytes)
{
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    if (bytes.empty() || !file) {
        std::fprintf(stderr, "cannot write seed exifblock/%s\n", name);
        return false;
    }
    return true;
}

std::vector<Exiv2::byte> block(Exiv2::ByteOrder order, size_t comment = 0)
{
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Lumeno";
    exif["Exif.Image.Orientation"] = uint16_t(6);
    exif["Exif.Image.XResolution"] = Exiv2::URational(72, 1);
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 125);
    exif["Exif.Photo.PixelXDimension"] = uint32_t(640);
    exif["Exif.Photo.UserComment"] = "charset=Ascii made for fuzzing" + std::string(comment, 'c');
    exif["Exif.GPSInfo.GPSVersionID"] = "2 2 0 0";
    exif["Exif.Iop.InteroperabilityIndex"] = "R98";
    if (comment > 0) {
        // Any bytes stand for the thumbnail's picture: Exiv2 does not read them.
        const std::vector<Exiv2::byte> thumbnail(600, 0x5a);
        Exiv2::ExifThumb(exif).setJpegThumbnail(thumbnail.data(), long(thumbnail.size()));
    }
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, order, exif);
    return blob;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_makeexifseeds OUTPUT_FOLDER\n");
        return 2;
    }
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "exifblock";
    std::filesystem::create_directories(folder);
    const std::vector<Exiv2::byte> little = block(Exiv2::littleEndian);
    const std::vector<Exiv2::byte> big = block(Exiv2::bigEndian);
    // The header and the entry count of a first directory whose entry is missing.
    const std::vector<Exiv2::byte> header = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0};
    // Cut inside the first directory, after its entry count and two entries.
    const std::vector<Exiv2::byte> cut(little.begin(), little.begin() + std::min<size_t>(little.size(), 8 + 2 + 2 * 12 + 5));
    const bool ok = write(folder, "little-endian", little) && write(folder, "big-endian", big)
                    && write(folder, "thumbnail", block(Exiv2::bigEndian, 1))
                    && write(folder, "long-comment-and-thumbnail", block(Exiv2::littleEndian, 63400))
                    && write(folder, "header-cut-short", header) && write(folder, "directory-cut-short", cut)
                    && write(folder, "short-link-grid-turned", CraftedExif::shortLinkGrid(QSysInfo::LittleEndian, 6))
                    && write(folder, "short-link-grid", CraftedExif::shortLinkGrid(QSysInfo::BigEndian, 0))
                    && write(folder, "overlapping-chain", CraftedExif::overlappingChain(QSysInfo::LittleEndian));
    return ok ? 0 : 1;
}
