#include "widgets/aboutbox.h"

#include "core/kvenv.h"
#include "ui_aboutbox.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPushButton>

namespace {

QString link(const QString &address)
{
    // The single %1 serves as both the href and the visible text.
    return QStringLiteral("<a style=\"color: #3399FF;\" href=\"%1\">%1</a>").arg(address);
}

} // namespace

AboutBox::AboutBox(const QMap<int, QString> &fields, bool frameless, QWidget *parent,
                   const QMap<int, QString> *captions)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AboutBox>())
{
    m_ui->setupUi(this);
    // The box deletes itself when closed, so the pointer the show helpers return is invalid after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    if (frameless)
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // A missing ProductName gives an empty title, since QMap::value returns a default QString.
    setWindowTitle(fields.value(ProductName));
    m_ui->textLabel->setText(bodyText(fields, captions));
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QPixmap icon;
    // An empty path skips loading, and a failed load hides the icon label instead of showing an
    // empty pixmap.
    if (!fields.value(Icon).isEmpty() && icon.load(fields.value(Icon))) {
        // At its pixel size on ordinary screens, at half of it from a ratio of 2 upwards.
        icon.setDevicePixelRatio(qMin(2.0, devicePixelRatioF()));
        m_ui->iconLabel->setPixmap(icon);
    } else {
        m_ui->iconLabel->hide();
    }
    // The window frame's own close button closes a framed box.
    if (!frameless)
        closeButton()->hide();
}

AboutBox::~AboutBox() = default;

QString AboutBox::bodyText(const QMap<int, QString> &fields, const QMap<int, QString> *captions)
{
    const QString name = fields.value(ProductName);
    // A missing or empty name falls back to the translated heading "About".
    QString text = QStringLiteral("<h3>%1</h3>").arg(name.isEmpty() ? tr("About") : name);
    // The version is appended without escaping, so any markup in it is rendered.
    text += fields.value(Version);
    text += QStringLiteral("<br>");
    // When a caption map is given, a key missing from it gives an empty heading rather than the
    // default one.
    const QString homeCaption = captions ? captions->value(HomePage) : tr("HomePage");
    const QString supportCaption = captions ? captions->value(Support) : tr("Support");
    // Each link paragraph appears only for a non-empty field, and its value goes in as HTML so
    // that link() anchors render.
    if (!fields.value(HomePage).isEmpty())
        text += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(homeCaption, fields.value(HomePage));
    if (!fields.value(Support).isEmpty())
        text += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(supportCaption, fields.value(Support));
    text += QStringLiteral("<br>");
    if (!fields.value(Copyright).isEmpty())
        text += QStringLiteral("<p>%1</p>").arg(fields.value(Copyright));
    return text;
}

QString AboutBox::text() const
{
    return m_ui->textLabel->text();
}

QLabel *AboutBox::iconLabel() const
{
    return m_ui->iconLabel;
}

QAbstractButton *AboutBox::closeButton() const
{
    return m_ui->buttonBox->button(QDialogButtonBox::Close);
}

AboutBox *showAboutBox(QWidget *parent, const QMap<int, QString> &fields, bool frameless)
{
    auto *box = new AboutBox(fields, frameless, parent);
    box->show();
    return box;
}

AboutBox *showAboutBoxWithLabels(QWidget *parent, const QMap<int, QString> &fields,
                                 const QMap<int, QString> &captions)
{
    // Always framed, so the constructor hides its Close button.
    auto *box = new AboutBox(fields, false, parent, &captions);
    box->show();
    return box;
}

QMap<int, QString> standardAboutFields()
{
    return {
        {AboutBox::ProductName, productName()},
        {AboutBox::Version,
         AboutBox::tr("Version: %1").arg(QCoreApplication::applicationVersion())},
        {AboutBox::HomePage, link(makerSiteAddress())},
        {AboutBox::Support, link(makerSiteAddress() + QStringLiteral("/support"))},
        {AboutBox::Copyright, copyrightText()},
        {AboutBox::Icon, QStringLiteral(":/res/icons/common/app/app192.png")},
    };
}
