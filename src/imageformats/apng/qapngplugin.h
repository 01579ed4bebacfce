/*
 * Declares the plugin Qt asks about png and apng files; it claims some PNGs and creates an
 * ApngImageHandler for them.
 */
#pragma once

#include <QImageIOPlugin>

class QApngPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "apng.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format = QByteArray()) const override;
};
