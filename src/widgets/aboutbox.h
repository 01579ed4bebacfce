#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include <memory>

namespace Ui {
class AboutBox;
}
class QAbstractButton;
class QLabel;

// The About box: the product's name, version, web links and copyright line beside the
// application icon. Built from numbered fields: 0 product name (heading and window title),
// 1 version line, 2 home-page link, 3 support link (HTML), 4 copyright line, 5 icon path.
// Missing fields are left out. The box deletes itself when it is closed.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    enum Field { ProductName = 0, Version = 1, HomePage = 2, Support = 3, Copyright = 4, Icon = 5 };

    // captions: the headings of the home-page and support paragraphs (keys 2 and 3); without
    // them "HomePage" and "Support". A framed box closes through its window frame and hides its
    // Close button; a frameless one keeps it.
    AboutBox(const QMap<int, QString> &fields, bool frameless, QWidget *parent,
             const QMap<int, QString> *captions = nullptr);
    ~AboutBox() override;

    // The rich-text body for the fields.
    static QString bodyText(const QMap<int, QString> &fields,
                            const QMap<int, QString> *captions = nullptr);

    QString text() const;
    QLabel *iconLabel() const;
    QAbstractButton *closeButton() const;

private:
    std::unique_ptr<Ui::AboutBox> m_ui;
};

// Shows a new About box as a child of parent and returns at once.
AboutBox *showAboutBox(QWidget *parent, const QMap<int, QString> &fields, bool frameless);
// The same with the paragraph captions from captions; always a framed box without Close button.
AboutBox *showAboutBoxWithLabels(QWidget *parent, const QMap<int, QString> &fields,
                                 const QMap<int, QString> &captions);

// The fields the About command shows: product, version, the maker's site and support page,
// copyright line and application icon.
QMap<int, QString> standardAboutFields();
