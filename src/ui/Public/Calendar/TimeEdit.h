#pragma once

#include <QTimeEdit>

// The time field of the date-time popup; reports clicks into its text.
class CTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit CTimeEdit(QWidget* parent = nullptr);
    CTimeEdit(QTime time, QWidget* parent = nullptr);

signals:
    void SignalClicked();

public slots:
    void OnChangeTime(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
