#pragma once

#include "updater/updatefeed.h"

#include <QMessageBox>

// The question shown when the feed names a newer version. Everything the feed says is shown as
// plain text, so that markup in it is read, never rendered; the changelog goes into the details.
// A "mandatory" update is only said to be one: declining it never ends the program.
class UpdatePrompt : public QMessageBox
{
    Q_OBJECT

public:
    UpdatePrompt(const UpdateFeedEntry &entry, const QString &moduleName, QWidget *parent = nullptr);
};
