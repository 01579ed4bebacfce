#include "app/core.h"
#include "app/logging.h"
#include "app/proxystyle.h"
#include "app/singleinstanceapp.h"
#include "app/startpaths.h"
#include "app/translations.h"
#include "core/actioncatalog.h"
#include "core/actionmanager.h"
#include "core/kvenv.h"
#include "core/scancodekeymap.h"
#include "core/settings.h"
#include "model/documents/image.h"
#include "model/documents/pdfcheck.h"
#include "model/media/mediafileinfo.h"
#include "model/loading/scalerrequest.h"
#include "model/thumbnails/stockpixmaps.h"
#include "model/thumbnails/thumbnail.h"
#include "platform/filesync.h"
#include "platform/memoryreturn.h"
#include "viewing/compare/imageviewerwidget.h"
#include "widgets/messageboxtitlefit.h"

#include <QDir>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace {

// The settings files are written when the store is destroyed, after everything else is gone.
void deleteSettingsAtExit()
{
    Settings::destroyInstance();
}

// The still picture the program was started with; empty for anything else.
QString firstPicture(const OpenTarget &target)
{
    if (target.kind != OpenTarget::File
        || MediaFileInfo(target.path, MediaKinds::fromSettings()).type() != DocumentKind::StillImage)
        return {};
    return target.path;
}

} // namespace

int main(int argc, char *argv[])
{
    MemoryReturn::configure();
    // A file written past the size limit set on the program (ulimit -f) is a failed write that
    // says why, never the end of the program with half a file left.
    ignoreFileSizeSignal();
    // The version is part of the instance key, which the application object makes at once.
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMENO_VERSION));
    SingleInstanceApp app(argc, argv, true, PerUser | NotifyOnSecondary, 1000);

    // The path in the bytes the shell passed (the application object has taken its own options
    // out of argv): a name need not be UTF-8, and the primary must open exactly that file.
    const QByteArray startBytes = startMessage(startArgument(argc, argv), workingFolderBytes());
    if (app.isSecondaryProcess()) {
        // The primary runs in another working folder: it gets the path made absolute here.
        const QByteArray &message = startBytes;
        // The primary acknowledges the path on receipt and opens it afterwards: a start that
        // handed it over exits. A path it did not take (it was too busy to answer, or quitting)
        // is shown by this start rather than dropped.
        if (message.isEmpty() || app.sendToPrimary(message, 1000))
            return 0;
        qCWarning(lcApp) << "The running instance did not take" << visibleName(message)
                         << "; shown here";
    }

    QApplication::setStyle(new ProxyStyle);
    // Every message box wide enough for its title in the window manager's title bar.
    app.installEventFilter(new MessageBoxTitleFit(&app));
    QCoreApplication::setApplicationName(productName());
    KVEnv::instance();
    // Numbers are written and read with a point whatever the user's locale (libmpv needs it too).
    std::setlocale(LC_NUMERIC, "C");
    ScalerRequest::registerMetaType();
    qRegisterMetaType<std::shared_ptr<Image>>("std::shared_ptr<Image>");
    qRegisterMetaType<std::shared_ptr<Thumbnail>>("std::shared_ptr<Thumbnail>");
    // Registered here rather than by a static initialiser, which the linker may drop.
    const int movieProxyType = ImageViewerWidget::registerMetaType();
    qCDebug(lcApp) << "Animation sources are meta type" << QMetaType::fromName("QMovieProxy*").id()
                   << movieProxyType;

    ScanCodeKeyMap::instance();
    ActionCatalog::instance();
    Settings::instance();
    ActionManager::init();
    StockPixmaps::instance();
    std::atexit(deleteSettingsAtExit);
    loadTranslations();

    int result = 0;
    {
        // A start path that is refused is left to the window, which says why.
        const QString path = startBytes.isEmpty() ? QString() : startPath(startBytes).path;
        const OpenTarget target = resolveOpenTarget(path, QDir::currentPath());
        Core core(nullptr, firstPicture(target));
        QObject::connect(&app, &SingleInstanceApp::receivedMessage, &core, &Core::receivedMessage);

        // The first folder and document are loaded before the window is shown.
        if (!startBytes.isEmpty()) {
            core.raiseWindow();
            core.openStartMessage(startBytes);
        } else if (Settings::instance()->defaultViewMode() == 1) {
            core.loadPath(startFolder());
        }

        QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
        QObject::connect(&app, &SingleInstanceApp::instanceStarted, &core, &Core::raiseWindow);
        core.showMainWindow();
        result = QApplication::exec();
        // The loops have ended: no PDF check's verdict is wanted any more, and a running one
        // must not hold the pools (and the quit) until its time limit.
        PdfCheck::shutDown();
    }
    return result;
}
