#include "ui/RemoteConfigDialogs/NFSSettings.h"

#include "ui_NFSSettings.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

CNFSSettings::CNFSSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::DlgNFSSettings>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(560, 380);
    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CNFSSettings::SlotSettings);
    Ui::DlgNFSSettings& f = *m_pForm;
    m_ipEdits = {f.m_plineEdit_IP_1, f.m_plineEdit_IP_2, f.m_plineEdit_IP_3, f.m_plineEdit_IP_4,
                 f.m_plineEdit_IP_5, f.m_plineEdit_IP_6, f.m_plineEdit_IP_7, f.m_plineEdit_IP_8};
    m_pathEdits = {f.m_plineEdit_Path_1, f.m_plineEdit_Path_2, f.m_plineEdit_Path_3,
                   f.m_plineEdit_Path_4, f.m_plineEdit_Path_5, f.m_plineEdit_Path_6,
                   f.m_plineEdit_Path_7, f.m_plineEdit_Path_8};
    m_typeLists = {f.m_pNetDiskTypeCmb1, f.m_pNetDiskTypeCmb2, f.m_pNetDiskTypeCmb3,
                   f.m_pNetDiskTypeCmb4, f.m_pNetDiskTypeCmb5, f.m_pNetDiskTypeCmb6,
                   f.m_pNetDiskTypeCmb7, f.m_pNetDiskTypeCmb8};
    for (int r = 0; r < CNFSEdit::kRows; ++r) {
        m_ipEdits[std::size_t(r)]->setMaxLength(15);
        m_pathEdits[std::size_t(r)]->setMaxLength(127);
        m_typeLists[std::size_t(r)]->addItem(tr("NAS"), 0);
        m_typeLists[std::size_t(r)]->addItem(tr("IP SAN"), 1);
    }
}

CNFSSettings::~CNFSSettings() = default;

void CNFSSettings::ShowNFSCfg(bool ipSan)
{
    m_edit = std::make_unique<CNFSEdit>(m_table, ipSan);
    for (int r = 0; r < CNFSEdit::kRows; ++r) {
        const CNFSEdit::Row& row = m_edit->Shown()[std::size_t(r)];
        m_ipEdits[std::size_t(r)]->setText(row.ip);
        m_pathEdits[std::size_t(r)]->setText(row.path);
        QComboBox* list = m_typeLists[std::size_t(r)];
        list->setVisible(ipSan);
        Vantic::SelectChoice(list, row.type);
    }
    m_pForm->m_pNetDiskTypeLabel->setVisible(ipSan);
}

void CNFSSettings::SlotSettings()
{
    if (!m_edit)
        return;
    std::vector<CNFSEdit::Row> rows;
    for (int r = 0; r < CNFSEdit::kRows; ++r) {
        CNFSEdit::Row row;
        row.ip = m_ipEdits[std::size_t(r)]->text();
        row.path = m_pathEdits[std::size_t(r)]->text();
        row.type = m_edit->IpSan() ? m_typeLists[std::size_t(r)]->currentData().toInt() : 0;
        rows.push_back(row);
    }
    const CNFSEdit::Refusal refusal = m_edit->Apply(rows);
    if (refusal.Ok()) {
        accept();
        return;
    }
    const std::size_t r = std::size_t(refusal.row);
    QWidget* field = refusal.field == CNFSEdit::Field::Ip     ? static_cast<QWidget*>(m_ipEdits[r])
                     : refusal.field == CNFSEdit::Field::Path ? static_cast<QWidget*>(m_pathEdits[r])
                                                              : static_cast<QWidget*>(m_typeLists[r]);
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), refusal.text, field);
}
