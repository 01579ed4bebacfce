/*
 * Builds the update question from a feed entry, worded by whether a web page or a download follows
 * a yes.
 */
#include "updater/updateprompt.h"

#include <QLabel>

UpdatePrompt::UpdatePrompt(const UpdateFeedEntry &entry, const QString &moduleName, QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("updatePrompt"));
    // Deletes itself when closed, so callers need not delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    setTextFormat(Qt::PlainText);
    setIcon(QMessageBox::Information);
    setWindowTitle(tr("Update"));
    setText(tr("Version %1 of %2 has been released.").arg(entry.latestVersion, moduleName));
    // The choice rests on openUrl, the same test UpdateManager::onAnswer uses to pick its action.
    QString question = entry.openUrl.isEmpty() ? tr("Would you like to download the update now?")
                                               : tr("Would you like to open the update's web page now?");
    if (entry.mandatoryUpdate)
        question = tr("The maker marks this update as required.") + QLatin1Char('\n') + question;
    setInformativeText(question);
    // The informative text's label does not follow setTextFormat.
    for (QLabel *label : findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    if (!entry.changelog.isEmpty())
        setDetailedText(entry.changelog);
    setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    setDefaultButton(QMessageBox::Yes);
}
