#include "ui/RemoteConfigDialogs/DiskQuotaCfg.h"

#include "ui_DiskQuotaCfg.h"

#include "ui/Public/Context/UiContext.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"

CDiskQuotaCfg::CDiskQuotaCfg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CDiskQuotaCfgClass>())
    , m_pEdit(std::make_unique<CDiskQuotaEdit>(std::vector<CDiskQuotaEdit::Record>(),
                                               std::vector<CDiskQuotaEdit::Channel>(), 0))
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(350, 260);
    ShowCloseBtn(true);
    m_pForm->m_pRecordQuotaEdit->setValidator(new CIntValidator(0, 65535, m_pForm->m_pRecordQuotaEdit));
    m_pForm->m_pSnapshotQuotaEdit->setValidator(
        new CIntValidator(0, 65535, m_pForm->m_pSnapshotQuotaEdit));
    // Confirm checks the total first and closes only when it fits.
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CDiskQuotaCfg::OnSaveQuotaCfg);
}

CDiskQuotaCfg::~CDiskQuotaCfg() = default;

void CDiskQuotaCfg::SetQuotaCfg(const std::vector<CDiskQuotaEdit::Record>& quotas,
                                int analogCount, const std::uint8_t* ipParams,
                                const std::uint8_t* diskTable)
{
    m_pEdit = std::make_unique<CDiskQuotaEdit>(quotas, CDiskQuotaEdit::Channels(analogCount, ipParams),
                                               CDiskQuotaEdit::TotalGB(diskTable));
    for (const CDiskQuotaEdit::Channel& channel : m_pEdit->ChannelList())
        m_pForm->m_pChannelCmb->addItem(channel.text, channel.index);
    m_pForm->m_pTotalLabel->setText(QString::number(m_pEdit->TotalGB()));
    const int first = m_pForm->m_pChannelCmb->count() > 0
                          ? m_pForm->m_pChannelCmb->currentData().toInt()
                          : 0;
    ShowChannel(first);
    // Connected after filling, so filling the list runs no switch.
    connect(m_pForm->m_pChannelCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDiskQuotaCfg::OnChannelCmbChanged);
}

std::vector<CDiskQuotaEdit::Record> CDiskQuotaCfg::GetQuotaCfg() const
{
    return m_pEdit->Quotas();
}

void CDiskQuotaCfg::ShowChannel(int index)
{
    std::int64_t recordGB = 0;
    std::int64_t pictureGB = 0;
    if (!m_pEdit->Values(index, &recordGB, &pictureGB))
        return;
    m_pForm->m_pRecordQuotaEdit->setText(QString::number(recordGB));
    m_pForm->m_pSnapshotQuotaEdit->setText(QString::number(pictureGB));
    m_shownChannel = index;
}

void CDiskQuotaCfg::StoreShownChannel()
{
    m_pEdit->Store(m_shownChannel, m_pForm->m_pRecordQuotaEdit->text(),
                   m_pForm->m_pSnapshotQuotaEdit->text());
}

void CDiskQuotaCfg::ReportOverflow()
{
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowEventInformation(
            tr("Max record & image capacity of all channels exceeds the total HDD capacity."), this);
}

void CDiskQuotaCfg::OnChannelCmbChanged(int index)
{
    QComboBox* list = m_pForm->m_pChannelCmb;
    const int channel = list->itemData(index).toInt();
    if (index < 0 || channel == m_shownChannel)
        return;
    StoreShownChannel();
    if (m_pEdit->TotalFits()) {
        ShowChannel(channel);
        // A listed channel without a record of its own shows nothing; it is still the one shown.
        m_shownChannel = channel;
        return;
    }
    ReportOverflow();
    // Back to the channel being edited; that switch stops at the check above.
    const int back = list->findData(m_shownChannel);
    list->setCurrentIndex(back >= 0 ? back : 0);
}

void CDiskQuotaCfg::OnSaveQuotaCfg()
{
    StoreShownChannel();
    if (m_pEdit->TotalFits()) {
        accept();
        return;
    }
    ReportOverflow();
}
