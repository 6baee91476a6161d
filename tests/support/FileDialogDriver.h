#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <utility>

namespace VanticTest {

// Answers the file dialogs that come up modally (CFileDialog runs one inside its frame):
// while the driver lives, each dialog goes to the handler once, if there is one then.
class CFileDialogDriver
{
public:
    using Handler = std::function<void(QFileDialog*)>;

    explicit CFileDialogDriver(Handler handler = Handler())
        : m_handler(std::move(handler))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(10);
    }

    void SetHandler(Handler handler) { m_handler = std::move(handler); }

private:
    void Poll()
    {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!m_handler || pModal == nullptr)
            return;
        auto* pDialog = pModal->findChild<QFileDialog*>();
        if (pDialog == nullptr || pDialog->property(kAnswered).toBool())
            return;
        pDialog->setProperty(kAnswered, true);
        // A shown dialog whose file name field has the focus ignores selectFile (it keeps
        // what is being typed there); the field takes the focus when the window is
        // activated, which comes late on a loaded machine.
        QWidget* pFocus = QApplication::focusWidget();
        if (pFocus != nullptr && pDialog->isAncestorOf(pFocus))
            pFocus->clearFocus();
        // The handler may end the dialog, and with it this timer's nested event loop.
        const Handler handler = m_handler;
        handler(pDialog);
    }

    static constexpr const char* kAnswered = "vanticTestAnswered";
    Handler m_handler;
    QTimer m_timer;
};

} // namespace VanticTest
