#include "ui/VanticApplication/StartupMessage.h"

#include "ui/Public/MessageBox.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

enum class BoxKind
{
    Message,
    Question,
};

int ShowBox(const QString& caption, const QString& text, BoxKind kind)
{
    std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return 0;
    bool ok = false;
    const int timeoutMs = qEnvironmentVariableIntValue("VANTIC_MESSAGE_TIMEOUT_MS", &ok);
    if (ok && timeoutMs >= 0) {
        QTimer::singleShot(timeoutMs, qApp, [] {
            if (QWidget* pModal = QApplication::activeModalWidget())
                pModal->close();
        });
    }
    return kind == BoxKind::Question ? ShowQuestionBox(caption, text)
                                     : ShowMessageBox(caption, text);
}

} // namespace

int ShowStartupMessage(const QString& caption, const QString& text)
{
    return ShowBox(caption, text, BoxKind::Message);
}

int ShowStartupQuestion(const QString& caption, const QString& text)
{
    return ShowBox(caption, text, BoxKind::Question);
}
