#pragma once

#include <QString>
#include <QtGlobal>

// The shared block of the single-instance guard: who the primary is and how many secondaries
// have started since the block was made. Every change is sealed with a checksum while the
// block's lock is held, so a half-written or foreign block is recognised as invalid.
struct InstanceBlock {
    quint8 isPrimaryRunning;
    quint8 padding1[3];
    quint32 secondaryCount;
    qint64 ownerPid;
    char ownerUserName[128];
    quint16 blockChecksum;
    quint8 padding2[6];

    // Empty: no primary, no secondaries, owner -1; sealed.
    void reset();
    // Marks pid and user as the running primary; sealed.
    void markPrimary(qint64 pid, const QString &userName);
    // Clears the primary mark; the secondary count stays. Sealed.
    void clearPrimary();
    // Counts one more secondary and returns its number; sealed.
    quint32 addSecondary();

    void seal();
    bool isValid() const;
    QString userName() const;
};
static_assert(sizeof(InstanceBlock) == 152, "the block layout is shared between processes");

// What a start does on finding the block (the lock held).
enum class InstanceRole {
    Wait,       // the block is invalid (being written or damaged): poll again
    Primary,    // no primary holds it
    TakeOver,   // a primary is recorded, but its process is gone (killed): become primary
    Secondary,  // a live primary holds it
};

// ownerAlive tells whether the recorded owner process still exists.
InstanceRole instanceRoleFor(const InstanceBlock &block, bool ownerAlive);
