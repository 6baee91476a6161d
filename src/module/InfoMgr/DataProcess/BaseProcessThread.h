#pragma once

#include <QString>
#include <QThread>

namespace Vantic {

// One long database job off the GUI thread; the starter reads the result
// after SignalStopThread.
class CBaseProcessThread : public QThread
{
    Q_OBJECT

public:
    explicit CBaseProcessThread(QObject* pParent = nullptr);
    ~CBaseProcessThread() override;

    bool GetResult() const;
    QString GetErrorText() const;

signals:
    void SignalStopThread();

protected:
    void run() override;
    virtual bool Process() = 0;
    void SetFailed(const QString& text);
    void SetSucceeded();

private:
    bool m_bResult = false;
    QString m_strErrorText;
};

} // namespace Vantic
