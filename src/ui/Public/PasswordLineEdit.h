#pragma once

#include <QLineEdit>

// A password field that refuses the copy, cut and paste keys.
class CPasswordLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
