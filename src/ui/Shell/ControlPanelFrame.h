#pragma once

#include "ui/Shell/BaseFrame.h"

class CListWidget;
class QLabel;
class QListWidgetItem;

// The home page: the operation and management pages as large icons, with a
// description of the page under the cursor; a click opens the page.
class CControlPanelFrame : public CBaseFrame
{
    Q_OBJECT
public:
    // The context outlives the page.
    CControlPanelFrame(CUiContext& context, QWidget* parent);

    int GetPageType() const override;

    CListWidget* GetOperationList() const { return m_pOperationList; }
    CListWidget* GetManagementList() const { return m_pManagementList; }
    CListWidget* GetConfigList() const { return m_pConfigList; }
    QLabel* GetTipLabel() const { return m_pTipLabel; }

    // The two description lines of a page type; empty for unlisted types.
    static QStringList DescriptionOf(int pageType);
    // The tip label's rich text for those lines.
    static QString DescriptionHtml(const QStringList& lines);

public slots:
    void ItemClicked(QListWidgetItem* pItem);
    void OnLeveWidget();
    void OnItemEntered(QListWidgetItem* pItem);

private:
    void SetUpForm();
    void FillLists();

    CListWidget* m_pOperationList = nullptr;
    CListWidget* m_pManagementList = nullptr;
    CListWidget* m_pConfigList = nullptr;
    QLabel* m_pTipLabel = nullptr;
    QListWidgetItem* m_pHoveredItem = nullptr;
};
