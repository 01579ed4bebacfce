#pragma once

#include <QObject>

class QMessageBox;
class QWidget;

// Keeps message boxes wide enough for their whole title in a window manager's title bar. Qt makes
// a box as wide as its text and leaves its title a margin narrower than a title bar's icon and
// buttons, so that a short question under a longer title ("Delete permanently") showed as
// "Delete p... anently". Installed on the application, it widens every message box as it is
// shown, the program's own questions and those of Qt's dialogs alike.
class MessageBoxTitleFit : public QObject
{
    Q_OBJECT

public:
    explicit MessageBoxTitleFit(QObject *parent = nullptr);

    // The width a window needs for its title: the title in bold beside a title bar's icon and
    // buttons.
    static int widthForTitle(const QWidget *window);
    // Makes the box at least widthForTitle wide from its next sizing on (when it is shown).
    static void fit(QMessageBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
