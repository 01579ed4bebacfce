#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// File dialogs and file-type helpers. The dialogs are modal, write their out-parameter only when
// the user accepts, and return the dialog result (QDialog::Accepted or QDialog::Rejected).

// "Save File" with JPEG, PNG and BMP filters; selectedFilter preselects one (JPEG when empty).
// A typed name without a suffix gets the suffix of the chosen filter.
int showSaveFileDialog(QWidget *parent, QString &path, QString directory, QString selectedFilter);
// "Open File" with every readable image format; fileMode is a QFileDialog::FileMode value.
int showOpenFileDialog(QWidget *parent, QStringList &paths, QString directory, int fileMode);
int chooseDirectory(QWidget *parent, QString &path, QString directory);

// True for a file whose detected MIME type an image reader handles, or with a HEIF or camera-RAW
// suffix.
bool isSupportedImageFile(QString path);
bool isHeifSuffix(QString path);
bool isRawSuffix(QString path);

// The first free path in directory for fileName: the name itself, then base_1.suffix,
// base_2.suffix, ...
QString uniqueFileName(QString fileName, QString directory);
