/*
 * Forks a child that runs an optional preparation and then a test body, and sends one tagged reply
 * back over a pipe. The parent reads that reply under a single deadline, kills the child if time
 * runs out, reaps it, and turns how it ended into text. run, runAs and runOnTmpfs differ only in
 * the preparation they pass: none, a drop to another user, or a private mount namespace holding a
 * tmpfs. runOnTmpfs alone reports a failed preparation apart, in whyNot; the other two fold it
 * into the returned text.
 */
#include "common/forkedchild.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace ForkedChild {

namespace {

// What the child does before the body; empty when it may go on.
using Preparation = std::function<QByteArray()>;

// Retries writes interrupted by a signal until every byte is out; any other failure, or a write of
// nothing, abandons the rest, so the parent sees a short or empty reply.
void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0 && errno != EINTR)
            return;
        done += qMax<ssize_t>(n, 0);
    }
}

// Runs preparation and body in a child; the reply is "P" + text when the preparation failed,
// "B" + text from the body.
QByteArray runPrepared(const Preparation &preparation, const Body &body, int timeoutMs)
{
    // Close-on-exec keeps the write end out of programs the body starts, which could otherwise
    // hold the pipe open after the child exits and keep the parent reading until the deadline.
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return "no fork";
    }
    if (pid == 0) {
        ::close(channel[0]);
        // A non-empty text from the preparation means the body never runs. Either way the reply
        // has at least one tag byte, so a body that succeeds yields "B".
        const QByteArray refused = preparation ? preparation() : QByteArray();
        writeAll(channel[1], refused.isEmpty() ? "B" + body() : "P" + refused);
        // No exit handlers: they belong to the parent's test run.
        _exit(0);
    }
    ::close(channel[1]);
    QByteArray reply;
    // One deadline covers the whole read loop, not each read.
    QDeadlineTimer deadline(timeoutMs);
    bool timedOut = false;
    for (;;) {
        pollfd waiting{channel[0], POLLIN, 0};
        const int ready = poll(&waiting, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        // Zero means the deadline passed; a poll error other than an interrupt is treated the same
        // way.
        if (ready <= 0) {
            timedOut = true;
            break;
        }
        char buffer[4096];
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes is end of file: the child has exited, or at least closed its write end.
        if (n <= 0)
            break;
        reply.append(buffer, n);
    }
    ::close(channel[0]);
    // Kills a stuck child before waitpid, which would otherwise block on it.
    if (timedOut)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut)
        return "the child did not finish within " + QByteArray::number(timeoutMs) + " ms";
    if (!WIFEXITED(status))
        return "the child ended by signal " + QByteArray::number(WTERMSIG(status));
    if (reply.isEmpty())
        return "the child gave no reply";
    return reply;
}

// "B" is stripped and "P" becomes a set-up failure. The parent's own error texts start with
// neither letter, so they pass through unchanged.
QByteArray bodyReply(const QByteArray &reply)
{
    if (reply.startsWith('B'))
        return reply.mid(1);
    return reply.startsWith('P') ? "child set-up failed: " + reply.mid(1) : reply;
}

} // namespace

QByteArray run(const Body &body, int timeoutMs)
{
    return bodyReply(runPrepared({}, body, timeoutMs));
}

QByteArray runAs(const Identity &identity, const Body &body, int timeoutMs)
{
    const auto drop = [&identity]() -> QByteArray {
        const std::vector<gid_t> groups(identity.groups.begin(), identity.groups.end());
        // Groups and gid are changed while still root, because after setuid the process may no
        // longer change them; the final geteuid check confirms the switch took.
        if (setgroups(groups.size(), groups.data()) != 0 || setgid(identity.gid) != 0
            || setuid(identity.uid) != 0 || geteuid() != identity.uid)
            return "cannot switch user";
        return {};
    };
    return bodyReply(runPrepared(drop, body, timeoutMs));
}

QByteArray runOnTmpfs(const QByteArray &folder, qint64 sizeBytes, const Body &body, QByteArray &whyNot,
                      int timeoutMs)
{
    whyNot.clear();
    const auto mountTmpfs = [&]() -> QByteArray {
        if (unshare(CLONE_NEWNS) != 0)
            return "cannot make a mount namespace: " + QByteArray(strerror(errno));
        // Recursively private mounts keep the tmpfs from spreading back into the parent's
        // namespace.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return "the case needs a machine that allows private mounts, so it is skipped in a "
                   "container or chroot (making the mounts private failed: "
                   + QByteArray(strerror(errno)) + ")";
        const QByteArray options = "size=" + QByteArray::number(sizeBytes) + ",mode=0755";
        if (mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) != 0)
            return "cannot mount a tmpfs: " + QByteArray(strerror(errno));
        return {};
    };
    const QByteArray reply = runPrepared(mountTmpfs, body, timeoutMs);
    // Only a preparation failure goes to whyNot; the parent's own errors and the body's text go
    // through bodyReply.
    if (reply.startsWith('P')) {
        whyNot = reply.mid(1);
        return {};
    }
    return bodyReply(reply);
}

bool canSwitchUser()
{
    return geteuid() == 0;
}

} // namespace ForkedChild
