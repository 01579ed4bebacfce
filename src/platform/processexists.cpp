#include "platform/processexists.h"

#include <cerrno>
#include <csignal>
#include <sys/types.h>

bool processExists(qint64 pid)
{
    if (pid < 1 || pid != qint64(pid_t(pid)))
        return false;
    // Signal 0 checks for existence only; EPERM means the process is there but not ours.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
