/*
 * Looks up the effective user's name in the password database, growing the buffer on demand, then
 * falls back to environment variables and logs a warning when nothing gives a name.
 */
#include "platform/currentuser.h"

#include "platform/logging.h"

#include <QByteArray>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

QString currentUserName()
{
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 1024);
    passwd entry{};
    passwd *found = nullptr;
    for (;;) {
        const int rc = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the buffer was too small, so it doubles (1024 to 2048, and so on) up to a
        // mebibyte; past that the last result stands.
        if (rc == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        break;
    }
    if (found && found->pw_name && *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);

    for (const char *variable : {"USER", "LOGNAME"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return QString::fromLocal8Bit(value);
    }
    qCWarning(lcPlatform) << "No user name for uid" << geteuid();
    return {};
}
