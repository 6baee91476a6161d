// The decoder list page: the decoders of the resource model, filtered and sorted; adds
// them one at a time or from the LAN discovery, modifies and removes them. The TV-wall
// page opens it in its own window for one modal run (ShowModal).
#pragma once

#include "ui/DeviceListForm/DeviceManageForm.h"
#include "ui/Shell/BaseFrame.h"

#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/Public/Handle.h"

#include <QItemSelection>
#include <QModelIndex>

class CBaseDialog;
class CUiContext;
class DecodeDevModel;
class QSortFilterProxyModel;

class CDecodeDevManage : public CBaseFrame
{
    Q_OBJECT
public:
    static constexpr int kMaxDecoders = 64;

    // Operation-log types of the decoder list.
    enum OperationLogType
    {
        OplogAddDecoder = 11,
        OplogModifyDecoder = 12,
        OplogRemoveDecoder = 13,
        OplogRemoteSetting = 14,
    };

    // The context outlives the page.
    explicit CDecodeDevManage(CUiContext& context, QWidget* parent = nullptr);
    ~CDecodeDevManage() override;

    // Runs the page in its own frameless window over owner until the operator closes it.
    void ShowModal(QWidget* owner);

    int GetPageType() const override;
    void UpdateRight() override;

    const CDeviceManageClass& Form() const { return ui; }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }
    CBaseDialog* Window() const { return m_pWindow; }

public slots:
    void OnAddbtn_clicked();
    void OnRemovebtn_clicked();
    void OnModifybtn_clicked();
    void OnConfigbtn_clicked();
    void OnShowDSCV();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSearchDev(const QString& text);
    void OnSortTable(int section);

private:
    DecodeDevModel* Model() const;
    Vantic::CHandle<Vantic::CDecoder> DecoderOfProxyRow(int row) const;
    Vantic::CHandle<Vantic::CDecoder> CurrentDecoder() const;
    void MakeProxyRowCurrent(int row);
    bool AtLimit();
    // Runs the add dialog (one decoder, its address and port from the discovery when
    // given); logs the add when it was accepted.
    void AddOne(const QString& address, const QString& port);
    void WriteOperationLog(int type, const QString& text);

    CUiContext& m_context; // not owned
    CDeviceManageClass ui;
    QSortFilterProxyModel* m_pProxy = nullptr; // owned by the page
    CBaseDialog* m_pWindow = nullptr;          // owned by the page
};
