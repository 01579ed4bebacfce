#pragma once

#include <QTest>
#include <QWidget>

// The ways other code shows or hides a widget, each made through a plain QWidget pointer: a
// subclass whose showing or hiding only worked through its own type (a redeclared show() or
// hide()) would be bypassed here.
namespace WidgetVisibility {

enum class Call {
    ShowHide,   // show() / hide()
    SetVisible, // setVisible(true / false)
    SetHidden,  // setHidden(false / true)
};

inline void set(QWidget *widget, Call call, bool visible)
{
    switch (call) {
    case Call::ShowHide:
        if (visible)
            widget->show();
        else
            widget->hide();
        break;
    case Call::SetVisible:
        widget->setVisible(visible);
        break;
    case Call::SetHidden:
        widget->setHidden(!visible);
        break;
    }
}

// One row per call for a test with a column "call" of type Call; prefix names the rows.
inline void addRows(const char *prefix)
{
    const QByteArray name(prefix);
    QTest::newRow((name + " show/hide").constData()) << Call::ShowHide;
    QTest::newRow((name + " setVisible").constData()) << Call::SetVisible;
    QTest::newRow((name + " setHidden").constData()) << Call::SetHidden;
}

} // namespace WidgetVisibility
