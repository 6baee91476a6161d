#pragma once

#include <QWidget>

class QLabel;

// A plain widget holding one label whose text and alignment the owner sets.
class CSpeedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit CSpeedLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetText(const QString& text);
    void SetAlignment(Qt::Alignment alignment);

private:
    QLabel* m_pLabel = nullptr;
};
