#pragma once

#include <QRect>
#include <QWidget>

#include <memory>

namespace Ui {
class ContextMenu;
}
class QScreen;

// The popup the document view opens at the pointer on a right click while an image is shown:
// one row per command, each running its named action as its shortcut would and showing that
// shortcut. It opens upwards near the bottom of a screen and never leaves the screen it opens on.
class ContextMenu : public QWidget
{
    Q_OBJECT

public:
    explicit ContextMenu(QWidget *parent = nullptr);
    ~ContextMenu() override;

    // The rows that need a shown image: the transforms, crop, trash and the folder row.
    void setImageEntriesEnabled(bool enabled);

    // Where a menu of geom's size asked for at geom's top-left lands on a screen of the given
    // geometry: upwards from the point when it would run past the bottom, flush with the right
    // edge when it would run past it, and always inside the screen.
    static QRect placedOnScreen(QRect geom, QRect screen);

public slots:
    // Opens the menu with its top-left corner at the global point (see placedOnScreen).
    void showAt(QPoint pos);
    // Places the menu on the screen under geom's top-left, or the primary screen when that
    // point lies on no screen.
    void setGeometry(QRect geom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::ContextMenu> m_ui;
};
