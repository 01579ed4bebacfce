#include "model/media/regularfile.h"

#include "model/logging.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

bool openRegularFile(QFile &file, const QString &path)
{
    const int fd = openRegularFile(path);
    if (fd < 0) {
        const int error = errno;
        if (error == EINVAL)
            qCWarning(lcModel) << "Not reading" << path << "- it is not a regular file";
        else if (error != ENOENT && error != ENOTDIR)
            qCWarning(lcModel) << "Cannot read" << path << "-" << qt_error_string(error);
        return false;
    }
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        qCWarning(lcModel) << "Cannot read" << path << "-" << file.errorString();
        return false;
    }
    return true;
}
