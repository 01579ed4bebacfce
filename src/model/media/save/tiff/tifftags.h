#pragma once

#include <tiffio.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// The tags of one image directory of a TIFF that libtiff holds beside the picture's layout
// (texts, colour profile, XMP, IPTC, white point, a GeoTIFF's keys, and tags of no name libtiff
// knows), held apart from the file so that they can be written into another file, in another
// directory, after the one they came from was left. The EXIF and GPS directories go over
// through TiffEntries.
class TiffTags
{
public:
    struct Value {
        uint32_t tag = 0;
        TIFFDataType type = TIFF_NOTYPE;
        // libtiff's way of handing the value over (TIFFGetField, TIFFSetField).
        bool passCount = false;
        int readCount = 0;
        int writeCount = 0;
        // A tag libtiff knows no name for: the file it goes into has to be told of it.
        bool anonymous = false;
        std::string name;
        // Elements of elementSize bytes each, as libtiff stores them (a text with its end).
        uint32_t count = 0;
        int elementSize = 0;
        std::vector<uint8_t> data;
        // One value handed over by value rather than by its address.
        bool single = false;
    };

    // The tags of the directory tiff reads now that are not part of the picture's layout:
    // libtiff's custom values. Only of an image's directory: libtiff hands a directory of EXIF or
    // GPS fields over through accessors that a tag of an image field's number there does not fit.
    static TiffTags of(TIFF *tiff);

    // Sets every tag held in the directory tiff writes now; a tag libtiff refuses is logged and
    // left out. names keeps the names of the tags of no known name while tiff is open.
    void writeTo(TIFF *tiff, std::deque<std::string> &names) const;

    const Value *find(uint32_t tag) const;
    bool has(uint32_t tag) const { return find(tag) != nullptr; }
    void remove(uint32_t tag);
    template<typename Predicate>
    void removeIf(Predicate predicate)
    {
        std::erase_if(m_values, predicate);
    }
    // tag set to one LONG, as a tag of no known name (libtiff keeps a JPEG preview's tags of a
    // page of another compression so), whatever it held.
    void setLong(uint32_t tag, uint32_t value, const char *name);
    // Replaces the elements of tag (of its own element size) with data.
    void setData(uint32_t tag, const std::vector<uint8_t> &data);
    // The elements of tag as doubles (any numeric type); empty where it is not held.
    std::vector<double> numbers(uint32_t tag) const;
    // Sets tag to doubles, as a tag of no known name unless the directory knows it.
    void setDoubles(uint32_t tag, const std::vector<double> &values, const char *name);

    const std::vector<Value> &values() const { return m_values; }

private:
    // tag set to count elements of data, as a tag of no known name unless the directory knows it.
    void setAnonymous(uint32_t tag, TIFFDataType type, int elementSize, uint32_t count, const void *data,
                      const char *name);

    std::vector<Value> m_values;
};
