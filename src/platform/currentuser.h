#pragma once

#include <QString>

// The name of the user this process runs as: the password database entry of the effective user
// id, or $USER / $LOGNAME when the database has none (containers without an entry for the uid).
// Empty when none of them knows a name.
QString currentUserName();
