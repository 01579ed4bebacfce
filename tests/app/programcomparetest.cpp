#include "core/kvenv.h"
#include "common/fixtures.h"
#include "common/programrun.h"
#include "common/testregistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Asks a window to close the way a window manager does (WM_DELETE_WINDOW); the X server of the
// test runs none.
bool askToClose(quint32 window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // A checked request waits for the server's answer: a connection closed right after a plain
    // send can lose the request when the server sees the close first (seen on a loaded machine).
    xcb_generic_error_t *error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char *>(&message)));
    const bool sent = error == nullptr && message.type != xcb_atom_t(XCB_ATOM_NONE);
    std::free(error);
    xcb_disconnect(connection);
    return sent;
}

bool close(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) < 24 && std::abs(qGreen(a) - b.green()) < 24
           && std::abs(qBlue(a) - b.blue()) < 24;
}

} // namespace

// The whole program under a real X server: two pictures selected in the folder page with the
// keyboard, compared with the page's Compare button, the compare window shows both; closing it
// leaves the main window running.
class ProgramCompareTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString runTool(const QString &program, const QStringList &arguments, QByteArray *raw = nullptr)
    {
        QProcess tool;
        tool.start(program, arguments);
        if (!tool.waitForFinished(30000))
            return QString();
        const QByteArray output = tool.readAllStandardOutput();
        if (raw)
            *raw = output;
        return QString::fromUtf8(output).trimmed();
    }

    QString xdotool(const QStringList &arguments)
    {
        return runTool(QStringLiteral("xdotool"), arguments);
    }

    // The window's picture as the X server has it.
    QImage grab(const QString &window)
    {
        QByteArray png;
        runTool(QStringLiteral("import"), {"-window", window, "png:-"}, &png);
        return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    }

    static bool waitUntil(const std::function<bool()> &check)
    {
        return ProgramRun::waitUntil(check, 60000, 100);
    }

    // The Compare button: the last icon of the folder page's top bar, left of the empty stretch
    // before the zoom slider. Its place follows the length of the path shown beside it, so it is
    // looked for: the first column of an icon found going left from the middle of the bar. The
    // button is drawn faded while it is disabled (fewer than two pictures selected); then no
    // point is given, as the next bright icon to the left is another button (Reload).
    static QPoint compareButton(const QImage &page)
    {
        const int top = 30;
        const int bottom = 52;
        for (int x = page.width() * 3 / 4; x > page.width() / 3; --x) {
            int brightest = 0;
            for (int y = top; y < bottom; ++y)
                brightest = std::max(brightest, qGray(page.pixel(x, y)));
            if (brightest > 80)
                return brightest > 120 ? QPoint(x - 7, 41) : QPoint();
        }
        return QPoint();
    }

    // Whether the cell around the thumbnail of the colour is highlighted as selected: the frame
    // left of the picture differs from the grid's empty part.
    static bool cellSelected(const QImage &page, QColor colour)
    {
        const QRgb empty = page.pixel(page.width() - 30, page.height() - 30);
        for (int y = 60; y < std::min(page.height(), 300); ++y)
            for (int x = page.width() / 3; x < page.width(); ++x) {
                if (!close(page.pixel(x, y), colour))
                    continue;
                // From the picture's left edge, the frame lies a few pixels further left.
                const int middle = std::min(page.height() - 1, y + 30);
                int left = x;
                while (left > 0 && close(page.pixel(left - 1, middle), colour))
                    --left;
                const QRgb frame = page.pixel(std::max(0, left - 4), middle);
                return std::abs(qGray(frame) - qGray(empty)) > 8
                       || std::abs(qBlue(frame) - qBlue(empty)) > 16;
            }
        return false;
    }

