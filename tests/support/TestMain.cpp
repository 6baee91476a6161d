// Every suite runs inside a QApplication on the offscreen platform, so widget
// tests and queued signals work alike.
#include "module/Public/ModuleContext.h"
#include "support/TestContexts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every test runs in a module and UI context of its own, built before its fixture and
// dropped after it, unless its suite keeps one for all its tests; a test that builds its
// own (support/TestContexts.h) nests one inside.
// Whatever a test builds in the process-wide context instead would be shared with the
// next test: such a test fails the run.
class CProcessContextWatch : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_before = Vantic::CModuleContext::ProcessObjectCount();
        // A suite that keeps a context of its own for all its tests keeps it current.
        if (Vantic::CModuleContext::Current().IsProcessContext())
            m_pContexts = std::make_unique<VanticTest::CTestContexts>();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        m_pContexts.reset();
        const size_t after = Vantic::CModuleContext::ProcessObjectCount();
        if (after > m_before) {
            m_offenders.push_back(std::string(info.test_suite_name()) + "." + info.name() + " ("
                                  + std::to_string(after - m_before) + ")");
        }
    }
    const std::vector<std::string>& Offenders() const { return m_offenders; }

private:
    size_t m_before = 0;
    std::unique_ptr<VanticTest::CTestContexts> m_pContexts;
    std::vector<std::string> m_offenders;
};

// A dialog the client shows is a window of its own, listed by the window system under its
// title: one shown with the form's "Dialog" or with no title fails the test that shows it.
class CDialogTitleWatch : public QObject
{
public:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Show)
            return false;
        const auto* pDialog = qobject_cast<const QDialog*>(pWatched);
        if (pDialog == nullptr || !pDialog->isWindow())
            return false;
        const QString title = pDialog->windowTitle().trimmed();
        if (title.isEmpty() || title == QLatin1String("Dialog")) {
            ADD_FAILURE() << pDialog->metaObject()->className() << " \""
                          << pDialog->objectName().toStdString() << "\" is shown titled \""
                          << title.toStdString() << "\"";
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CDialogTitleWatch titleWatch;
    app.installEventFilter(&titleWatch);
    ::testing::InitGoogleTest(&argc, argv);
    auto* pWatch = new CProcessContextWatch; // the listener list owns it
    ::testing::UnitTest::GetInstance()->listeners().Append(pWatch);
    const int result = RUN_ALL_TESTS();
    for (const std::string& offender : pWatch->Offenders())
        std::fprintf(stderr, "Built objects in the process-wide context: %s\n", offender.c_str());
    return result != 0 ? result : (pWatch->Offenders().empty() ? 0 : 1);
}
