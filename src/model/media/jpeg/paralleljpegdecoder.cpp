#include "model/media/jpeg/paralleljpegdecoder.h"

#include "model/media/jpeg/decodethreads.h"
#include "model/media/imagebuffer.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/jpeg/jpegwarnings.h"

#include <QColorSpace>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

using Outcome = ParallelJpegDecoder::Outcome;

constexpr int kMaxComponents = 3;
// Codes up to this many bits are found by one table look-up.
constexpr int kFastBits = 10;
// Zero bytes after the entropy-coded data: a block reads at most 64 codes and 64 values of 16
// bits each past its start, and a block starts only within the data.
constexpr size_t kPadding = 512;
// Of the working budget: the speculative pass's marks (with the vectors' growth, at most one and
// a half times this), and the restart markers' offsets (4 bytes each: the largest picture the
// limits allow has fewer MCUs than fit).
constexpr size_t kMarkBudget = ParallelJpegDecoder::kWorkingBudget / 2;
constexpr size_t kRestartBudget = ParallelJpegDecoder::kWorkingBudget / 4;
// The speculative pass notes at least every this many MCUs.
constexpr int64_t kMinMarkSpacing = 8;
// The MCUs decoded on their own before any other work.
constexpr int64_t kFirstMcus = 256;
// A colour profile comes in at most 255 pieces (numbered by a byte) of a segment's bytes less the
// tag, number and count. It is put together only once the decode's marks and restart offsets are
// given back: the profile and Qt's reading of it have the budget to themselves.
static_assert(255 * (65535 - 2 - 14) <= ParallelJpegDecoder::kWorkingBudget / 2);

// Coefficient order in the stream -> position in the 8x8 block.
constexpr std::array<uint8_t, 64> kNaturalOrder = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// ---------------------------------------------------------------------------------------------
// Huffman tables and the bit stream

struct Huffman {
    bool defined = false;
    // (length << 8) | symbol for codes of up to kFastBits bits, by the next kFastBits bits;
    // 0 when the code is longer.
    std::array<uint16_t, 1 << kFastBits> fast{};
    std::array<int32_t, 18> maxCode{};
    std::array<int32_t, 17> valueOffset{};
    std::array<uint8_t, 256> values{};
};

// The value of size bits: with the top bit clear they stand for a negative value. Without a
// branch, which half the coefficients would mispredict.
inline int extend(uint32_t bits, int size)
{
    const auto negative = int32_t(((bits >> (size - 1)) & 1) ^ 1);
    return int32_t(bits) - ((negative << size) - negative);
}

// Builds a canonical table from the code counts per length and the symbols. False for a table
// that libjpeg refuses too: more codes than lengths allow, or a DC symbol beyond 15.
bool buildHuffman(Huffman &table, const uint8_t *counts, const uint8_t *symbols, int total,
                  bool dc)
{
    table = Huffman();
    uint32_t code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = counts[length - 1];
        table.valueOffset[length] = index - int(code);
        for (int i = 0; i < count; ++i, ++code, ++index) {
            // Checked before the code is used as an index: past it the fast table ends.
            if (code >= (1u << length))
                return false;
            if (length <= kFastBits) {
                const int spread = kFastBits - length;
                for (uint32_t low = 0; low < (1u << spread); ++low)
                    table.fast[(code << spread) | low] = uint16_t((length << 8) | symbols[index]);
            }
        }
        if (code >= (1u << length))
            return false;
        table.maxCode[length] = count > 0 ? int32_t(code) - 1 : -1;
        code <<= 1;
    }
    table.maxCode[17] = INT32_MAX;
    Q_ASSERT(index == total);
    std::copy(symbols, symbols + total, table.values.begin());
    if (dc && std::any_of(symbols, symbols + total, [](uint8_t s) { return s > 15; }))
        return false;
    table.defined = true;
    return true;
}

// Reads the unstuffed entropy-coded data from any bit position, through a 64-bit buffer that
// is refilled a few bytes at a time.
class BitReader
{
public:
    BitReader(const uint8_t *data, uint64_t bit) : m_data(data), m_next(bit >> 3)
    {
        refill();
        consume(int(bit & 7));
    }

    // Where the next unread bit is.
    uint64_t pos() const { return m_next * 8 - uint64_t(m_count); }

    // The unread bits at the top of the word: at least 56 of them. Refilling every time costs
    // less than a branch that the data decides.
    uint64_t window()
    {
        refill();
        return m_buffer;
    }
    void consume(int bits)
    {
        m_buffer <<= bits;
        m_count -= bits;
    }

private:
    void refill()
    {
        uint64_t word;
        std::memcpy(&word, m_data + m_next, sizeof word);
        m_buffer |= qFromBigEndian(word) >> m_count;
        m_next += uint64_t((63 - m_count) >> 3);
        m_count |= 56;
    }

    const uint8_t *m_data;
    uint64_t m_next;
    uint64_t m_buffer = 0;
    int m_count = 0;
};

// The symbol of the code at the top of window, and the code's length; -1 for no valid code.
inline int symbolAt(uint64_t window, const Huffman &table, int &length)
{
    const uint16_t entry = table.fast[window >> (64 - kFastBits)];
    if (entry != 0) {
        length = entry >> 8;
        return entry & 0xff;
    }
    const auto next = uint32_t(window >> 48);
    for (length = kFastBits + 1; length <= 16; ++length) {
        const auto code = int32_t(next >> (16 - length));
        if (code <= table.maxCode[size_t(length)])
            return table.values[size_t(code + table.valueOffset[size_t(length)]) & 0xff];
    }
    return -1;
}

// Decodes one block: the DC difference added to predictor, the AC coefficients stored into
// coefficients (natural order) when Store. False for damaged data. Each code and the bits of
// its value are read from one window of the data.
template<bool Store>
[[gnu::always_inline]] inline bool decodeBlockWith(BitReader &in, const Huffman &dcTable,
                                                   const Huffman &acTable, int32_t &predictor,
                                                   int16_t *coefficients)
{
    uint64_t window = in.window();
    int length = 0;
    const int size = symbolAt(window, dcTable, length);
    if (size < 0)
        return false;
    int32_t difference = 0;
    if (size > 0)
        difference = extend(uint32_t((window << length) >> (64 - size)), size);
    in.consume(length + size);
    // Damaged data may push the predictor anywhere; it wraps instead of overflowing.
    predictor = int32_t(uint32_t(predictor) + uint32_t(difference));
    if constexpr (Store)
        coefficients[0] = int16_t(predictor);
    for (int k = 1; k < 64;) {
        window = in.window();
        const int symbol = symbolAt(window, acTable, length);
        if (symbol < 0)
            return false;
        const int run = symbol >> 4;
        const int bits = symbol & 15;
        if (bits == 0) {
            in.consume(length);
            if (run != 15)
                break;
            k += 16;
            if (k > 64)
                return false;
            continue;
        }
        k += run;
        if (k > 63)
            return false;
        if constexpr (Store)
            coefficients[kNaturalOrder[size_t(k)]]
                = int16_t(extend(uint32_t((window << length) >> (64 - bits)), bits));
        in.consume(length + bits);
        ++k;
    }
    return true;
}

// The reader is worked on as a local copy, which stays in registers.
template<bool Store>
bool decodeBlock(BitReader &reader, const Huffman &dcTable, const Huffman &acTable,
                 int32_t &predictor, int16_t *coefficients)
{
    BitReader in = reader;
    const bool decoded = decodeBlockWith<Store>(in, dcTable, acTable, predictor, coefficients);
    reader = in;
    return decoded;
}

// ---------------------------------------------------------------------------------------------
// Inverse DCTs at 1, 2, 4 and 8 pixels a side, with libjpeg's integer arithmetic.

constexpr int kConstBits = 13;
constexpr int kPass1Bits = 2;

constexpr int64_t fix(double x)
{
    return int64_t(x * (1 << kConstBits) + 0.5);
}

constexpr int64_t descale(int64_t x, int n)
{
    return (x + (int64_t(1) << (n - 1))) >> n;
}

// libjpeg's output range limit: wraps like its table does for damaged data.
struct RangeLimit {
    std::array<uint8_t, 1024> table{};
    constexpr RangeLimit()
    {
        for (int v = 0; v < 1024; ++v)
            table[size_t(v)] = uint8_t(v < 128 ? v + 128 : v < 512 ? 255 : v < 896 ? 0 : v - 896);
    }
    uint8_t operator()(int64_t x) const { return table[size_t(x & 1023)]; }
};
constexpr RangeLimit kRangeLimit;

