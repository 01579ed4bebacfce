/*
 * Loads a versioned system library on first need and marks it never to be unloaded, logging a
 * failure together with what it costs; resolve then looks up its functions.
 */
#include "platform/sharedlibrary.h"

namespace SharedLibrary {

bool open(QLibrary &library, const char *name, int major, const QLoggingCategory &category,
          const char *consequence)
{
    library.setFileNameAndVersion(QString::fromLatin1(name), major);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (library.load())
        return true;
    qCWarning(category) << "Cannot load" << name << ";" << consequence << ":"
                        << library.errorString();
    return false;
}

} // namespace SharedLibrary
