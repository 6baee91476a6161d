// The page that keeps the list of NVR servers: filter by name, add (by hand or from the
// LAN, one or several), change the connection settings, remove and configure. Its form
// is the one the device page builds.
#pragma once

#include "ui/DeviceListForm/DeviceManageForm.h"
#include "ui/Shell/BaseFrame.h"

#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/Public/Handle.h"

#include <QItemSelection>
#include <QModelIndex>

#include <functional>

class CAddNvrDialog;
class CUiContext;
class NVRModel;
class QSortFilterProxyModel;

class CNVRManage : public CBaseFrame
{
    Q_OBJECT
public:
    static constexpr int kMaxNVRs = 16;

    // The context outlives the page.
    explicit CNVRManage(CUiContext& context, QWidget* parent = nullptr);
    ~CNVRManage() override;

    int GetPageType() const override;
    void UpdateRight() override;

    const CDeviceManageClass& Form() const { return ui; }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }

public slots:
    void OnAddBtn();
    void OnRemoveBtn();
    void OnModifyBtn();
    void OnConfigBtn();
    void OnShowDSCV();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSearchDev(const QString& text);
    void OnSortTable(int section);

private:
    NVRModel* Model() const;
    bool MayManage() const;
    Vantic::CHandle<Vantic::CNVR> NVROfProxyRow(int row) const;
    void MakeProxyRowCurrent(int row);
    // Shows the "maximum" notice when the list is full.
    bool IsFull();
    // Runs an add dialog ("Add NVR", "Add") made ready by prepare; selects the last row.
    void RunAddDialog(const std::function<void(CAddNvrDialog&)>& prepare);

    CUiContext& m_context; // not owned
    CDeviceManageClass ui;
    QSortFilterProxyModel* m_pProxy = nullptr; // owned by the page
};