using Quant = std::array<int32_t, 64>;

// libjpeg's own inverse DCTs at 2, 4 and 8 pixels a side run on SIMD units that hold the
// dequantised coefficients and the first pass's results in 16 bits and saturate where the
// arithmetic here is exact and wraps. Their pixels are these only while every such value fits in
// 16 bits and every output lies where the range limit clamps: a block beyond that (never one of
// a picture's, only made so) is left to libjpeg. One pixel a side it computes as here.
struct InRange {
    // Bits set by any value out of range: offset into [0, 2^n), such a value has bits above n.
    uint64_t outside = 0;
    int64_t word(int64_t v)
    {
        outside |= uint64_t(v + 32768) >> 16;
        return v;
    }
    int64_t sample(int64_t v)
    {
        outside |= uint64_t(v + 512) >> 10;
        return v;
    }
    bool ok() const { return outside == 0; }
};

bool idct1(const int16_t *in, const Quant &q, uint8_t *out, size_t)
{
    out[0] = kRangeLimit(descale(int64_t(in[0]) * q[0], 3));
    return true;
}

bool idct2(const int16_t *in, const Quant &q, uint8_t *out, size_t stride)
{
    InRange range;
    int64_t ws[16];
    for (int col = 0; col < 8; ++col) {
        if (col == 2 || col == 4 || col == 6)
            continue;
        const auto z = [&](int row) { return range.word(int64_t(in[row * 8 + col]) * q[size_t(row * 8 + col)]); };
        const int64_t tmp10 = z(0) * (int64_t(1) << (kConstBits + 2));
        const int64_t tmp0 = z(7) * -fix(0.720959822) + z(5) * fix(0.850430095)
                             + z(3) * -fix(1.272758580) + z(1) * fix(3.624509785);
        ws[col] = int32_t(range.word(descale(tmp10 + tmp0, kConstBits - kPass1Bits + 2)));
        ws[8 + col] = int32_t(range.word(descale(tmp10 - tmp0, kConstBits - kPass1Bits + 2)));
    }
    for (int row = 0; row < 2; ++row) {
        const int64_t *w = ws + row * 8;
        const int64_t tmp10 = w[0] * (int64_t(1) << (kConstBits + 2));
        const int64_t tmp0 = w[7] * -fix(0.720959822) + w[5] * fix(0.850430095)
                             + w[3] * -fix(1.272758580) + w[1] * fix(3.624509785);
        uint8_t *o = out + size_t(row) * stride;
        o[0] = kRangeLimit(range.sample(descale(tmp10 + tmp0, kConstBits + kPass1Bits + 3 + 2)));
        o[1] = kRangeLimit(range.sample(descale(tmp10 - tmp0, kConstBits + kPass1Bits + 3 + 2)));
    }
    return range.ok();
}

// The odd part of the 4-point output, shared by both passes.
struct Odd4 {
    int64_t tmp0;
    int64_t tmp2;
};
Odd4 odd4(int64_t z1, int64_t z2, int64_t z3, int64_t z4)
{
    return {z1 * -fix(0.211164243) + z2 * fix(1.451774981) + z3 * -fix(2.172734803)
                + z4 * fix(1.061594337),
            z1 * -fix(0.509795579) + z2 * -fix(0.601344887) + z3 * fix(0.899976223)
                + z4 * fix(2.562915447)};
}

bool idct4(const int16_t *in, const Quant &q, uint8_t *out, size_t stride)
{
    InRange range;
    int64_t ws[32];
    for (int col = 0; col < 8; ++col) {
        if (col == 4)
            continue;
        const auto z = [&](int row) { return range.word(int64_t(in[row * 8 + col]) * q[size_t(row * 8 + col)]); };
        const int64_t tmp0 = z(0) * (int64_t(1) << (kConstBits + 1));
        const int64_t tmp2 = z(2) * fix(1.847759065) + z(6) * -fix(0.765366865);
        const int64_t tmp10 = tmp0 + tmp2;
        const int64_t tmp12 = tmp0 - tmp2;
        const Odd4 odd = odd4(z(7), z(5), z(3), z(1));
        constexpr int shift = kConstBits - kPass1Bits + 1;
        ws[0 * 8 + col] = int32_t(range.word(descale(tmp10 + odd.tmp2, shift)));
        ws[3 * 8 + col] = int32_t(range.word(descale(tmp10 - odd.tmp2, shift)));
        ws[1 * 8 + col] = int32_t(range.word(descale(tmp12 + odd.tmp0, shift)));
        ws[2 * 8 + col] = int32_t(range.word(descale(tmp12 - odd.tmp0, shift)));
    }
    for (int row = 0; row < 4; ++row) {
        const int64_t *w = ws + row * 8;
        const int64_t tmp0 = w[0] * (int64_t(1) << (kConstBits + 1));
        const int64_t tmp2 = w[2] * fix(1.847759065) + w[6] * -fix(0.765366865);
        const int64_t tmp10 = tmp0 + tmp2;
        const int64_t tmp12 = tmp0 - tmp2;
        const Odd4 odd = odd4(w[7], w[5], w[3], w[1]);
        constexpr int shift = kConstBits + kPass1Bits + 3 + 1;
        uint8_t *o = out + size_t(row) * stride;
        o[0] = kRangeLimit(range.sample(descale(tmp10 + odd.tmp2, shift)));
        o[3] = kRangeLimit(range.sample(descale(tmp10 - odd.tmp2, shift)));
        o[1] = kRangeLimit(range.sample(descale(tmp12 + odd.tmp0, shift)));
        o[2] = kRangeLimit(range.sample(descale(tmp12 - odd.tmp0, shift)));
    }
    return range.ok();
}

// One 8-point pass: in[0..7] -> out[0..7] descaled by shift.
template<typename Out>
void idct8Points(const int64_t *in, int shift, Out &&out)
{
    int64_t z2 = in[2];
    int64_t z3 = in[6];
    int64_t z1 = (z2 + z3) * fix(0.541196100);
    int64_t tmp2 = z1 + z3 * -fix(1.847759065);
    int64_t tmp3 = z1 + z2 * fix(0.765366865);
    const int64_t tmp0e = (in[0] + in[4]) * (int64_t(1) << kConstBits);
    const int64_t tmp1e = (in[0] - in[4]) * (int64_t(1) << kConstBits);
    const int64_t tmp10 = tmp0e + tmp3;
    const int64_t tmp13 = tmp0e - tmp3;
    const int64_t tmp11 = tmp1e + tmp2;
    const int64_t tmp12 = tmp1e - tmp2;

    int64_t tmp0 = in[7];
    int64_t tmp1 = in[5];
    tmp2 = in[3];
    tmp3 = in[1];
    z1 = tmp0 + tmp3;
    z2 = tmp1 + tmp2;
    z3 = tmp0 + tmp2;
    int64_t z4 = tmp1 + tmp3;
    const int64_t z5 = (z3 + z4) * fix(1.175875602);
    tmp0 *= fix(0.298631336);
    tmp1 *= fix(2.053119869);
    tmp2 *= fix(3.072711026);
    tmp3 *= fix(1.501321110);
    z1 *= -fix(0.899976223);
    z2 *= -fix(2.562915447);
    z3 = z3 * -fix(1.961570560) + z5;
    z4 = z4 * -fix(0.390180644) + z5;
    tmp0 += z1 + z3;
    tmp1 += z2 + z4;
    tmp2 += z2 + z3;
    tmp3 += z1 + z4;

    out(0, descale(tmp10 + tmp3, shift));
    out(7, descale(tmp10 - tmp3, shift));
    out(1, descale(tmp11 + tmp2, shift));
    out(6, descale(tmp11 - tmp2, shift));
    out(2, descale(tmp12 + tmp1, shift));
    out(5, descale(tmp12 - tmp1, shift));
    out(3, descale(tmp13 + tmp0, shift));
    out(4, descale(tmp13 - tmp0, shift));
}

