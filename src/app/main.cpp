#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane Lumeno"));
    QApplication::setApplicationVersion(QStringLiteral(LUMENO_VERSION));
    // The main window and the controller are not wired yet: say so instead of pretending.
    QTextStream(stderr) << "Korvane Lumeno " << LUMENO_VERSION
                        << ": the viewer window is not wired yet; only the foundation is built.\n";
    return 0;
}
