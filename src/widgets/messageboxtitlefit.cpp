#include "widgets/messageboxtitlefit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// The title bar's icon, its three buttons and the gaps around them, in lines of text.
constexpr int kTitleBarAllowanceLines = 8;
// The box's own spacer, kept on the box so that a title that changes resizes the one spacer.
constexpr char kSpacerProperty[] = "lumenoTitleSpacer";

} // namespace

MessageBoxTitleFit::MessageBoxTitleFit(QObject *parent)
    : QObject(parent)
{
}

int MessageBoxTitleFit::widthForTitle(const QWidget *window)
{
    const QString title = window->windowTitle();
    if (title.isEmpty())
        return 0;
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) + kTitleBarAllowanceLines * metrics.height();
}

void MessageBoxTitleFit::fit(QMessageBox *box)
{
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid)
        return;
    // The box takes the width its layout needs as its least: a row holding only an empty item of
    // the title's width makes that the least.
    auto *spacer = reinterpret_cast<QSpacerItem *>(box->property(kSpacerProperty).value<quintptr>());
    if (!spacer) {
        spacer = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addItem(spacer, grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
        box->setProperty(kSpacerProperty, QVariant::fromValue(quintptr(spacer)));
    }
    spacer->changeSize(widthForTitle(box), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->invalidate();
}

bool MessageBoxTitleFit::eventFilter(QObject *watched, QEvent *event)
{
    // Before the box's own show handling, which sets its size from its layout.
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched))
            fit(box);
    }
    return QObject::eventFilter(watched, event);
}
