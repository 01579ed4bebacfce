#pragma once

#include "model/files/imagepdfdocument.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSaveFile>
#include <QString>

#include <memory>

// Writes a new PDF file whose pages each show one picture, fitted into the page and centred.
class QPdfGenerator : public QObject
{
    Q_OBJECT

public:
    explicit QPdfGenerator(QObject *parent = nullptr);
    // Writes out a document that is still open.
    ~QPdfGenerator() override;

    // Closes any open document and starts a new, empty one for fileName. False when the file
    // cannot be written. An existing file is replaced only by a successful save.
    bool open(const QString &fileName);
    // Inserts a page of width x height points before pageIndex showing the image.
    bool addPage(int pageIndex, const QImage &image, int width, int height);
    // Writes the document and closes it; false when nothing was open or writing failed.
    bool save();
    // Drops the open document without writing it.
    void close();

    // Where an image of imageSize goes on a width x height page: fitted keeping its aspect
    // ratio and centred, in points from the page's lower-left corner.
    static QRect imagePlacement(QSize imageSize, int width, int height);

private:
    std::unique_ptr<ImagePdfDocument> m_document;
    QPointer<QSaveFile> m_file;
    QString m_fileName;
};
