#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's file dialogs. They are modal, write their out-parameter only when the user
// accepts, and return the dialog result (QDialog::Accepted or QDialog::Rejected).

// "Save File" with JPEG, PNG and BMP filters; selectedFilter preselects one (JPEG when empty),
// or is offered beside them (a file's own format, from saveFilterFor). A typed name without a
// suffix gets the suffix of the chosen filter.
int showSaveFileDialog(QWidget *parent, QString &path, QString directory, QString selectedFilter);
// The filter a copy of the file at filePath is first offered in: its own format's, where a save
// can write that format; JPEG's where it cannot (a PSD's).
QString saveFilterFor(const QString &filePath);
// "Open File" with every readable image format; fileMode is a QFileDialog::FileMode value.
int showOpenFileDialog(QWidget *parent, QStringList &paths, QString directory, int fileMode);
int chooseDirectory(QWidget *parent, QString &path, QString directory);
