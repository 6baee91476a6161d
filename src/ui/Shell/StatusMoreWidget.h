#pragma once

#include <QFrame>

class CUiContext;
class QLabel;

// The pop-up of the status bar: who is logged in, as what, since when.
class StatusMoreWidget : public QFrame
{
    Q_OBJECT
public:
    // The context outlives the widget.
    StatusMoreWidget(CUiContext& context, QWidget* parent);

    void UpdateUserInfo();
    QString UserText() const;
    QString UserTypeText() const;
    QString LoginTimeText() const;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CUiContext& m_context; // not owned
    QLabel* m_pUserValue = nullptr;
    QLabel* m_pTypeValue = nullptr;
    QLabel* m_pTimeValue = nullptr;
};
