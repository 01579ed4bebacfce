/*
 * Copies the custom tags of one TIFF directory out of libtiff into byte buffers, and later sets
 * them in another open file. of() walks libtiff's tag list and asks each field how its value is
 * handed over: a counted pointer, DotRange's two numbers, a text, one value, or a fixed array. It
 * copies the bytes along with their element size. writeTo() hands each value back in that same
 * shape, first registering anonymous tags with the target, and skips any value whose shape the
 * target's field does not match. The editing members change the held list between those two calls,
 * and numbers() reads elements through elementAt.
 */
#include "model/media/save/tiff/tifftags.h"

#include "model/logging.h"

#include <algorithm>
#include <cstring>

namespace {

// DotRange alone of the tags libtiff keeps aside is handed over as two numbers.
bool isDotRange(const TIFFField *field)
{
    return TIFFFieldTag(field) == TIFFTAG_DOTRANGE && !TIFFFieldPassCount(field)
           && std::strcmp(TIFFFieldName(field), "DotRange") == 0;
}

bool isSigned(TIFFDataType type)
{
    return type == TIFF_SBYTE || type == TIFF_SSHORT || type == TIFF_SLONG || type == TIFF_SLONG8
           || type == TIFF_SRATIONAL;
}

// Rationals count as real here: elementAt reads them as a float or a double by their element size,
// not as a numerator and denominator.
bool isReal(TIFFDataType type)
{
    return type == TIFF_FLOAT || type == TIFF_DOUBLE || type == TIFF_RATIONAL || type == TIFF_SRATIONAL;
}

// The element at index as a double, read with memcpy so that unaligned data is fine. The index is
// not checked against data: callers keep it below count. A signed type is sign-extended, so an
// SSHORT stored as 0xFFFF gives -1. An element size other than 1, 2, 4 or 8 gives 0.
double elementAt(const TiffTags::Value &value, uint32_t index)
{
    const uint8_t *at = value.data.data() + size_t(index) * size_t(value.elementSize);
    if (isReal(value.type)) {
        if (value.elementSize == 8) {
            double number;
            std::memcpy(&number, at, 8);
            return number;
        }
        float number;
        std::memcpy(&number, at, 4);
        return number;
    }
    const bool sign = isSigned(value.type);
    switch (value.elementSize) {
    case 1:
        return sign ? double(int8_t(*at)) : double(*at);
    case 2: {
        uint16_t number;
        std::memcpy(&number, at, 2);
        return sign ? double(int16_t(number)) : double(number);
    }
    case 4: {
        uint32_t number;
        std::memcpy(&number, at, 4);
        return sign ? double(int32_t(number)) : double(number);
    }
    case 8: {
        uint64_t number;
        std::memcpy(&number, at, 8);
        return sign ? double(int64_t(number)) : double(number);
    }
    default:
        return 0;
    }
}

// Sets one value held by value, promoted as C passes it through "...".
int setSingle(TIFF *tiff, const TiffTags::Value &value)
{
    const uint32_t tag = value.tag;
    if (isReal(value.type))
        return TIFFSetField(tiff, tag, elementAt(value, 0));
    // Up to eight raw bytes. A 4-byte element uses the low 32 bits, and an 8-byte one all of them,
    // with no round trip through a double that could lose precision.
    uint64_t bits = 0;
    std::memcpy(&bits, value.data.data(), std::min<size_t>(value.data.size(), sizeof bits));
    switch (value.elementSize) {
    case 1:
    case 2:
        // Bytes and shorts are passed as int, because varargs promotes them to int anyway.
        return TIFFSetField(tiff, tag, int(elementAt(value, 0)));
    case 4:
        return TIFFSetField(tiff, tag, uint32_t(bits));
    case 8:
        return TIFFSetField(tiff, tag, bits);
    default:
        return 0;
    }
}

} // namespace

