/*
 * A menu row whose icon is made clickable again and opens a folder dialog. A chosen folder updates
 * the stored path and the caption, and a press on the row emits the stored path.
 */
#include "widgets/pathselectormenuitem.h"

#include "widgets/iconbutton.h"

#include <QFileDialog>

PathSelectorMenuItem::PathSelectorMenuItem(QWidget *parent)
    : MenuItem(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setIconPath(QStringLiteral(":/res/icons/common/menuitem/folder16.png"));
    iconButton()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    connect(iconButton(), &IconButton::clicked, this, &PathSelectorMenuItem::selectDirectory);
}

QString PathSelectorMenuItem::directory() const
{
    return m_directory;
}

void PathSelectorMenuItem::setDirectory(const QString &path)
{
    m_directory = path;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // "/data/projects/" shows "projects", while "/" or an empty path leaves the caption empty.
    setText(parts.isEmpty() ? QString() : parts.last());
}

void PathSelectorMenuItem::onPress()
{
    if (!m_directory.isEmpty())
        emit directorySelected(m_directory);
}

void PathSelectorMenuItem::selectDirectory()
{
    QFileDialog dialog(nullptr, tr("Select directory"), m_directory);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Only an accepted dialog emits fileSelected, so cancelling keeps the old folder; nothing here
    // emits directorySelected.
    connect(&dialog, &QFileDialog::fileSelected, this, &PathSelectorMenuItem::setDirectory);
    dialog.exec();
}
