#include "window/iqguidedialog.h"

#include "ui_iqguidedialog.h"

IQGuideDialog::IQGuideDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::IQGuideDialog)
{
    m_ui->setupUi(this);
    // A title bar without system menu, minimise, maximise or close button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_ui->showAgainChckButn->setText(tr("IDS_AC_DONTSHOWAGAIN"));
    m_ui->okButn->setText(tr("IDS_AC_CLOSE"));
    // The form connects nothing by name: these are the only links to its buttons.
    connect(m_ui->okButn, &QPushButton::clicked, this, &IQGuideDialog::on_okButn_clicked);
    connect(m_ui->showAgainChckButn, &QCheckBox::stateChanged, this,
            &IQGuideDialog::on_showAgainChckButn_stateChanged);
}

IQGuideDialog::~IQGuideDialog()
{
    delete m_ui;
}

bool IQGuideDialog::dontShowAgain() const
{
    return m_ui->showAgainChckButn->isChecked();
}

void IQGuideDialog::on_okButn_clicked()
{
    accept();
}

void IQGuideDialog::on_showAgainChckButn_stateChanged(int)
{
    // The choice is the opener's to keep (dontShowAgain()); nothing is stored here.
}