bool idct8(const int16_t *in, const Quant &q, uint8_t *out, size_t stride)
{
    InRange range;
    int64_t ws[64];
    for (int col = 0; col < 8; ++col) {
        int64_t column[8];
        for (int row = 0; row < 8; ++row)
            column[row] = range.word(int64_t(in[row * 8 + col]) * q[size_t(row * 8 + col)]);
        idct8Points(column, kConstBits - kPass1Bits,
                    [&](int row, int64_t v) { ws[row * 8 + col] = int32_t(range.word(v)); });
    }
    for (int row = 0; row < 8; ++row) {
        uint8_t *o = out + size_t(row) * stride;
        idct8Points(ws + row * 8, kConstBits + kPass1Bits + 3,
                    [o, &range](int col, int64_t v) { o[col] = kRangeLimit(range.sample(v)); });
    }
    return range.ok();
}

// False for a block whose pixels libjpeg would compute otherwise (see InRange).
using Idct = bool (*)(const int16_t *, const Quant &, uint8_t *, size_t);

Idct idctFor(int size)
{
    switch (size) {
    case 1:
        return idct1;
    case 2:
        return idct2;
    case 4:
        return idct4;
    default:
        return idct8;
    }
}

// ---------------------------------------------------------------------------------------------
// The file's headers

struct Component {
    int id = 0;
    int h = 1;
    int v = 1;
    int quant = 0;
    int dcTable = 0;
    int acTable = 0;
    // Decoded block size (1, 2, 4 or 8) and how much the plane is widened to the output.
    int blockSize = 1;
    int upX = 1;
    int upY = 1;
    // The component's meaningful size at the decoded scale, and its plane (whole MCUs).
    int width = 0;
    int height = 0;
    size_t stride = 0;
    size_t rows = 0;
    uint8_t *plane = nullptr;
};

struct Header {
    int width = 0;
    int height = 0;
    int componentCount = 0;
    std::array<Component, kMaxComponents> components;
    int maxH = 1;
    int maxV = 1;
    std::array<Quant, 4> quant{};
    std::array<bool, 4> quantDefined{};
    std::array<Huffman, 4> dc;
    std::array<Huffman, 4> ac;
    int restartInterval = 0;
    bool jfif = false;
    int adobeTransform = -1;
    // The colour profile's pieces in order, where they lie in the file's headers (which a decode
    // in place leaves as they are), and the count of pieces they declare.
    std::vector<QByteArrayView> iccPieces;
    size_t iccExpected = 0;
    // Where the entropy-coded data starts.
    size_t scanStart = 0;
};

uint16_t read16(const uint8_t *p)
{
    return uint16_t((p[0] << 8) | p[1]);
}

bool readFrame(Header &header, const uint8_t *p, size_t length)
{
    if (length < 6 || p[0] != 8)
        return false;
    header.height = read16(p + 1);
    header.width = read16(p + 3);
    header.componentCount = p[5];
    if (header.width == 0 || header.height == 0
        || (header.componentCount != 1 && header.componentCount != 3)
        || length != size_t(6 + 3 * header.componentCount))
        return false;
    for (int i = 0; i < header.componentCount; ++i) {
        Component &c = header.components[size_t(i)];
        const uint8_t *q = p + 6 + 3 * i;
        c.id = q[0];
        c.h = q[1] >> 4;
        c.v = q[1] & 15;
        c.quant = q[2];
        if (c.h < 1 || c.h > 2 || c.v < 1 || c.v > 2 || c.quant > 3)
            return false;
        // libjpeg takes the first component of an id wherever it looks one up; a picture that
        // names two alike is left to it.
        for (int j = 0; j < i; ++j) {
            if (header.components[size_t(j)].id == c.id)
                return false;
        }
        header.maxH = std::max(header.maxH, c.h);
        header.maxV = std::max(header.maxV, c.v);
    }
    // A picture of one component is coded block by block, whatever its factors say.
    if (header.componentCount == 1) {
        header.components[0].h = header.components[0].v = 1;
        header.maxH = header.maxV = 1;
    }
    return true;
}

bool readHuffman(Header &header, const uint8_t *p, size_t length)
{
    while (length > 0) {
        if (length < 17)
            return false;
        const int tableClass = p[0] >> 4;
        const int index = p[0] & 15;
        if (tableClass > 1 || index > 3)
            return false;
        int total = 0;
        for (int i = 0; i < 16; ++i)
            total += p[1 + i];
        if (total > 256 || length < size_t(17 + total))
            return false;
        Huffman &table = tableClass == 0 ? header.dc[size_t(index)] : header.ac[size_t(index)];
        if (!buildHuffman(table, p + 1, p + 17, total, tableClass == 0))
            return false;
        p += 17 + total;
        length -= size_t(17 + total);
    }
    return true;
}

bool readQuant(Header &header, const uint8_t *p, size_t length)
{
    while (length > 0) {
        const int precision = p[0] >> 4;
        const int index = p[0] & 15;
        const size_t size = precision == 0 ? 65 : 129;
        if (precision > 1 || index > 3 || length < size)
            return false;
        Quant &table = header.quant[size_t(index)];
        for (size_t k = 0; k < 64; ++k) {
            const int value = precision == 0 ? p[1 + k] : read16(p + 1 + 2 * k);
            // libjpeg's inverse DCTs multiply by the value as a signed 16-bit number: above
            // 32767 its pixels are no longer the arithmetic's here.
            if (value > 32767)
                return false;
            table[kNaturalOrder[k]] = value;
        }
        header.quantDefined[size_t(index)] = true;
        p += size;
        length -= size;
    }
    return true;
}

bool readScan(Header &header, const uint8_t *p, size_t length)
{
    if (length < 1 || header.componentCount == 0)
        return false;
    const int count = p[0];
    if (count != header.componentCount || length != size_t(4 + 2 * count))
        return false;
    for (int i = 0; i < count; ++i) {
        const int id = p[1 + 2 * i];
        const int tables = p[2 + 2 * i];
        // libjpeg refuses a scan that names the frame's components in another order.
        Component &c = header.components[size_t(i)];
        if (c.id != id)
            return false;
        c.dcTable = tables >> 4;
        c.acTable = tables & 15;
        if (c.dcTable > 3 || c.acTable > 3 || !header.dc[size_t(c.dcTable)].defined
            || !header.ac[size_t(c.acTable)].defined || !header.quantDefined[size_t(c.quant)])
            return false;
    }
    const uint8_t *tail = p + 1 + 2 * count;
    // Sequential coding: the whole spectrum, no successive approximation.
    return tail[0] == 0 && tail[1] == 63 && tail[2] == 0;
}

// Notes a piece of the colour profile. False for one that is not the next of a profile in order
// (numbered 1 to a count that every piece declares alike): such a profile is left to Qt's reader,
// and no more of it is read, however many pieces follow.
bool readIccPiece(Header &header, const uint8_t *p, size_t length)
{
    static const char kTag[] = "ICC_PROFILE";
    if (length < 14 || std::memcmp(p, kTag, sizeof kTag) != 0)
        return true;
    const size_t sequence = p[12];
    const size_t count = p[13];
    if (sequence != header.iccPieces.size() + 1 || sequence > count
        || (!header.iccPieces.empty() && count != header.iccExpected))
        return false;
    header.iccExpected = count;
    header.iccPieces.emplace_back(p + 14, qsizetype(length - 14));
    return true;
}

// The colour profile, its pieces put together.
QByteArray iccProfile(const Header &header)
{
    qsizetype size = 0;
    for (const QByteArrayView piece : header.iccPieces)
        size += piece.size();
    QByteArray profile;
    profile.reserve(size);
    for (const QByteArrayView piece : header.iccPieces)
        profile.append(piece);
    return profile;
}

// The segments libjpeg reads wherever they stand, before the scan and after it: Huffman and
// quantisation tables, the restart interval, application data and comments.
bool isTableOrNote(uint8_t marker)
{
    return marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker <= 0xef)
           || marker == 0xfe;
}

// The byte after the 0xFF at raw[k] and the 0xFF bytes that may follow it in raw[.., end) (a
// marker may be padded with any number: FF FF D0 is a restart marker), or -1 where the part ends
// first; at is set to that byte.
inline int afterFill(const uint8_t *raw, size_t k, size_t end, size_t &at)
{
    at = k + 1;
    while (at < end && raw[at] == 0xff)
        ++at;
    return at < end ? raw[at] : -1;
}

