#pragma once

#include "widgets/menuitem.h"

// A menu row that runs a named action of the action manager when it is pressed and shows the
// action's shortcut.
class ContextMenuItem : public MenuItem
{
    Q_OBJECT

public:
    explicit ContextMenuItem(QWidget *parent = nullptr);

    // Binds the row to the action and shows the action's shortcut as it is bound now and after
    // every change of the bindings.
    void setAction(const QString &action);

signals:
    void pressed();

protected:
    void onPress() override;

private:
    void showBoundKey();

    QString m_action;
};
