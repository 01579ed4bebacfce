#pragma once

#include "widgets/floatingwidgetcontainer.h"

#include <QImage>
#include <QString>

#include <memory>

class BAImageViewerWidget;
class IconButton;
class QCheckBox;

// A top-level window that shows two still pictures side by side, with a "Synchronous mode" box
// that keeps their zoom and scrolling together (only for pictures of the same size) and buttons
// for fit and 1:1. Each comparison gets a window of its own; it deletes itself when closed and
// never keeps the program running.
class CompareWindow : public FloatingWidgetContainer
{
    Q_OBJECT

public:
    explicit CompareWindow(QWidget *parent = nullptr);
    ~CompareWindow() override;

    // Fills the window once, before it is shown; both images are non-null.
    void showImages(const QString &pathA, const QImage &imageA, const QString &pathB,
                    const QImage &imageB);

    BAImageViewerWidget *viewer() const { return m_viewer.get(); }
    QCheckBox *syncCheck() const { return m_syncCheck; }
    IconButton *fitButton() const { return m_fitButton; }
    IconButton *actualButton() const { return m_actualButton; }

private slots:
    void on_syncCheck_stateChanged(int state);
    void readSettings();

private:
    void buildForm();

    std::unique_ptr<BAImageViewerWidget> m_viewer;
    QCheckBox *m_syncCheck = nullptr;
    IconButton *m_fitButton = nullptr;
    IconButton *m_actualButton = nullptr;
};
