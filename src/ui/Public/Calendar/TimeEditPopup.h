#pragma once

#include <QFrame>

class QTableWidget;
class QTableWidgetItem;

// A small table of hours (section 16) or of minutes in steps of 5 (section 8).
class CTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    CTimeEditPopup(int section, QWidget* parent = nullptr);

    QTableWidget* Table() const { return m_pTable; }

signals:
    void SignalTimeChanged(int value);

public slots:
    void OnItemPressed(QTableWidgetItem* item);

private:
    QTableWidget* m_pTable = nullptr;
};
