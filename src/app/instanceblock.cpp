/*
 * Keeps the shared single-instance block and its checksum in step: each change edits fields and
 * then reseals, so the checksum matches the last change. instanceRoleFor reads a block, under the
 * lock, and picks the start's role from validity, the primary flag and whether the owner still
 * lives.
 */
#include "app/instanceblock.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstring>

namespace {
// The checksum covers every byte before blockChecksum: flag, padding, count, pid and name (1 + 3 +
// 4 + 8 + 128 = 144); padding2 lies outside it.
constexpr qsizetype kCheckedBytes = offsetof(InstanceBlock, blockChecksum);
static_assert(kCheckedBytes == 144);
} // namespace

void InstanceBlock::reset()
{
    // Zeroing the whole struct, padding included, gives every checksummed byte a defined value
    // before the fields are set.
    std::memset(this, 0, sizeof(*this));
    ownerPid = -1;
    seal();
}

void InstanceBlock::markPrimary(qint64 pid, const QString &name)
{
    isPrimaryRunning = 1;
    ownerPid = pid;
    std::memset(ownerUserName, 0, sizeof(ownerUserName));
    // At most 127 bytes, cut at a character boundary so the name stays valid UTF-8.
    QByteArray utf8 = name.toUtf8();
    qsizetype length = qMin<qsizetype>(utf8.size(), sizeof(ownerUserName) - 1);
    // The byte at length is the first one dropped; while it is a continuation byte (10xxxxxx), a
    // character would be split, so the cut steps back. Example: for a 200-byte name, if byte 127
    // is a continuation byte, the loop moves the cut to before that character's lead byte.
    while (length > 0 && length < utf8.size() && (quint8(utf8.at(length)) & 0xC0) == 0x80)
        --length;
    std::memcpy(ownerUserName, utf8.constData(), size_t(length));
    seal();
}

void InstanceBlock::clearPrimary()
{
    isPrimaryRunning = 0;
    ownerPid = -1;
    std::memset(ownerUserName, 0, sizeof(ownerUserName));
    seal();
}

quint32 InstanceBlock::addSecondary()
{
    ++secondaryCount;
    seal();
    return secondaryCount;
}

void InstanceBlock::seal()
{
    blockChecksum = qChecksum(QByteArrayView(reinterpret_cast<const char *>(this), kCheckedBytes),
                              Qt::ChecksumIso3309);
}

bool InstanceBlock::isValid() const
{
    return blockChecksum
           == qChecksum(QByteArrayView(reinterpret_cast<const char *>(this), kCheckedBytes),
                        Qt::ChecksumIso3309);
}

QString InstanceBlock::userName() const
{
    // qstrnlen stops at the first NUL or at 128, so a full buffer without a terminator is still
    // read in bounds.
    return QString::fromUtf8(ownerUserName, qstrnlen(ownerUserName, sizeof(ownerUserName)));
}

InstanceRole instanceRoleFor(const InstanceBlock &block, bool ownerAlive)
{
    // Validity is checked first, so the flag of a half-written block is never trusted.
    if (!block.isValid())
        return InstanceRole::Wait;
    if (!block.isPrimaryRunning)
        return InstanceRole::Primary;
    return ownerAlive ? InstanceRole::Secondary : InstanceRole::TakeOver;
}
