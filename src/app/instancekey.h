#pragma once

#include <QString>
#include <QStringList>

// Flags of the single-instance guard.
enum InstanceOption {
    PerUser = 1,           // the user name is part of the key; the server is open to that user only
    NotifyOnSecondary = 4, // a secondary announces itself and the primary signals it
    IgnoreVersion = 8,     // the application version is left out of the key
    IgnorePath = 16,       // the executable's path is left out of the key
};
using InstanceOptions = int;

// What the key of the shared block and of the local server is made from. Two starts share a
// primary exactly when all parts that the options keep are equal.
struct InstanceKeyInputs {
    QString applicationName;
    QString organizationName;
    QString organizationDomain;
    QStringList keyData;
    QString applicationVersion;
    QString applicationFilePath;
    QString userName;
    // The private runtime folder that holds the primary's socket. Starts that see different
    // folders (another session, or a fresh XDG_RUNTIME_DIR) could never reach each other's
    // server, so they are different instances.
    QString runtimeFolder;
    InstanceOptions options = 0;
};

// SHA-256 over the parts, in Base64 with "/" turned into "_" (44 characters, usable in a file
// name). The executable path is taken as it is: Linux paths are case-sensitive, so two copies
// whose paths differ in case are two programs.
QString makeInstanceKey(const InstanceKeyInputs &inputs);
