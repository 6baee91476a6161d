// The client's stylesheet as the client loads it: one syntax fault makes Qt drop the whole
// sheet, and every screen then draws in the platform's plain look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QStringList>

namespace {

QStringList g_warnings;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

TEST(AppStyleSheet, TheCompiledInSheetParses)
{
    QFile file(":/qss/Vantic.qss");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    ASSERT_FALSE(sheet.isEmpty());

    const QString before = qApp->styleSheet();
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    qApp->setStyleSheet(sheet);
    // Qt parses the application sheet when it first styles a widget.
    QFrame frame;
    frame.setObjectName("m_pframePlay");
    frame.ensurePolished();
    qInstallMessageHandler(previous);
    qApp->setStyleSheet(before);

    EXPECT_TRUE(g_warnings.filter("parse", Qt::CaseInsensitive).isEmpty())
        << g_warnings.join('\n').toStdString();
}