private slots:
    void compareTwoPictures()
    {
        REQUIRE_TOOL(QStringLiteral("xdotool"));
        REQUIRE_TOOL(QStringLiteral("import"));
        QVERIFY(m_root.isValid());
        const QString program = QCoreApplication::applicationDirPath()
                                + QStringLiteral("/korvanelumeno");
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

        const QString pictures = m_root.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        const QColor red(200, 40, 30);
        const QColor blue(30, 60, 210);
        QVERIFY(Fixtures::solidImage(600, 400, red).save(pictures + QStringLiteral("/a-red.png")));
        QVERIFY(Fixtures::solidImage(600, 400, blue).save(pictures + QStringLiteral("/b-blue.png")));

        // A private home: nothing of the user's is read or written, and no other instance found.
        QProcessEnvironment env = ProgramRun::privateEnvironment(m_root.path());
        QVERIFY(!env.isEmpty());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lumeno.app.debug=true"));

        ProgramRun::RunningProgram started;
        QVERIFY(started.start(program, {pictures}, env, m_root.filePath("work"), 10000));
        QProcess &run = started.process();

        // The folder page: its title is the program's name.
        QString window;
        QVERIFY(waitUntil([&] {
            window = xdotool({"search", "--onlyvisible", "--name", QRegularExpression::escape(productName())})
                         .section(QLatin1Char('\n'), 0, 0);
            return !window.isEmpty();
        }));
        // Both thumbnails drawn before anything is chosen.
        QImage page;
        QVERIFY(waitUntil([&] {
            page = grab(window);
            bool sawRed = false;
            bool sawBlue = false;
            for (int y = 60; y < std::min(page.height(), 300); y += 3)
                for (int x = page.width() / 3; x < page.width(); x += 3) {
                    sawRed = sawRed || close(page.pixel(x, y), red);
                    sawBlue = sawBlue || close(page.pixel(x, y), blue);
                }
            return sawRed && sawBlue;
        }));

        // The grid takes the keyboard from a click into its empty part; Ctrl+A selects both.
        xdotool({"mousemove", "--window", window, QString::number(page.width() - 60),
                 QString::number(page.height() - 60), "click", "1"});
        xdotool({"key", "ctrl+a"});
        // Clicked only once the selection shows in the grid and the button has come on with it:
        // a click on the still disabled button is ignored, and a look for it then finds Reload.
        QPoint button;
        QVERIFY2(waitUntil([&] {
                     page = grab(window);
                     if (page.isNull() || !cellSelected(page, red) || !cellSelected(page, blue))
                         return false;
                     button = compareButton(page);
                     return !button.isNull();
                 }),
                 "both pictures not shown selected with the Compare button enabled");
        xdotool({"mousemove", "--window", window, QString::number(button.x()),
                 QString::number(button.y()), "click", "1"});

        QString compare;
        QVERIFY2(waitUntil([&] {
                     compare = xdotool({"search", "--onlyvisible", "--name", "\\.png < --- > "})
                                   .section(QLatin1Char('\n'), 0, 0);
                     return !compare.isEmpty();
                 }),
                 "no compare window");
        // The selection's order decides the sides; each pane shows its own picture.
        const QString title = xdotool({"getwindowname", compare});
        QVERIFY2(title == QLatin1String("a-red.png < --- > b-blue.png")
                     || title == QLatin1String("b-blue.png < --- > a-red.png"),
                 qPrintable(title));
        const bool redFirst = title.startsWith(QLatin1String("a-red"));
        const QColor left = redFirst ? red : blue;
        const QColor right = redFirst ? blue : red;
        QImage shown;
        QVERIFY(waitUntil([&] {
            shown = grab(compare);
            if (shown.isNull())
                return false;
            const int y = shown.height() / 2 - 20;
            return close(shown.pixel(shown.width() / 4, y), left)
                   && close(shown.pixel(shown.width() * 3 / 4, y), right);
        }));
        if (qEnvironmentVariableIsSet("LUMENO_COMPARE_SHOTS"))
            shown.save(qEnvironmentVariable("LUMENO_COMPARE_SHOTS") + QStringLiteral("/fit.png"));

        // One click, one window.
        const QStringList comparisons = xdotool({"search", "--onlyvisible", "--name", "\\.png < --- > "})
                                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(comparisons, QStringList{compare});

        // Closed, the compare window goes and the main window stays with the program running.
        // The request is repeated every few seconds while the window stays.
        QDeadlineTimer resend;
        const bool closed = waitUntil([&] {
            if (xdotool({"search", "--onlyvisible", "--name", "\\.png < --- > "}).isEmpty())
                return true;
            if (resend.hasExpired()) {
                if (!askToClose(compare.toUInt()))
                    return false;
                resend.setRemainingTime(3000);
            }
            return false;
        });
        if (!closed) {
            if (qEnvironmentVariableIsSet("LUMENO_COMPARE_SHOTS"))
                runTool(QStringLiteral("import"),
                        {"-window", "root",
                         qEnvironmentVariable("LUMENO_COMPARE_SHOTS") + QStringLiteral("/stuck.png")});
            const QString tree = runTool(QStringLiteral("xwininfo"), {"-root", "-tree"});
            run.kill();
            run.waitForFinished(10000);
            QFAIL(qPrintable(QStringLiteral("the compare window stayed.\nWindows:\n%1\nProgram:\n%2")
                                 .arg(tree, QString::fromUtf8(run.readAllStandardError().right(6000)))));
        }
        QTest::qWait(500);
        QCOMPARE(run.state(), QProcess::Running);
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", QRegularExpression::escape(productName())})
                     .section(QLatin1Char('\n'), 0, 0),
                 window);

        // The animation-source type was registered at start-up in the program itself.
        xdotool({"mousemove", "--window", window, "200", "200"});
        xdotool({"key", "ctrl+q"});
        QVERIFY(run.waitForFinished(60000));
        const QByteArray errors = run.readAllStandardError();
        const QRegularExpressionMatch registered
            = QRegularExpression(QStringLiteral("Animation sources are meta type (\\d+) (\\d+)"))
                  .match(QString::fromUtf8(errors));
        QVERIFY2(registered.hasMatch(), errors.constData());
        QVERIFY(registered.captured(1).toInt() > 0);
        QCOMPARE(registered.captured(1), registered.captured(2));
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"),
                 errors.constData());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    }
};

LUMENO_TEST_XVFB(ProgramCompareTest)
#include "programcomparetest.moc"
