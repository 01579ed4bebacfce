#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// The order in which shuffle mode visits the folder's files: file indexes (positions in the
// sorted listing) in random order, and the place of the current file in it. At either end of the
// order a new order begins, whose first step is never the file just shown (when the folder has
// more than one file).
class ShuffleOrder
{
public:
    ShuffleOrder() = default;
    explicit ShuffleOrder(int count);

    // Makes every later shuffle reproducible (tests); without a seed each shuffle is seeded from
    // the clock.
    void setSeed(std::uint32_t seed);

    // count entries 0, 1, ..., count - 1 in that order; a negative count gives an empty order.
    void reset(int count);
    void fillIdentity();
    void shuffle();
    // The place of fileIndex becomes the position; -1 when it is not in the order.
    void setCurrent(int fileIndex);
    int indexOf(int fileIndex) const;

    // Keep the order in step with the listing, without starting a new round: the file at
    // fileIndex left the listing (later indexes move down by one); a file came in at fileIndex
    // (later indexes move up, and the new file is placed somewhere in the rest of this round);
    // a file moved from one index to another (the indexes between shift by one). An index
    // outside the order changes nothing; the current place stays on the same file, or, when that
    // file left, just before the file that followed it.
    void removeFile(int fileIndex);
    void insertFile(int fileIndex);
    void moveFile(int from, int to);

    // The next and previous file index. An empty order answers -1 (which names no file); an
    // order of one entry answers that entry.
    int next();
    int prev();

    int position() const { return m_position; }
    const std::vector<int> &order() const { return m_order; }

private:
    // A place in [first, last], from the seeded engine or the clock.
    int randomPlace(int first, int last);

    std::vector<int> m_order;
    int m_position = 0;
    std::optional<std::mt19937> m_seeded;
};
