#pragma once

#include <QWidget>

class IconWidget;
class QLabel;

// What the document view shows in place of a file that could not be read: a broken-picture sign
// and a line that names the file and says why. It covers the view but lets every mouse event
// through to the view beneath, so its panels and menus work as over any other document.
class UnreadablePlaceholder : public QWidget
{
    Q_OBJECT

public:
    explicit UnreadablePlaceholder(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;

private:
    IconWidget *m_icon;
    QLabel *m_label;
};
