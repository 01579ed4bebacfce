#pragma once

#include <QWidget>

class IconButton;
class QHBoxLayout;
class QLabel;
class QSpacerItem;

// One row of the document view's context menu: an icon, a caption and, at the right, a
// shortcut text. Presses and releases run the row's handlers and still reach the menu.
class MenuItem : public QWidget
{
    Q_OBJECT

public:
    explicit MenuItem(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    // Also fits the row's size to the new text.
    void setShortcutText(const QString &text);
    QString shortcutText() const;
    void setIconPath(const QString &path);

protected:
    virtual void onClick();
    virtual void onPress();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    IconButton *iconButton() const;

private:
    IconButton *m_icon = nullptr;
    QLabel *m_textLabel = nullptr;
    QLabel *m_shortcutLabel = nullptr;
    // Owned by the layout.
    QSpacerItem *m_spacer = nullptr;
    QHBoxLayout *m_layout = nullptr;
};
