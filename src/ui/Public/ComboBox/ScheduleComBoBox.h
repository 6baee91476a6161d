#pragma once

#include <QComboBox>

// A field standing for a weekly schedule: its popup request opens the editor.
class CScheduleComBoBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CScheduleComBoBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    void showPopup() override { emit ShowDialog(); }

signals:
    void ShowDialog();
};
