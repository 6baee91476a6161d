#pragma once

#include <QFrame>
#include <QPointer>

class CBaseDialog;

// A frame shown embedded or inside a base dialog created on demand.
class CMutiroleDialog : public QFrame
{
    Q_OBJECT
public:
    explicit CMutiroleDialog(QWidget* parent = nullptr);
    ~CMutiroleDialog() override;

    void ShowModal(QWidget* parent, const QString& title);
    int ExecModal(QWidget* parent, const QString& title);
    void ShowModeless(QWidget* parent, const QString& title, int width, int height);
    void move(int x, int y);
    int width() const;
    int height() const;
    CBaseDialog* HostDialog() const;

public slots:
    virtual void DialogCloseSlot();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A host built by the derived frame itself (its own bars and size); owned from here on.
    void SetHostDialog(CBaseDialog* pHost);

private:
    void Host(QWidget* parent, const QString& title, const QSize& size);
    void WatchHost();

    // Owned; a host whose parent window went first is gone already.
    QPointer<CBaseDialog> m_pHostDialog;
    bool m_bHostGoing = false;
    QWidget* m_pOwnerWidget = nullptr;
};
