// The device filter of the camera import page: "All", then one row per device of
// the shared device model, following it as devices come, go and are renamed.
#pragma once

#include <QStandardItemModel>

class DeviceModel;

class CImportComboBoxModel : public QStandardItemModel
{
    Q_OBJECT
public:
    CImportComboBoxModel();
    ~CImportComboBoxModel() override;

    bool SetSourceModel(DeviceModel* pSource);

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);

private:
    QStandardItem* DeviceItem(int sourceRow) const;

    DeviceModel* m_pSource = nullptr;  // not owned
};