TiffTags TiffTags::of(TIFF *tiff)
{
    TiffTags tags;
    // Used for a fixed array whose write count is TIFF_SPP. For example, with 3 samples per pixel,
    // three elements are copied.
    uint16_t samples = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    const int listed = TIFFGetTagListCount(tiff);
    for (int i = 0; i < listed; ++i) {
        const uint32_t tag = TIFFGetTagListEntry(tiff, i);
        const TIFFField *field = TIFFFindField(tiff, tag, TIFF_ANY);
        if (!field)
            continue;
        Value value;
        value.tag = tag;
        value.type = TIFFFieldDataType(field);
        value.passCount = TIFFFieldPassCount(field) != 0;
        value.readCount = TIFFFieldReadCount(field);
        value.writeCount = TIFFFieldWriteCount(field);
        value.anonymous = TIFFFieldIsAnonymous(field) != 0;
        value.name = TIFFFieldName(field) ? TIFFFieldName(field) : "";
        // A text is counted in bytes, whatever size its field reports. Any other field with no
        // usable size is skipped.
        value.elementSize = value.type == TIFF_ASCII ? 1 : TIFFFieldSetGetSize(field);
        if (value.elementSize <= 0)
            continue;
        const void *pointer = nullptr;
        if (value.passCount) {
            // With TIFF_VARIABLE2 the count comes back as a uint32; otherwise it comes back as a
            // uint16. A wrong width would write past the variable.
            if (value.readCount == TIFF_VARIABLE2) {
                uint32_t count = 0;
                if (TIFFGetField(tiff, tag, &count, &pointer))
                    value.count = count;
            } else {
                uint16_t count = 0;
                if (TIFFGetField(tiff, tag, &count, &pointer))
                    value.count = count;
            }
        } else if (isDotRange(field)) {
            uint16_t range[2] = {0, 0};
            if (!TIFFGetField(tiff, tag, &range[0], &range[1]))
                continue;
            value.count = 2;
            value.elementSize = 2;
            value.data.assign(reinterpret_cast<const uint8_t *>(range), reinterpret_cast<const uint8_t *>(range) + 4);
        } else if (value.type == TIFF_ASCII) {
            const char *text = nullptr;
            if (TIFFGetField(tiff, tag, &text) && text) {
                pointer = text;
                value.count = uint32_t(std::strlen(text) + 1);
            }
        } else if (value.readCount == 1) {
            // Wide enough and aligned for any one value libtiff writes by address. Only the first
            // elementSize bytes are kept.
            alignas(8) uint8_t single[8] = {};
            if (!TIFFGetField(tiff, tag, single))
                continue;
            value.single = true;
            value.count = 1;
            value.data.assign(single, single + std::min(value.elementSize, 8));
        } else {
            if (TIFFGetField(tiff, tag, &pointer)) {
                // A fixed array's length comes from its write count: a positive count as it
                // stands, TIFF_SPP as the samples per pixel, and anything else as one element.
                value.count = value.writeCount > 0               ? uint32_t(value.writeCount)
                              : value.writeCount == TIFF_SPP ? uint32_t(samples)
                                                             : 1u;
            }
        }
        if (pointer && value.count > 0) {
            const auto *bytes = static_cast<const uint8_t *>(pointer);
            value.data.assign(bytes, bytes + size_t(value.count) * size_t(value.elementSize));
        }
        // A value that could not be read, or that held no elements, is left out, so every held
        // value has data.
        if (value.data.empty())
            continue;
        tags.m_values.push_back(std::move(value));
    }
    return tags;
}

