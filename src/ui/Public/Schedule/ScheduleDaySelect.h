#pragma once

#include <QFrame>

class CPushButton;
class QButtonGroup;
class QCheckBox;

// The copy popup of the schedule editor: the days to copy the selected day to.
class ScheduleDaySelect : public QFrame
{
    Q_OBJECT
public:
    ScheduleDaySelect(QWidget* parent, bool withHoliday);

    QButtonGroup* ButtonGroup() const { return m_pButtonGroup; }
    QCheckBox* AllBox() const { return m_pAllChkBox; }
    CPushButton* OkButton() const { return m_pOkBtn; }

signals:
    void CheckedDay(int id);

public slots:
    void OnClickOkBtn();
    void OnStateChanged(int state);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QCheckBox* m_pAllChkBox = nullptr;
    CPushButton* m_pOkBtn = nullptr;
    CPushButton* m_pCancelBtn = nullptr;
    QButtonGroup* m_pButtonGroup = nullptr;
};
