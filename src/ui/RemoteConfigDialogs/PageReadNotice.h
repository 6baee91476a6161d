#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>

class QLabel;
class QPushButton;

// The notice a configuration dialog shows over a page whose read failed: why, and a button
// that reads the page again. It stands over the top of the page stack, as wide as the
// stack; the page beneath takes no input while its read has no answer.
class CPageReadNotice : public QFrame
{
    Q_OBJECT
public:
    // stack: the page stack the notice stands over (its parent).
    CPageReadNotice(QWidget* stack, const QString& readAgainText);

    // Shows text over page, which takes no input meanwhile.
    void ShowOver(QWidget* page, const QString& text);
    // Hides the notice; page (if any) takes input again.
    void Release(QWidget* page);
    QString Text() const;
    QPushButton* ReadAgainButton() const { return m_pReadAgain; }
    // Follows the reads of the stack's pages: failures holds, by page index, why a page's
    // read failed (empty: nothing failed). A failed page takes no input; over the current
    // one the notice stands with its reason, and pSave (when given) is off meanwhile.
    void Follow(const QStringList& failures, QWidget* pSave);

signals:
    void SignalReadAgain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitToStack();

    QPointer<QWidget> m_pStack;         // the parent
    QLabel* m_pText = nullptr;          // child
    QPushButton* m_pReadAgain = nullptr; // child
};
