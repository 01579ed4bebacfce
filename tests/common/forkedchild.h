#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <sys/types.h>

// Runs part of a test in a forked child: as an unprivileged user (ownership and permission
// rules, which root bypasses), in a mount namespace of its own (a small tmpfs), or bounded in
// time where a fault would block for ever. The body returns an empty text when all went well,
// otherwise what went wrong; the parent gets that text back, or how the child ended.
namespace ForkedChild {

constexpr uid_t kNobody = 65534;

struct Identity {
    uid_t uid = kNobody;
    gid_t gid = kNobody;
    QList<gid_t> groups; // supplementary groups
};

using Body = std::function<QByteArray()>;

QByteArray run(const Body &body, int timeoutMs = 30000);
// Drops to identity (setgroups, setgid, setuid) before the body runs.
QByteArray runAs(const Identity &identity, const Body &body, int timeoutMs = 30000);
// Makes a private mount namespace and mounts a tmpfs of sizeBytes at folder before the body
// runs; the mount vanishes with the child. Empty when that is not possible here, with the
// reason in whyNot.
QByteArray runOnTmpfs(const QByteArray &folder, qint64 sizeBytes, const Body &body, QByteArray &whyNot,
                      int timeoutMs = 30000);

// True when this process may switch to another user (it runs as root).
bool canSwitchUser();

} // namespace ForkedChild

// For bodies: returns the failed condition and its line to the parent.
#define CHILD_VERIFY(condition)                                                                    \
    do {                                                                                           \
        if (!(condition))                                                                          \
            return QByteArray(#condition " failed at line ") + QByteArray::number(__LINE__);       \
    } while (false)