// names must outlive tiff, because libtiff keeps a pointer to each registered name. A deque is
// used because pushing to its back never moves the strings already in it.
void TiffTags::writeTo(TIFF *tiff, std::deque<std::string> &names) const
{
    for (const Value &value : m_values) {
        if (value.anonymous && !TIFFFindField(tiff, value.tag, TIFF_ANY)) {
            // A tag with no name is called "Tag" followed by its number, for example "Tag50000".
            names.push_back(value.name.empty() ? "Tag" + std::to_string(value.tag) : value.name);
            // Registered as a variable count with a 32-bit count, which matches the shape
            // setAnonymous gives the tags it makes.
            TIFFFieldInfo info {value.tag, TIFF_VARIABLE2, TIFF_VARIABLE2, value.type, FIELD_CUSTOM, 1, 1,
                                names.back().data()};
            TIFFMergeFieldInfo(tiff, &info, 1);
        }
        const TIFFField *field = TIFFFindField(tiff, value.tag, TIFF_ANY);
        // The written file's libtiff takes the value as the one that read it gave it: where it
        // knows the tag otherwise, the value is not handed over in a shape it does not expect.
        const int elementSize = field && TIFFFieldDataType(field) != TIFF_ASCII ? TIFFFieldSetGetSize(field) : 1;
        // A target field that counts differently, or that has another element size, would read the
        // buffer in the wrong layout. DotRange is exempt because of() stores it as two shorts
        // whatever its field says.
        if (!field || (TIFFFieldPassCount(field) != 0) != value.passCount
            || (!isDotRange(field) && elementSize != value.elementSize)) {
            qCInfo(lcModel, "TIFF tag %u cannot be written as it was read", value.tag);
            continue;
        }
        int done = 0;
        const void *data = value.data.data();
        if (value.passCount) {
            done = TIFFFieldWriteCount(field) == TIFF_VARIABLE2 ? TIFFSetField(tiff, value.tag, value.count, data)
                                                                 : TIFFSetField(tiff, value.tag, int(value.count), data);
        } else if (isDotRange(field)) {
            done = TIFFSetField(tiff, value.tag, int(elementAt(value, 0)), int(elementAt(value, 1)));
        } else if (value.type == TIFF_ASCII) {
            std::string text(value.data.begin(), value.data.end());
            done = TIFFSetField(tiff, value.tag, text.c_str());
        } else if (value.single) {
            done = setSingle(tiff, value);
        } else {
            const int wanted = TIFFFieldWriteCount(field);
            // The writer takes wanted elements from data, so a value holding fewer elements than
            // that is skipped rather than read past its end.
            if (wanted > 0 && uint32_t(wanted) > value.count)
                continue;
            done = TIFFSetField(tiff, value.tag, data);
        }
        if (!done)
            qCInfo(lcModel, "TIFF tag %u was refused by the writer", value.tag);
    }
}

const TiffTags::Value *TiffTags::find(uint32_t tag) const
{
    // The first held value with the tag. of() lists each tag once, and setAnonymous removes any
    // earlier value before adding its own.
    const auto it = std::find_if(m_values.cbegin(), m_values.cend(), [tag](const Value &value) { return value.tag == tag; });
    return it == m_values.cend() ? nullptr : &*it;
}

void TiffTags::remove(uint32_t tag)
{
    std::erase_if(m_values, [tag](const Value &value) { return value.tag == tag; });
}

void TiffTags::setLong(uint32_t tag, uint32_t number, const char *name)
{
    setAnonymous(tag, TIFF_LONG, 4, 1, &number, name);
}

void TiffTags::setData(uint32_t tag, const std::vector<uint8_t> &data)
{
    // Only a byte-sized counted value is replaced, so a value of another layout is left unchanged.
    for (Value &value : m_values) {
        if (value.tag == tag && value.elementSize == 1 && value.passCount) {
            value.data = data;
            value.count = uint32_t(data.size());
        }
    }
}

std::vector<double> TiffTags::numbers(uint32_t tag) const
{
    const Value *value = find(tag);
    std::vector<double> numbers;
    if (!value || value->type == TIFF_ASCII || value->type == TIFF_UNDEFINED)
        return numbers;
    // Stops at the end of data even if count claims more elements, so a short buffer gives fewer
    // numbers rather than a read past its end.
    for (uint32_t i = 0; i < value->count && (i + 1) * size_t(value->elementSize) <= value->data.size(); ++i)
        numbers.push_back(elementAt(*value, i));
    return numbers;
}

void TiffTags::setDoubles(uint32_t tag, const std::vector<double> &numbers, const char *name)
{
    setAnonymous(tag, TIFF_DOUBLE, 8, uint32_t(numbers.size()), numbers.data(), name);
}

void TiffTags::setAnonymous(uint32_t tag, TIFFDataType type, int elementSize, uint32_t count, const void *data,
                            const char *name)
{
    // The new value replaces every earlier one with the tag and goes last in the list, so writeTo
    // sets it after the tags read from the file. A count of zero leaves data empty and copies
    // nothing from the data pointer.
    remove(tag);
    Value value;
    value.tag = tag;
    value.type = type;
    value.passCount = true;
    value.readCount = TIFF_VARIABLE2;
    value.writeCount = TIFF_VARIABLE2;
    value.anonymous = true;
    value.name = name;
    value.count = count;
    value.elementSize = elementSize;
    value.data.resize(size_t(count) * size_t(elementSize));
    if (!value.data.empty())
        std::memcpy(value.data.data(), data, value.data.size());
    m_values.push_back(std::move(value));
}
