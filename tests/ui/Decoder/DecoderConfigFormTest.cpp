// The decoder configuration form: pages, names and the first page shown.
#include "ui/Decoder/DecoderConfig.h"
#include "ui/Decoder/DecoderConfigForm.h"

#include "ui/Public/Table/TableView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStackedWidget>
#include <QWidget>

namespace {

// The pages the dialog builds when they are first shown, built now.
void SetupEveryPage(const CDecoderConfigForm& form)
{
    // Widgets on a page can be found by name only after its SetupPage call. The loop index doubles
    // as the page value, so the values must run from 0 without gaps.
    for (int page = 0; page < CDecoderConfigLogic::DECODER_PAGE_COUNT; ++page)
        CDecoderConfig::SetupPage(form.Form(), CDecoderConfigLogic::Page(page));
}

} // namespace

// A list row number also serves as the stack index, so both must hold the pages in the same order.
TEST(DecoderConfigForm, ListRowsAndStackPagesAreTheSamePages)
{
    QWidget root;
    const CDecoderConfigForm form(&root);
    SetupEveryPage(form);
    // The root had no name, so the form gave it this one.
    EXPECT_EQ(root.objectName(), "DecodeWndConfig");
    auto* pList = root.findChild<QListWidget*>("m_pListWidget");
    auto* pStack = root.findChild<QStackedWidget*>("m_pStackedWidget");
    ASSERT_NE(pList, nullptr);
    ASSERT_NE(pStack, nullptr);
    struct Page {
        const char* text;
        const char* widget;
        const char* info;
    };
    // Position in this table is the page index, not the number in the widget name: Network is
    // page_3 but sits at row 2, because the names skip 2, 6 and 8.
    const Page pages[] = {
        {"Status", "page_0", "m_pStatusInfoLabel"},
        {"General", "page_1", "m_pGeneralInfoLabel"},
        {"Network", "page_3", "m_pNetworkInfoLabel"},
        {"Alarm", "page_4", "m_pAlarmInfoLabel"},
        {"User", "page_5", "m_pUserInfoLabel"},
        {"Exception", "page_7", "m_pExceptionInfoLabel"},
        {"Log", "page_9", "m_pLogInfoLabel"},
        {"Other", "page_10", "m_pOtherInfoLabel"},
    };
    // Fatal checks, because item(i) and widget(i) return null past the end and the loop
    // dereferences both.
    ASSERT_EQ(pList->count(), 8);
    ASSERT_EQ(pStack->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pList->item(i)->text(), pages[i].text);
        EXPECT_FALSE(pList->item(i)->icon().isNull()) << pages[i].text;
        EXPECT_EQ(pStack->widget(i)->objectName(), pages[i].widget);
        // Each page carries its own help label.
        EXPECT_NE(pStack->widget(i)->findChild<QWidget*>(pages[i].info), nullptr)
            << pages[i].info;
    }
    EXPECT_EQ(pList->currentRow(), 0);
    EXPECT_EQ(pStack->currentIndex(), 0);
    // The form connects nothing: the dialog switches pages itself.
    pList->setCurrentRow(3);
    EXPECT_EQ(pStack->currentIndex(), 0);
}

TEST(DecoderConfigForm, StartsEmptyAndKeepsAGivenRootName)
{
    QWidget root;
    // Set before the form is constructed, so that the form meets a root that already has a name.
    root.setObjectName("ContentFrame");
    const CDecoderConfigForm form(&root);
    SetupEveryPage(form);
    EXPECT_EQ(root.objectName(), "ContentFrame");
    EXPECT_TRUE(root.findChild<QLineEdit*>("m_plineEdit_SerialNumber")->isReadOnly());
    auto* pProgress = root.findChild<QProgressBar*>("m_pprogressBar_Update");
    // A new QProgressBar holds -1 until a value is set, so 0 shows that the setup set it.
    EXPECT_EQ(pProgress->value(), 0);
    EXPECT_FALSE(pProgress->isTextVisible());
    // findChild matches the type as well as the name, so a plain tree view under one of these
    // names would give null.
    for (const char* table : {"m_pUserTreeView", "m_pAnalogTreeView", "m_pLogTreeView"})
        EXPECT_NE(root.findChild<CTableView*>(table), nullptr) << table;
    // Same source text, separate objects.
    for (const char* label : {"label_127", "label_128"})
        EXPECT_EQ(root.findChild<QLabel*>(label)->text(), "IP Adress:");
}
