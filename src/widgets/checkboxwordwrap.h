#pragma once

#include <QCheckBox>

class ClickableLabel;
class QHBoxLayout;

// Check box whose text is a word-wrapping label: long texts break into lines, the box grows with
// them, and clicking the text toggles the box.
class CheckBoxWordWrap : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool wordwrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit CheckBoxWordWrap(QWidget *parent = nullptr);
    explicit CheckBoxWordWrap(const QString &text, QWidget *parent = nullptr);

    bool wordWrap() const;
    void setWordWrap(bool on);
    QString text() const;
    void setText(const QString &text);

    QSize sizeHint() const override;

public slots:
    void labelIsClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void init();

    int m_spacing = 5;
    QHBoxLayout *m_layout = nullptr;
    ClickableLabel *m_label = nullptr;
};
