#pragma once

#include <QPointer>
#include <QRadioButton>

// A radio button whose text can be edited in place by a double click.
class CRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit CRadioButton(QWidget* parent = nullptr);
    CRadioButton(const QString& text, QWidget* parent = nullptr);

    void SetEditable(bool editable) { m_editable = editable; }
    void SetGuardedObject(QObject* object);
    QObject* GetGuardedObject() const { return m_pGuarded.data(); }

signals:
    void SignalTextChanged(const QString& text);

public slots:
    void OnSetText(const QString& text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_editable = false;
    QPointer<QObject> m_pGuarded;
};
