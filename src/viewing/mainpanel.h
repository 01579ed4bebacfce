#pragma once

#include "model/media/documentkind.h"
#include "widgets/slidehpanel.h"

#include <memory>

class ActionButton;
class QDoubleSlider;

// The hover panel at the bottom of the document view: the folder's thumbnail strip in the middle,
// the folder-view button, the zoom slider and the fit buttons on the left, and the trash, crop
// and information buttons on the right. The buttons run their named actions; the panel emits
// only the zoom slider's value. Which buttons show depends on the kind of document shown.
class MainPanel : public SlideHPanel
{
    Q_OBJECT

public:
    explicit MainPanel(FloatingWidgetContainer *parent);
    ~MainPanel() override;

    void setButtonsForKind(DocumentKind kind);
    // The buttons for the kind of the file at path (none for a file that is not there).
    void setButtonsForFile(const QString &path);
    // Puts the widget into the middle cell in place of the previous one, which is deleted. The
    // pointer must not own the widget (see SlidePanel::setWidget).
    void setWidget(std::shared_ptr<QWidget> content);

    QDoubleSlider *zoomSlider() const { return m_zoomSlider; }
    // The button bound to the action, or null.
    ActionButton *button(const QString &action) const;

signals:
    void scaleChanged(double scale);

public slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double min, double max);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void readSettings();

private:
    ActionButton *makeButton(const QString &action, const QString &icon, const QString &tooltip);

    // All owned through Qt parents (the button groups, which the panel owns).
    QWidget *m_leftGroup = nullptr;
    QWidget *m_rightGroup = nullptr;
    ActionButton *m_trash = nullptr;
    ActionButton *m_crop = nullptr;
    ActionButton *m_info = nullptr;
    ActionButton *m_folderView = nullptr;
    ActionButton *m_fitWindow = nullptr;
    ActionButton *m_fitNormal = nullptr;
    QDoubleSlider *m_zoomSlider = nullptr;
};
