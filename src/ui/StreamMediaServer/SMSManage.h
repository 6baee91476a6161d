// The page that keeps the list of stream-media servers: filter by name, add, change,
// remove and configure (ports and the cameras that stream through a server).
#pragma once

#include "ui/Shell/BaseFrame.h"

#include "module/InfoMgr/SMSMgr/SMS.h"
#include "module/Public/Handle.h"

#include <QItemSelection>
#include <QModelIndex>

#include <memory>

class CUiContext;
class QSortFilterProxyModel;
class SMSModel;
class Ui_CSMSManageClass;

class CSMSManage : public CBaseFrame
{
    Q_OBJECT
public:
    static constexpr int kMaxServers = 16;

    // The context outlives the page.
    explicit CSMSManage(CUiContext& context, QWidget* parent = nullptr);
    ~CSMSManage() override;

    int GetPageType() const override;
    void UpdateRight() override;

    const Ui_CSMSManageClass& Form() const { return *m_pForm; }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }

signals:
    // The configuration dialog ended with Confirm.
    void ConfigFinished();

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSearchDev(const QString& text);
    void OnSortTable(int section);

private:
    SMSModel* Model() const;
    bool MayManage() const;
    int SourceRowOfProxyRow(int row) const;
    Vantic::CHandle<Vantic::CSMS> CurrentServer() const;
    void MakeProxyRowCurrent(int row);
    bool IsPreviewed(const Vantic::CHandle<Vantic::CSMS>& hSMS) const;
    void WriteLog(int code, const QString& content);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_CSMSManageClass> m_pForm;
    QSortFilterProxyModel* m_pProxy = nullptr; // owned by the page
};
