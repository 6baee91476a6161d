// The device list of the camera import page: every device of the shared device model
// as a titled group of channel picture tiles, kept in step with the model, with the
// title-bar actions turned into device signals for the page. Pictures are captured
// by the loader on the device-call pool and polled here every 500 ms.
#pragma once

#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/DeviceModel.h"

#include "LoadPicThread.h"

#include <QFrame>
#include <QList>
#include <QMap>

#include <memory>

class CDevinfoMoreWidget;
class CPreviewPlayDlg;
class CPicGroups;
class QTimer;

class CImportDevTree : public QFrame
{
    Q_OBJECT
public:
    enum TitleButton { ButtonModify = 0, ButtonRemove, ButtonRefresh, ButtonImport, ButtonConfig };

    explicit CImportDevTree(CUiContext& context, QWidget* parent = nullptr);
    ~CImportDevTree() override;

    int SetModel(DeviceModel* pModel);
    bool ShowDevice(int row);
    // Re-reads the row of a device the caller has logged in already; a device with no
    // login handle gets "Login failed!".
    void RefreshDeviceRow(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    void UpdateRight();
    void Release();
    bool GetSelectedChannels(QList<Vantic::CHandle<Vantic::CChannel>>* pChannels);
    void FoldAll(bool fold);

    CPicGroups* PictureGroup() const { return m_pPicGroups; }
    const QList<uint>& GroupSerials() const { return m_serials; }
    bool IsLoading() const { return m_pLoader != nullptr && m_pLoader->IsRunning(); }
    CDevinfoMoreWidget* InfoPopup() const { return m_pInfoPopup; }

signals:
    void SignalPicSigleClicked();
    void SignalDeviceTreeModify(uint deviceLsh);
    void SignalDeviceTreeRemove(uint deviceLsh);
    void SignalDeviceTreeFresh(uint deviceLsh);
    void SignalDeviceTreeImport(uint deviceLsh);
    void SignalDeviceTreeConfig(uint deviceLsh);
    void SignalMoveToNextChannel();

public slots:
    void DeviceLogin() {}
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);
    void LoadPicture();
    void OnTitleBtnClicked(int button, uint serial);
    void OnShowDevInfo(uint serial, const QPoint& position, bool show);
    void OnLabelDbClicked(uint serial);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row
    {
        tagDeviceTreeInfo info;
        QList<tagChannelTreeInfo> channels;
    };

    void UpdateDeviceGroup(uint serial, const Row& row, bool load);
    bool ReadRow(int row, Row& out) const;
    void StopLoader();
    static QString ExamplePicture();

    QList<Row> m_rows;
    DeviceModel* m_pModel = nullptr;       // not owned
    CPicGroups* m_pPicGroups = nullptr;    // child
    std::shared_ptr<CPictureLoader> m_pLoader; // made on the first request
    QTimer* m_pPictureTimer = nullptr;     // child
    int m_animationStep = 0;
    int m_shownRow = -1;
    QList<uint> m_serials;                 // the picture group's serial per row
    QMap<uint, QList<LoadPicRequest>> m_pending;
    CDevinfoMoreWidget* m_pInfoPopup = nullptr;  // child, hidden until used
    CPreviewPlayDlg* m_pPreviewDlg = nullptr;    // child, made on the first double-click
    CUiContext& m_context;                       // not owned
};
