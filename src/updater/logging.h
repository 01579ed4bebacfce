#pragma once

#include <QLoggingCategory>

// Messages of the update check and download: enable them with
// QT_LOGGING_RULES="lumeno.updater.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcUpdater)
