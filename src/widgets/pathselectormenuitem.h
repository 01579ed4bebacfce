#pragma once

#include "widgets/menuitem.h"

// A menu row for choosing a folder: the icon opens a folder dialog, the caption shows the
// chosen folder's name, and pressing the row announces the folder.
class PathSelectorMenuItem : public MenuItem
{
    Q_OBJECT

public:
    explicit PathSelectorMenuItem(QWidget *parent = nullptr);

    QString directory() const;

public slots:
    // The caption shows the last non-empty "/"-separated part of the path.
    void setDirectory(const QString &path);

signals:
    void directorySelected(const QString &path);

protected:
    void onPress() override;

private:
    void selectDirectory();

    QString m_directory;
};