// The next marker from raw[at] in raw[.., size), as libjpeg looks for one once a segment or the
// data of a scan is over: up to an FF, past FF fill bytes, and on past an FF 00. The bytes it
// passes over it skips with a warning; skipped, where given, gets them (up to the marker's first
// FF, or to where the data ends). The marker, with at just past it, or -1 where the data ends
// first.
int nextMarker(const uint8_t *raw, size_t size, size_t &at, QByteArrayView *skipped = nullptr)
{
    const size_t from = at;
    const auto passed = [&](size_t to) {
        if (skipped)
            *skipped = QByteArrayView(raw + from, qsizetype(to - from));
    };
    for (;;) {
        const auto *found
            = at < size ? static_cast<const uint8_t *>(std::memchr(raw + at, 0xff, size - at)) : nullptr;
        if (found == nullptr) {
            passed(std::max(from, size));
            return -1;
        }
        const auto ff = size_t(found - raw);
        const int next = afterFill(raw, ff, size, at);
        if (next < 0) {
            passed(size);
            return -1;
        }
        ++at;
        if (next != 0) {
            passed(ff);
            return next;
        }
    }
}

// Reads the markers up to the scan. False when the file is not one this decoder covers.
bool readHeader(Header &header, const uint8_t *data, size_t size)
{
    if (size < 4 || data[0] != 0xff || data[1] != 0xd8)
        return false;
    size_t at = 2;
    bool frame = false;
    for (;;) {
        // Stray bytes before a marker are skipped as libjpeg skips them.
        const int found = nextMarker(data, size, at);
        if (found < 0 || at + 2 > size)
            return false;
        const auto marker = uint8_t(found);
        // Only the markers below are read or skipped; every other one is left to Qt's reader
        // (libjpeg refuses the reserved ones).
        const bool known = marker == 0xc0 || marker == 0xc1 || marker == 0xda || isTableOrNote(marker);
        if (!known)
            return false;
        const size_t length = read16(data + at);
        if (length < 2 || at + length > size)
            return false;
        const uint8_t *p = data + at + 2;
        const size_t payload = length - 2;
        at += length;
        switch (marker) {
        case 0xc0:
        case 0xc1:
            if (frame || !readFrame(header, p, payload))
                return false;
            frame = true;
            break;
        case 0xc4:
            if (!readHuffman(header, p, payload))
                return false;
            break;
        case 0xdb:
            if (!readQuant(header, p, payload))
                return false;
            break;
        case 0xdd:
            if (payload != 2)
                return false;
            header.restartInterval = read16(p);
            break;
        case 0xe0:
            if (payload >= 14 && std::memcmp(p, "JFIF", 5) == 0)
                header.jfif = true;
            break;
        case 0xe2:
            if (!readIccPiece(header, p, payload))
                return false;
            break;
        case 0xee:
            if (payload >= 12 && std::memcmp(p, "Adobe", 5) == 0)
                header.adobeTransform = p[11];
            break;
        case 0xda:
            if (!frame || !readScan(header, p, payload))
                return false;
            header.scanStart = at;
            return true;
        default:
            // Other application segments and comments.
            break;
        }
    }
}

// True for colour the decoder turns into RGB as libjpeg does by default: YCbCr.
bool isYCbCr(const Header &header)
{
    if (header.componentCount == 1)
        return true;
    if (header.jfif)
        return true;
    if (header.adobeTransform >= 0)
        return header.adobeTransform == 1;
    const Component *c = header.components.data();
    return !(c[0].id == 'R' && c[1].id == 'G' && c[2].id == 'B');
}

