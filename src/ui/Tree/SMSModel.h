#pragma once

#include "module/InfoMgr/SMSMgr/SMS.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QStandardItemModel>

#include <vector>

class CUiContext;

// The stream-media servers. Rows change only through AddSMS, UpdateSMS and
// RemoveSMS, on the GUI thread; row i shows entry i of the handle list.
class SMSModel : public QStandardItemModel, public Vantic::CObserver
{
    Q_OBJECT
public:
    enum { LshRole = Qt::UserRole + 1 };

    // The context outlives the model.
    explicit SMSModel(CUiContext& context, QObject* parent = nullptr);
    ~SMSModel() override;

    void AddSMS(const Vantic::CHandle<Vantic::CSMS>& hSMS);
    bool UpdateSMS(const Vantic::CHandle<Vantic::CSMS>& hSMS);
    bool RemoveSMS(int row);
    Vantic::CHandle<Vantic::CSMS> GetSMS(int row) const;

    void Update() override {}

private:
    int FindSMS(const Vantic::CHandle<Vantic::CSMS>& hSMS) const;
    void SetRow(int row, const Vantic::CSMS& server);

    CUiContext& m_context; // not owned
    std::vector<Vantic::CHandle<Vantic::CSMS>> m_servers;
};
