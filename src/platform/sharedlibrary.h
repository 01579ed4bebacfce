#pragma once

#include <QLibrary>
#include <QLoggingCategory>

// System libraries that are opened on first use instead of being linked, so that a start does
// not load them (and all they depend on) before anything needs them.
namespace SharedLibrary {

// Opens lib<name>.so.<major>, the interface version the program was built against, for good:
// it is never unloaded, since libraries such as decoders keep threads and tables of their own.
// A failure is logged to category with what it costs.
bool open(QLibrary &library, const char *name, int major, const QLoggingCategory &category,
          const char *consequence);

// Looks up one function; a missing one leaves target null and is logged like open's failures.
template<typename Function>
bool resolve(QLibrary &library, const char *name, Function &target,
             const QLoggingCategory &category, const char *consequence)
{
    target = reinterpret_cast<Function>(library.resolve(name));
    if (!target)
        qCWarning(category) << library.fileName() << "has no" << name << ";" << consequence;
    return target != nullptr;
}

} // namespace SharedLibrary
