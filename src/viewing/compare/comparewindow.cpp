/*
 * Builds the compare window's form by hand and fills it with two images. The constructor lays out
 * the form and puts a BAImageViewerWidget into the layout named compareLayout. It applies the zoom
 * step from Settings now and again on every settings change. showImages turns both images into
 * pixmaps, sets the title and buttons, gives the pixmaps to the viewer and ticks the sync box when
 * the sizes match. The box's handler then asks the viewer to synchronise; if the sizes differ, it
 * explains why and unticks the box again.
 */
#include "viewing/compare/comparewindow.h"

#include "core/settings.h"
#include "viewing/compare/baimageviewerwidget.h"
#include "widgets/iconbutton.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

CompareWindow::CompareWindow(QWidget *parent)
    : FloatingWidgetContainer(parent)
{
    buildForm();
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose, true);
    // The unique_ptr owns the viewer; the layout below makes the window its parent, and the
    // destructor deletes it before Qt cleans up the children.
    m_viewer = std::make_unique<BAImageViewerWidget>();
    // buildForm must have run first, because the layout is found by the object name it set.
    findChild<QVBoxLayout *>(QStringLiteral("compareLayout"))->addWidget(m_viewer.get());
    // The first picture is always the left one, whatever the language's direction.
    setLayoutDirection(Qt::LeftToRight);
    // Settings::instance() must exist at this point; the connection lasts as long as the window.
    connect(Settings::instance(), &Settings::settingsChanged, this, &CompareWindow::readSettings);
    readSettings();
}

CompareWindow::~CompareWindow()
{
    m_viewer->closeImage();
    m_viewer.reset();
}

void CompareWindow::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CompareWindow"));
    resize(800, 480);
    setMinimumSize(640, 400);
    // The dark background is the window's own: a sheet without a selector would pass it on to
    // every widget inside, the questions asked over the window included, which then show their
    // dark text on it as a black box.
    setStyleSheet(QStringLiteral("CompareWindow { background-color: #222222; }"));

    // The outer row holds a single column: the compare area, a one-pixel black line, then a bar
    // with the sync box, a spacer that pushes the two buttons to the right, and the buttons.
    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(1, 0, 1, 0);
    auto *verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    horizontalLayout->addLayout(verticalLayout);

    auto *compareLayout = new QVBoxLayout();
    compareLayout->setObjectName(QStringLiteral("compareLayout"));
    verticalLayout->addLayout(compareLayout);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line_2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral(
        "QFrame\n{\n\tborder:none;\n\tbackground-color:rgb(0,0,0);\n\tmax-height : 1px;\n}"));
    verticalLayout->addWidget(line);

    auto *bar = new QHBoxLayout();
    bar->setObjectName(QStringLiteral("horizontalLayout_2"));
    bar->setSpacing(12);
    bar->setContentsMargins(12, 6, 12, 6);
    m_syncCheck = new QCheckBox(this);
    m_syncCheck->setObjectName(QStringLiteral("syncCheck"));
    m_syncCheck->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_syncCheck->setText(tr("Synchronous mode"));
    bar->addWidget(m_syncCheck);
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setContentsMargins(12, -1, 12, -1);
    m_fitButton = new IconButton(this);
    m_fitButton->setObjectName(QStringLiteral("fitButton"));
    m_fitButton->setMinimumSize(24, 24);
    m_fitButton->setMaximumSize(24, 24);
    buttons->addWidget(m_fitButton);
    m_actualButton = new IconButton(this);
    m_actualButton->setObjectName(QStringLiteral("actualButton"));
    m_actualButton->setMinimumSize(24, 24);
    m_actualButton->setMaximumSize(24, 24);
    buttons->addWidget(m_actualButton);
    bar->addLayout(buttons);
    verticalLayout->addLayout(bar);

    // Changes to the box are handled by on_syncCheck_stateChanged, which is connected by hand
    // here.
    connect(m_syncCheck, &QCheckBox::stateChanged, this, &CompareWindow::on_syncCheck_stateChanged);
}

void CompareWindow::showImages(const QString &pathA, const QImage &imageA, const QString &pathB,
                               const QImage &imageB)
{
    // For example, paths ending in a.png and b.png give the title "a.png < --- > b.png".
    setWindowTitle(QFileInfo(pathA).fileName() + QStringLiteral(" < --- > ")
                   + QFileInfo(pathB).fileName());
    auto pixmapA = std::make_unique<QPixmap>(QPixmap::fromImage(imageA));
    auto pixmapB = std::make_unique<QPixmap>(QPixmap::fromImage(imageB));

    m_fitButton->setIconPath(QStringLiteral(":res/icons/common/buttons/contextmenu/fit-window18.png"));
    m_fitButton->setToolTip(tr("Fit In"));
    m_fitButton->setAccessibleName(QStringLiteral("ButtonSmall"));
    // The lambdas reach the viewer through this; because the viewer is the context object,
    // deleting it ends the connection.
    connect(m_fitButton, &IconButton::clicked, m_viewer.get(),
            [this] { m_viewer->setFitMode(FitWindow); });
    m_actualButton->setIconPath(
        QStringLiteral(":res/icons/common/buttons/contextmenu/zoom-original18.png"));
    m_actualButton->setToolTip(tr("1:1"));
    m_actualButton->setAccessibleName(QStringLiteral("ButtonSmall"));
    connect(m_actualButton, &IconButton::clicked, m_viewer.get(),
            [this] { m_viewer->setFitMode(FitOriginal); });

    m_viewer->setImages(pixmapA, pixmapB);
    // The left pane is made visible only once the viewer holds both images.
    m_viewer->setLeftPaneVisible(true);
    // With matching sizes, setImages has already turned synchronisation on, and ticking the box
    // calls setSynchronized(true), which then does nothing. With different sizes the box stays
    // unticked, no signal fires and synchronisation stays off.
    m_syncCheck->setChecked(imageA.size() == imageB.size());
}

void CompareWindow::on_syncCheck_stateChanged(int state)
{
    // Unticking always turns synchronisation off.
    if (state != Qt::Checked) {
        m_viewer->setSynchronized(false);
        return;
    }
    if (m_viewer->sameSizeImages()) {
        m_viewer->setSynchronized(true);
        return;
    }
    // Sizes differ, so the message is shown modally, and the box is unticked only after it closes.
    QMessageBox::information(this, QGuiApplication::applicationDisplayName(),
                             tr("Synchronous mode only supports two images of the same size."),
                             QMessageBox::Ok);
    // The untick is delayed by 10 ms rather than made inside the box's own stateChanged. The
    // blocker stops this handler from running again for it.
    QTimer::singleShot(10, this, [this] {
        const QSignalBlocker blocker(m_syncCheck);
        m_syncCheck->setChecked(false);
    });
}

void CompareWindow::readSettings()
{
    // Applied again on every settings change, so both panes zoom with the current step.
    m_viewer->setZoomStep(Settings::instance()->zoomStep());
}