// Chooses each component's block size the way libjpeg's scaled decode does (a subsampled
// component is decoded larger while that saves widening it), and how much each is widened.
bool chooseScales(Header &header, int eighths)
{
    for (int i = 0; i < header.componentCount; ++i) {
        Component &c = header.components[size_t(i)];
        int size = eighths;
        while (size < 8 && (header.maxH * eighths) % (c.h * size * 2) == 0
               && (header.maxV * eighths) % (c.v * size * 2) == 0)
            size *= 2;
        c.blockSize = size;
        if ((header.maxH * eighths) % (c.h * size) != 0 || (header.maxV * eighths) % (c.v * size) != 0)
            return false;
        c.upX = header.maxH * eighths / (c.h * size);
        c.upY = header.maxV * eighths / (c.v * size);
        // Widening both ways never happens at these scales with factors of 1 and 2.
        if (c.upX > 2 || c.upY > 2 || (c.upX == 2 && c.upY == 2))
            return false;
        c.width = int((qint64(header.width) * c.h * size + header.maxH * 8 - 1) / (header.maxH * 8));
        c.height = int((qint64(header.height) * c.v * size + header.maxV * 8 - 1) / (header.maxV * 8));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The entropy-coded data, unstuffed

struct EntropyData {
    const uint8_t *bytes = nullptr; // with kPadding zeros after the data
    uint64_t bits = 0;
    // The marker that ends the data; JpegWarnings::kDataEnd where the file ends first.
    int endMarker = JpegWarnings::kDataEnd;
    // Byte offsets where each restart interval after the first starts: never more entries than
    // the picture has intervals, whatever the file holds.
    std::vector<uint32_t> restarts;
};

enum class Unstuffed { Done, Damaged, Refused };

struct RawPart {
    size_t begin = 0;
    size_t end = 0;
    size_t count = 0;        // bytes of data after unstuffing
    bool markerEnds = false; // a marker other than a restart marker ends the data within this part
    size_t markerAt = 0;     // where that marker is
    size_t restartCount = 0; // restart markers before that
    size_t firstRestart = 0; // the index of the part's first restart marker in the whole data
};

// The first 0xFF in raw[from, end), or null. A marker often follows another at once (a flood of
// restart markers is nothing else), and is then found without a call.
inline const uint8_t *nextFF(const uint8_t *raw, size_t from, size_t end)
{
    if (raw[from] == 0xff)
        return raw + from;
    return static_cast<const uint8_t *>(std::memchr(raw + from + 1, 0xff, end - from - 1));
}

// The FF at raw[k], followed by next at raw[at], is a stuffed FF byte of the data. libjpeg reads
// FF FF 00 as one too, but its fast decode not always alike: the data ends there instead. Left
// over after the picture's last block, such bytes are skipped like any; anywhere else the decode
// fails (the restart markers after them are missing, or blocks need them) and libjpeg reads it.
inline bool isStuffed(int next, size_t k, size_t at)
{
    return next == 0 && at == k + 1;
}

// Finds the marker that ends the data in raw[part.begin, part.end), counting the restart markers
// before it when restarts, at most most of them: the one after those ends the data as any other
// marker does (without restarts, every restart marker does). The picture's last interval ends
// before a restart marker beyond those it has room for, and libjpeg, done with its blocks, passes
// over it on its way to the end marker as over any marker without a segment.
void findEnd(const uint8_t *raw, RawPart &part, bool restarts, size_t most)
{
    part.restartCount = 0;
    part.markerEnds = false;
    size_t i = part.begin;
    while (i < part.end) {
        const uint8_t *found = nextFF(raw, i, part.end);
        if (found == nullptr)
            return;
        const size_t k = size_t(found - raw);
        size_t at = 0;
        const int next = afterFill(raw, k, part.end, at);
        if (restarts && next >= 0xd0 && next <= 0xd7 && part.restartCount < most) {
            ++part.restartCount;
        } else if (!isStuffed(next, k, at)) {
            part.markerEnds = true;
            part.markerAt = k;
            return;
        }
        i = at + 1;
    }
}

// Unstuffs raw[part.begin, part.end) in place, moving its data bytes to the part's start, up to
// the marker that ends the data (as found). With restarts, the part's restart markers (as counted)
// are taken out and their offsets from the part's start written from restarts[firstRestart] on;
// false when one is not the next in the cycle RST0..RST7. Nothing outside the part is read or
// written: a part never ends on 0xFF.
bool unstuffPart(uint8_t *raw, RawPart &part, uint32_t *restarts)
{
    size_t count = 0;
    size_t i = part.begin;
    size_t restart = part.firstRestart;
    const size_t endRestart = part.firstRestart + part.restartCount;
    bool inOrder = true;
    const auto keep = [&](size_t from, size_t n) {
        if (n > 0 && part.begin + count != from)
            std::memmove(raw + part.begin + count, raw + from, n);
        count += n;
    };
    while (i < part.end) {
        const uint8_t *found = nextFF(raw, i, part.end);
        if (found == nullptr) {
            keep(i, part.end - i);
            break;
        }
        const size_t k = size_t(found - raw);
        keep(i, k - i);
        size_t at = 0;
        const int next = afterFill(raw, k, part.end, at);
        if (isStuffed(next, k, at)) {
            keep(k, 1);
            i = at + 1;
        } else if (restarts != nullptr && next >= 0xd0 && next <= 0xd7 && restart < endRestart) {
            inOrder = inOrder && next - 0xd0 == int(restart % 8);
            restarts[restart++] = uint32_t(count);
            i = at + 1;
        } else {
            break;
        }
    }
    part.count = count;
    return inOrder;
}

enum class Trailer { Whole, Damaged, Refused };

// Reads the markers from raw[at] (the one that ends the entropy-coded data) to the end of the
// picture the way libjpeg does once the scan is decoded: Refused where it would fail, or might
// (markers it refuses, another frame or scan, tables it cannot read). Bytes before a marker that
// make none (stray bytes, FF 00 among them, the rest of the data after a restart marker that
// ended it) it skips with a warning: Damaged unless they are an encoder's padding, by the rule
// every reader of the program follows (JpegWarnings::isPadding).
Trailer trailerAsLibjpegReadsIt(const uint8_t *raw, size_t size, size_t at)
{
    const auto tables = std::make_unique<Header>();
    for (;;) {
        QByteArrayView skipped;
        const int found = nextMarker(raw, size, at, &skipped);
        // A file that ends without its end marker is only a warning: libjpeg's source puts one
        // in there.
        if (!skipped.isEmpty() && !JpegWarnings::isPadding(found < 0 ? JpegWarnings::kDataEnd : found, skipped))
            return Trailer::Damaged;
        if (found < 0)
            return Trailer::Whole;
        const auto marker = uint8_t(found);
        if (marker == 0xd9)
            return Trailer::Whole;
        if ((marker >= 0xd0 && marker <= 0xd7) || marker == 0x01)
            continue;
        const bool segment = marker == 0xdc || isTableOrNote(marker);
        if (!segment || at + 2 > size)
            return Trailer::Refused;
        const size_t length = read16(raw + at);
        if (length < 2 || at + length > size)
            return Trailer::Refused;
        const uint8_t *p = raw + at + 2;
        const size_t payload = length - 2;
        if ((marker == 0xc4 && !readHuffman(*tables, p, payload))
            || (marker == 0xdb && !readQuant(*tables, p, payload)) || (marker == 0xdd && payload != 2))
            return Trailer::Refused;
        at += length;
    }
}

// Unstuffs the entropy-coded data raw[0, rawSize) (less than 4 GiB) in place, in parts on several
// threads that are then closed up; kPadding bytes after rawSize are the decoder's to clear. With
// intervals (the restart intervals of the picture, 0 without restart markers) nothing is kept
// for restart markers beyond those the picture has room for: the first of those ends the data,
// and what follows it is read as libjpeg reads on to the end marker. Damaged where the restart
// markers are out of order. Where the data ends, and what libjpeg would make of the markers
// after it, is found before anything is moved.
Unstuffed unstuff(uint8_t *raw, size_t rawSize, int64_t intervals, int threads, EntropyData &result)
{
    const int partCount = std::max(1, std::min<int>(threads, int(rawSize >> 16)));
    std::vector<RawPart> parts(static_cast<size_t>(partCount));
    size_t previous = 0;
    for (int p = 0; p < partCount; ++p) {
        parts[size_t(p)].begin = previous;
        size_t end = p + 1 == partCount ? rawSize : rawSize / size_t(partCount) * size_t(p + 1);
        // A part never ends on 0xFF: a run of them and the byte after belong to the same part.
        while (end < rawSize && end > previous && raw[end - 1] == 0xff)
            ++end;
        end = std::max(end, previous);
        parts[size_t(p)].end = end;
        previous = end;
    }
    const bool restarts = intervals > 0;
    const auto cap = size_t(std::max<int64_t>(intervals - 1, 0));
    DecodeThreads::run(partCount, threads, [&](int p) { findEnd(raw, parts[size_t(p)], restarts, cap); });
    // Parts after the one where the data ends are not looked at again.
    int used = partCount;
    size_t total = 0;
    for (int p = 0; p < partCount; ++p) {
        RawPart &part = parts[size_t(p)];
        part.firstRestart = total;
        // The parts before hold restart markers too: the data ends in this one, at the first
        // beyond the picture's.
        if (part.restartCount > cap - total)
            findEnd(raw, part, restarts, cap - total);
        total += part.restartCount;
        if (part.markerEnds) {
            switch (trailerAsLibjpegReadsIt(raw, rawSize, part.markerAt)) {
            case Trailer::Whole:
                break;
            case Trailer::Damaged:
                return Unstuffed::Damaged;
            case Trailer::Refused:
                return Unstuffed::Refused;
            }
            size_t at = 0;
            result.endMarker = afterFill(raw, part.markerAt, rawSize, at);
            used = p + 1;
            break;
        }
    }
    result.restarts.resize(total);
    uint32_t *const offsets = restarts ? result.restarts.data() : nullptr;
    std::atomic<bool> inOrder{true};
    DecodeThreads::run(used, threads, [&](int p) {
        if (!unstuffPart(raw, parts[size_t(p)], offsets))
            inOrder = false;
    });
    if (!inOrder)
        return Unstuffed::Damaged;
    uint64_t size = 0;
    for (int p = 0; p < used; ++p) {
        const RawPart &part = parts[size_t(p)];
        if (size != part.begin)
            std::memmove(raw + size, raw + part.begin, part.count);
        for (size_t r = part.firstRestart; r < part.firstRestart + part.restartCount; ++r)
            result.restarts[r] += uint32_t(size);
        size += part.count;
    }
    std::memset(raw + size, 0, kPadding);
    result.bytes = raw;
    result.bits = size * 8;
    return Unstuffed::Done;
}

// ---------------------------------------------------------------------------------------------
// Decoding MCUs

struct Predictors {
    std::array<int32_t, kMaxComponents> dc{};
};

struct Layout {
    const Header *header = nullptr;
    int mcusX = 0;
    int64_t mcuCount = 0;
    const uint8_t *data = nullptr;
    uint64_t bits = 0;
    int endMarker = JpegWarnings::kDataEnd;
};

// Decodes the MCU at in.pos; with Store, its blocks go through the inverse DCT into the planes
// at MCU index mcu. False for damaged data or data that ends early.
template<bool Store>
bool decodeMcu(const Layout &layout, BitReader &in, Predictors &predictors, int64_t mcu)
{
    const Header &header = *layout.header;
    const int mcuX = Store ? int(mcu % layout.mcusX) : 0;
    const int mcuY = Store ? int(mcu / layout.mcusX) : 0;
    for (int s = 0; s < header.componentCount; ++s) {
        const Component &c = header.components[size_t(s)];
        const Huffman &dc = header.dc[size_t(c.dcTable)];
        const Huffman &ac = header.ac[size_t(c.acTable)];
        for (int by = 0; by < c.v; ++by) {
            for (int bx = 0; bx < c.h; ++bx) {
                if (in.pos() > layout.bits)
                    return false;
                alignas(16) int16_t coefficients[64];
                int32_t &predictor = predictors.dc[size_t(s)];
                if (!Store || c.blockSize == 1) {
                    // A block decoded to one pixel needs its DC coefficient only.
                    if (!decodeBlock<false>(in, dc, ac, predictor, coefficients))
                        return false;
                    coefficients[0] = int16_t(predictor);
                } else {
                    std::memset(coefficients, 0, sizeof coefficients);
                    if (!decodeBlock<true>(in, dc, ac, predictor, coefficients))
                        return false;
                }
                if constexpr (Store) {
                    const size_t x = size_t(mcuX * c.h + bx) * size_t(c.blockSize);
                    const size_t y = size_t(mcuY * c.v + by) * size_t(c.blockSize);
                    if (!idctFor(c.blockSize)(coefficients, header.quant[size_t(c.quant)],
                                              c.plane + y * c.stride + x, c.stride))
                        return false;
                }
            }
        }
    }
    return in.pos() <= layout.bits;
}

// The blocks of an interval, or of the picture, decoded up to bit pos, lie whole in the data
// before marker at bit end (a byte's start), and what is left between them is no more than an
// encoder's padding. Blocks that need bits past the marker libjpeg fills in; whole bytes left
// before it libjpeg skips, and they are data the decode had no use for, out of step with the
// file, unless they are padding by the rules every reader of the program follows
// (JpegWarnings::isPadding, before a restart marker never; and padding begins where the picture
// data ends, JpegWarnings::zerosReadAsPicture). Damaged either way.
bool endsBefore(const Layout &layout, uint64_t pos, uint64_t end, int marker)
{
    if (pos > end)
        return false;
    const uint64_t used = (pos + 7) / 8;
    const uint64_t left = end / 8 - used;
    if (left == 0)
        return true;
    if (!JpegWarnings::isPadding(marker, QByteArrayView(layout.data + used, qsizetype(left))))
        return false;
    // The zero bytes the last blocks were decoded from, up to the padding.
    qsizetype zeros = 0;
    while (zeros < qsizetype(used) && zeros <= JpegWarnings::kMostZerosReadAsPicture
           && layout.data[used - 1 - uint64_t(zeros)] == 0)
        ++zeros;
    return !JpegWarnings::zerosReadAsPicture(zeros);
}

// A stretch of MCUs whose start in the data and predictors are known.
struct Segment {
    int64_t firstMcu = 0;
    int64_t endMcu = 0;
    uint64_t start = 0;
    Predictors predictors;
    // Where the decode must end.
    uint64_t end = 0;
};

bool decodeSegment(const Layout &layout, const Segment &segment)
{
    BitReader in(layout.data, segment.start);
    Predictors predictors = segment.predictors;
    for (int64_t mcu = segment.firstMcu; mcu < segment.endMcu; ++mcu) {
        if (!decodeMcu<true>(layout, in, predictors, mcu))
            return false;
    }
    return in.pos() == segment.end;
}

// With restart markers: each interval starts byte aligned with fresh predictors where its marker
// was, and ends before the next starts.
bool decodeInterval(const Layout &layout, const EntropyData &data, int interval, int64_t index)
{
    const auto intervals = int64_t(data.restarts.size()) + 1;
    BitReader in(layout.data, index == 0 ? 0 : uint64_t(data.restarts[size_t(index - 1)]) * 8);
    Predictors predictors;
    const int64_t endMcu = std::min(layout.mcuCount, (index + 1) * interval);
    for (int64_t mcu = index * interval; mcu < endMcu; ++mcu) {
        if (!decodeMcu<true>(layout, in, predictors, mcu))
            return false;
    }
    if (index + 1 == intervals)
        return endsBefore(layout, in.pos(), layout.bits, layout.endMarker);
    return endsBefore(layout, in.pos(), uint64_t(data.restarts[size_t(index)]) * 8, 0xd0 + int(index % 8));
}

// The first MCUs (count of them, ending at most at stop), decoded on their own before anything
// is spent on the rest: a file damaged at its start fails at once.
bool firstMcusDecode(const Layout &layout, int64_t count, uint64_t stop)
{
    BitReader in(layout.data, 0);
    Predictors predictors;
    for (int64_t mcu = 0; mcu < count; ++mcu) {
        if (!decodeMcu<false>(layout, in, predictors, 0))
            return false;
    }
    return in.pos() <= stop;
}

// Where a speculative decode found an MCU to start, its predictors there and how many MCUs the
// guess had decoded before; resumed when the MCU before did not decode and this one is a fresh
// guess, not that MCU's end.
struct Mark {
    uint64_t pos = 0;
    int64_t ordinal = 0;
    Predictors predictors;
    bool resumed = false;
};

// Decodes from start as though an MCU started there, noting every every-th MCU start (fewer once
// the cap is reached), each fresh guess and the first start at or past stop, in at most cap
// marks. Where the guess meets invalid codes it starts again further on; once it has fallen in
// step with the true stream it stays in step, as decoding is deterministic. From the data's
// start the guess is the true stream, which ends at the picture's last MCU. Gives up when
// cancelled is set (the picture's MCUs are all found without this chunk).
void speculate(const Layout &layout, uint64_t start, uint64_t stop, size_t cap, int every,
               std::vector<Mark> &marks, const std::atomic<bool> &cancelled)
{
    BitReader in(layout.data, start);
    Predictors predictors;
    // As many marks as the chunk's share of the data suggests, and some; more only while the
    // cap allows.
    const double share = double(stop - start) / double(std::max<uint64_t>(layout.bits, 1));
    marks.reserve(std::min<size_t>(cap, size_t(double(layout.mcuCount) * share * 1.2 / every) + 64));
    bool resumed = false;
    bool guessed = start != 0;
    int64_t ordinal = 0;
    int64_t spacing = every;
    // MCUs to go before the next is noted.
    int64_t countdown = 0;
    for (uint32_t tries = 1; in.pos() <= layout.bits; ++tries) {
        if (tries % 256 == 0 && cancelled.load(std::memory_order_relaxed))
            return;
        const uint64_t mcuStart = in.pos();
        const bool last = !guessed && ordinal == layout.mcuCount;
        bool noted = mcuStart >= stop || resumed || countdown == 0 || last;
        if (noted && marks.size() == cap) {
            // Full: every other mark goes, and half as many are noted from here on, so that the
            // marks still reach over the whole chunk. Fresh guesses stay: no stretch between two
            // kept marks may span one. Where they are most of the marks, the rest of the chunk is
            // left to the join.
            size_t dropped = 0;
            for (size_t i = 1; i < marks.size(); i += 2)
                dropped += marks[i].resumed ? 0 : 1;
            if (dropped < cap / 4)
                return;
            size_t kept = 0;
            for (size_t i = 0; i < marks.size(); ++i) {
                if (i % 2 == 0 || marks[i].resumed)
                    marks[kept++] = marks[i];
            }
            marks.resize(kept);
            spacing *= 2;
        }
        if (noted) {
            countdown = spacing;
            if (marks.size() == marks.capacity())
                marks.reserve(std::min(cap, marks.size() * 2));
            marks.push_back({mcuStart, ordinal, predictors, resumed});
            if (mcuStart >= stop || last)
                return;
        }
        resumed = !decodeMcu<false>(layout, in, predictors, 0);
        if (resumed) {
            guessed = true;
            if (noted)
                marks.pop_back();
            in = BitReader(layout.data, std::max(in.pos(), mcuStart + 1));
        } else {
            ++ordinal;
            --countdown;
        }
    }
}

Predictors shifted(const Predictors &base, const Predictors &to, const Predictors &from)
{
    Predictors result;
    for (size_t c = 0; c < kMaxComponents; ++c)
        result.dc[c] = int32_t(uint32_t(base.dc[c]) + uint32_t(to.dc[c]) - uint32_t(from.dc[c]));
    return result;
}

// Follows the true stream through the speculated chunks, one chunk after another, and cuts it
// into the segments that the parallel decode starts at: from a chunk's marks where they are in
// step with it, one MCU at a time where they are not.
class Join
{
public:
    Join(const Layout &layout, int threads, const std::vector<uint64_t> &chunkStart,
         const std::vector<std::vector<Mark>> &marks, std::vector<Segment> &segments)
        : m_layout(layout), m_chunkStart(chunkStart), m_marks(marks), m_segments(segments),
          // The segments for the parallel decode start about every step MCUs.
          m_step(std::max<int64_t>(1, layout.mcuCount / (int64_t(threads) * 4)))
    {
    }

    // The next chunk to join.
    size_t nextChunk() const { return m_chunk; }
    // Every MCU of the picture is found: no chunk after needs speculating.
    bool complete() const { return m_mcu == m_layout.mcuCount; }
    bool damaged() const { return m_damaged; }

    // More chunks are to be joined: the picture is not found whole, nor the data damaged.
    bool needsMore() const { return !complete() && !m_damaged && m_chunk < m_marks.size(); }

    // Follows the true stream through the next chunk, noting damaged data.
    void joinChunk()
    {
        const size_t c = m_chunk++;
        const std::vector<Mark> &chunk = m_marks[c];
        while (m_mcu < m_layout.mcuCount) {
            const auto found = std::lower_bound(
                chunk.begin(), chunk.end(), m_pos,
                [](const Mark &mark, uint64_t p) { return mark.pos < p; });
            if (found != chunk.end() && found->pos == m_pos) {
                // In step: the marks follow the true stream up to the first that was guessed
                // afresh after data that did not decode (past the last MCU, say).
                split();
                const Predictors base = m_predictors;
                auto mark = found;
                for (auto next = found + 1; next != chunk.end() && !next->resumed; ++next) {
                    const int64_t to = m_mcu + (next->ordinal - mark->ordinal);
                    if (to > m_layout.mcuCount)
                        break;
                    m_mcu = to;
                    m_pos = next->pos;
                    m_predictors = shifted(base, next->predictors, found->predictors);
                    mark = next;
                    if (m_mcu < m_layout.mcuCount)
                        split();
                }
                if (mark != found)
                    continue;
            }
            if (m_pos >= m_chunkStart[c + 1])
                break;
            // Not in step: the true stream is decoded here, one MCU at a time.
            split();
            BitReader in(m_layout.data, m_pos);
            if (!decodeMcu<false>(m_layout, in, m_predictors, 0)) {
                m_damaged = true;
                return;
            }
            m_pos = in.pos();
            ++m_mcu;
        }
    }

    // The segments, once the join is over; false when the stream did not hold the picture.
    bool finish()
    {
        if (m_damaged || !complete() || !endsBefore(m_layout, m_pos, m_layout.bits, m_layout.endMarker)
            || m_segments.empty())
            return false;
        m_segments.back().endMcu = m_mcu;
        m_segments.back().end = m_pos;
        return true;
    }

private:
    void split()
    {
        if (m_mcu < m_nextSplit)
            return;
        if (!m_segments.empty()) {
            m_segments.back().endMcu = m_mcu;
            m_segments.back().end = m_pos;
        }
        Segment segment;
        segment.firstMcu = m_mcu;
        segment.start = m_pos;
        segment.predictors = m_predictors;
        m_segments.push_back(segment);
        m_nextSplit = m_mcu + m_step;
    }

    const Layout &m_layout;
    const std::vector<uint64_t> &m_chunkStart;
    const std::vector<std::vector<Mark>> &m_marks;
    std::vector<Segment> &m_segments;
    const int64_t m_step;
    size_t m_chunk = 0;
    int64_t m_nextSplit = 0;
    int64_t m_mcu = 0;
    uint64_t m_pos = 0;
    Predictors m_predictors;
    bool m_damaged = false;
};

// Without restart markers: the data is cut into chunks, a few per thread, that are decoded
// speculatively in parallel and joined in order to the true stream as they come; the segments
// start where the joined marks say. Once the join has found the picture's last MCU the chunks
// after it are left alone: data that runs on past the picture (bytes libjpeg skips up to the
// next marker) is not decoded. The marks are a hint held within kMarkBudget: where a chunk's run
// out, the join decodes on one MCU at a time. False for damaged data.
bool speculativeSegments(const Layout &layout, int threads, std::vector<Segment> &segments)
{
    const int chunks = threads > 1 ? threads * 4 : 1;
    const uint64_t bytes = layout.bits / 8;
    std::vector<uint64_t> chunkStart(size_t(chunks) + 1);
    for (int c = 0; c <= chunks; ++c)
        chunkStart[size_t(c)] = bytes * uint64_t(c) / uint64_t(chunks) * 8;
    chunkStart[size_t(chunks)] = layout.bits;
    // Every MCU start is noted while the picture's MCUs fit the budget twice over; past that,
    // fewer.
    const size_t budget = kMarkBudget / sizeof(Mark);
    const size_t cap = std::max<size_t>(16, budget / size_t(chunks));
    const int every = int(std::clamp<int64_t>(layout.mcuCount * 2 / int64_t(budget) + 1, kMinMarkSpacing,
                                              int64_t(1) << 20));
    std::vector<std::vector<Mark>> marks(static_cast<size_t>(chunks));
    const auto speculated = std::make_unique<std::atomic<bool>[]>(size_t(chunks));
    Join join(layout, threads, chunkStart, marks, segments);
    std::mutex joining;
    // Set once the join needs no more chunks: the picture is found whole, or damaged.
    std::atomic<bool> over{false};
    DecodeThreads::run(chunks, threads, [&](int c) {
        if (over.load(std::memory_order_relaxed))
            return;
        speculate(layout, chunkStart[size_t(c)], chunkStart[size_t(c) + 1], cap, every,
                  marks[size_t(c)], over);
        speculated[size_t(c)].store(true, std::memory_order_release);
        // Whoever finds the join free takes it as far as the chunks speculated so far reach;
        // the others go on speculating. What is left is joined below.
        const std::unique_lock lock(joining, std::try_to_lock);
        if (!lock.owns_lock())
            return;
        while (join.needsMore() && speculated[join.nextChunk()].load(std::memory_order_acquire))
            join.joinChunk();
        if (!join.needsMore())
            over = true;
    });
    while (join.needsMore())
        join.joinChunk();
    return join.finish();
}

// ---------------------------------------------------------------------------------------------
// Widening and colour

// Row y of component c widened to the output, in buffer (at least the output's width + 1).
const uint8_t *outputRow(const Component &c, int y, bool fancy, uint8_t *vertical,
                         uint8_t *buffer)
{
    const uint8_t *row;
    if (c.upY == 1) {
        row = c.plane + size_t(y) * c.stride;
    } else if (!fancy) {
        row = c.plane + size_t(y / 2) * c.stride;
    } else {
        // Each output row leans three quarters on the nearer input row.
        const int near = y / 2;
        const bool above = y % 2 == 0;
        const int far = above ? std::max(near - 1, 0) : std::min(near + 1, c.height - 1);
        const uint8_t *a = c.plane + size_t(near) * c.stride;
        const uint8_t *b = c.plane + size_t(far) * c.stride;
        const int bias = above ? 1 : 2;
        for (int x = 0; x < c.width; ++x)
            vertical[x] = uint8_t((a[x] * 3 + b[x] + bias) >> 2);
        row = vertical;
    }
    if (c.upX == 1)
        return row;
    if (!fancy || c.width <= 2) {
        for (int x = 0; x < c.width; ++x)
            buffer[2 * x] = buffer[2 * x + 1] = row[x];
        return buffer;
    }
    buffer[0] = row[0];
    buffer[1] = uint8_t((row[0] * 3 + row[1] + 2) >> 2);
    for (int x = 1; x < c.width - 1; ++x) {
        const int value = row[x] * 3;
        buffer[2 * x] = uint8_t((value + row[x - 1] + 1) >> 2);
        buffer[2 * x + 1] = uint8_t((value + row[x + 1] + 2) >> 2);
    }
    const int last = c.width - 1;
    buffer[2 * last] = uint8_t((row[last] * 3 + row[last - 1] + 1) >> 2);
    buffer[2 * last + 1] = row[last];
    return buffer;
}

struct ColourTables {
    std::array<int, 256> crR{};
    std::array<int, 256> cbB{};
    std::array<int32_t, 256> crG{};
    std::array<int32_t, 256> cbG{};
    ColourTables()
    {
        constexpr int scaleBits = 16;
        constexpr int32_t half = 1 << (scaleBits - 1);
        const auto fixed = [](double x) { return int32_t(x * (1 << scaleBits) + 0.5); };
        for (int i = 0; i < 256; ++i) {
            const int x = i - 128;
            crR[size_t(i)] = (fixed(1.40200) * x + half) >> scaleBits;
            cbB[size_t(i)] = (fixed(1.77200) * x + half) >> scaleBits;
            crG[size_t(i)] = -fixed(0.71414) * x;
            cbG[size_t(i)] = -fixed(0.34414) * x + half;
        }
    }
};

uint8_t clampSample(int value)
{
    return uint8_t(std::clamp(value, 0, 255));
}

// Rows [firstRow, endRow) of the picture whose pixels start at pixels, bytesPerLine apart.
// The pixels are taken from the image once, before the threads: each QImage::scanLine() call
// would write to the image's shared data.
void convertRows(const Header &header, bool fancy, uchar *pixels, qsizetype bytesPerLine,
                 int width, int firstRow, int endRow)
{
    static const ColourTables tables;
    const int componentCount = header.componentCount;
    std::vector<uint8_t> scratch(size_t(kMaxComponents) * 2 * (size_t(width) + 16));
    for (int y = firstRow; y < endRow; ++y) {
        const uint8_t *rows[kMaxComponents] = {};
        for (int i = 0; i < componentCount; ++i) {
            uint8_t *vertical = scratch.data() + size_t(i) * 2 * (size_t(width) + 16);
            rows[i] = outputRow(header.components[size_t(i)], y, fancy, vertical,
                                vertical + width + 16);
        }
        uchar *line = pixels + qsizetype(y) * bytesPerLine;
        if (componentCount == 1) {
            std::memcpy(line, rows[0], size_t(width));
            continue;
        }
        auto *out = reinterpret_cast<QRgb *>(line);
        for (int x = 0; x < width; ++x) {
            const int luma = rows[0][x];
            const uint8_t cb = rows[1][x];
            const uint8_t cr = rows[2][x];
            const int red = luma + tables.crR[cr];
            const int green = luma + ((tables.cbG[cb] + tables.crG[cr]) >> 16);
            const int blue = luma + tables.cbB[cb];
            out[x] = qRgb(clampSample(red), clampSample(green), clampSample(blue));
        }
    }
}

// Runs decode(0) .. decode(count - 1) in groups of neighbours, a few groups per thread; false
// when one finds damage, which ends the handing out.
bool decodeInGroups(size_t count, int threads, const std::function<bool(size_t)> &decode)
{
    const size_t perGroup = std::max<size_t>(1, count / (size_t(threads) * 8));
    const int groups = int((count + perGroup - 1) / perGroup);
    std::atomic<bool> damaged{false};
    DecodeThreads::run(groups, threads, [&](int group) {
        const size_t end = std::min(count, size_t(group + 1) * perGroup);
        for (size_t i = size_t(group) * perGroup; i < end && !damaged.load(std::memory_order_relaxed); ++i) {
            if (!decode(i))
                damaged = true;
        }
    });
    return !damaged;
}

ParallelJpegDecoder::Result failed()
{
    return {Outcome::Failed, QImage()};
}

} // namespace

QSize ParallelJpegDecoder::scaledSize(QSize stored, int eighths)
{
    return {int((qint64(stored.width()) * eighths + 7) / 8),
            int((qint64(stored.height()) * eighths + 7) / 8)};
}

ParallelJpegDecoder::Result ParallelJpegDecoder::decode(QByteArrayView data, int eighths,
                                                        int threads, QSize stored)
{
    const auto size = size_t(data.size());
    const std::shared_ptr<uint8_t[]> copy = ImageBuffer::allocateBytes(size + kWorkingPadding);
    if (!copy)
        return failed();
    std::memcpy(copy.get(), data.data(), size);
    return decodeInPlace(copy.get(), size, eighths, threads, stored);
}

ParallelJpegDecoder::Result ParallelJpegDecoder::decodeInPlace(uint8_t *bytes, size_t size,
                                                               int eighths, int threads,
                                                               QSize stored)
{
    // Memory running out anywhere in the decode, on whichever thread, is a failure like damage:
    // the reader gets its turn.
    try {
        return decodeUnguarded(bytes, size, eighths, threads, stored);
    } catch (const std::bad_alloc &) {
        return failed();
    }
}

ParallelJpegDecoder::Result ParallelJpegDecoder::decodeUnguarded(uint8_t *bytes, size_t size,
                                                                 int eighths, int threads,
                                                                 QSize stored)
{
    static_assert(kWorkingPadding >= kPadding);
    threads = std::max(1, threads);
    auto header = std::make_unique<Header>();
    if (!isScale(eighths) || !readHeader(*header, bytes, size) || !isYCbCr(*header)
        || header->iccPieces.size() != header->iccExpected
        || !ImageReaderLimits::allowsDeclaredSize(QSize(header->width, header->height))
        || !chooseScales(*header, eighths))
        return {};
    // The picture comes out at the frame's size scaled; a caller that read another size from
    // the header (another reader's parse of the same bytes) gets none.
    const QSize frame(header->width, header->height);
    if (stored.isValid() && stored != frame)
        return failed();

    Layout layout;
    layout.header = header.get();
    layout.mcusX = (header->width + 8 * header->maxH - 1) / (8 * header->maxH);
    const int mcusY = (header->height + 8 * header->maxV - 1) / (8 * header->maxV);
    layout.mcuCount = int64_t(layout.mcusX) * mcusY;
    const int interval = header->restartInterval;
    const int64_t intervals = interval > 0 ? (layout.mcuCount + interval - 1) / interval : 0;
    const size_t rawSize = size - header->scanStart;
    // Restart offsets are 32 bits, and never more than the budget.
    if (rawSize > UINT32_MAX || uint64_t(std::max<int64_t>(intervals - 1, 0)) * sizeof(uint32_t) > kRestartBudget)
        return {};
    // Every block takes two codes of at least a bit each: data too short for the picture it
    // declares fails before anything is spent on it. Unstuffing only takes bytes away, so the
    // raw data is measured first, and the data again after.
    int blocksPerMcu = 0;
    for (int i = 0; i < header->componentCount; ++i)
        blocksPerMcu += header->components[size_t(i)].h * header->components[size_t(i)].v;
    const uint64_t leastBits = uint64_t(layout.mcuCount) * uint64_t(blocksPerMcu) * 2;
    if (leastBits > uint64_t(rawSize) * 8)
        return failed();

    EntropyData entropy;
    switch (unstuff(bytes + header->scanStart, rawSize, intervals, threads, entropy)) {
    case Unstuffed::Done:
        break;
    case Unstuffed::Damaged:
        return failed();
    case Unstuffed::Refused:
        return {};
    }
    layout.data = entropy.bytes;
    layout.bits = entropy.bits;
    layout.endMarker = entropy.endMarker;
    if (leastBits > layout.bits || (intervals > 0 && int64_t(entropy.restarts.size()) != intervals - 1))
        return failed();
    const int64_t firstMcus = std::min(interval > 0 ? int64_t(interval) : layout.mcuCount,
                                       std::min(layout.mcuCount, kFirstMcus));
    if (!firstMcusDecode(layout, firstMcus,
                         entropy.restarts.empty() ? layout.bits : uint64_t(entropy.restarts[0]) * 8))
        return failed();
    std::vector<Segment> segments;
    if (interval == 0 && !speculativeSegments(layout, threads, segments))
        return failed();

    // Every block of every MCU is decoded into the planes, so they need no clearing.
    size_t planeBytes = 0;
    for (int i = 0; i < header->componentCount; ++i) {
        Component &c = header->components[size_t(i)];
        c.stride = size_t(layout.mcusX) * size_t(c.h) * size_t(c.blockSize);
        c.rows = size_t(mcusY) * size_t(c.v) * size_t(c.blockSize);
        planeBytes += c.stride * c.rows;
    }
    const std::shared_ptr<uint8_t[]> planes = ImageBuffer::allocateBytes(planeBytes);
    if (!planes)
        return failed();
    planeBytes = 0;
    for (int i = 0; i < header->componentCount; ++i) {
        Component &c = header->components[size_t(i)];
        c.plane = planes.get() + planeBytes;
        planeBytes += c.stride * c.rows;
    }

    const bool decoded = interval > 0
        ? decodeInGroups(size_t(intervals), threads,
                         [&](size_t i) { return decodeInterval(layout, entropy, interval, int64_t(i)); })
        : decodeInGroups(segments.size(), threads,
                         [&](size_t s) { return decodeSegment(layout, segments[s]); });
    if (!decoded)
        return failed();
    // Given back before the colour profile is put together.
    segments = std::vector<Segment>();
    entropy.restarts = std::vector<uint32_t>();

    const QSize outputSize = scaledSize(frame, eighths);
    QImage image = ImageBuffer::allocate(outputSize, header->componentCount == 1
                                                         ? QImage::Format_Grayscale8
                                                         : QImage::Format_RGB32);
    if (image.isNull())
        return failed();
    // libjpeg smooths widened components only above the smallest scale.
    const bool fancy = eighths > 1;
    const int bands = std::min(outputSize.height(), threads * 4);
    uchar *const pixels = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    DecodeThreads::run(bands, threads, [&](int band) {
        convertRows(*header, fancy, pixels, bytesPerLine, outputSize.width(),
                    int(qint64(outputSize.height()) * band / bands),
                    int(qint64(outputSize.height()) * (band + 1) / bands));
    });
    if (const QByteArray profile = iccProfile(*header); !profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(profile));
    return {Outcome::Decoded, std::move(image)};
}
