#pragma once

#include <QToolButton>
#include <QVariant>

// A tool button that carries a value for its owner.
class CUserToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CUserToolButton(QWidget* parent = nullptr) : QToolButton(parent) {}

    void SetUserData(const QVariant& data) { m_userData = data; }
    QVariant GetUserData() const { return m_userData; }

private:
    QVariant m_userData;
};
