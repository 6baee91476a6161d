/*
 * Lets the operator assign cameras to 32 combo boxes, of which the display mode shows one page at
 * a time. Init needs the analog count, the IP block and the record set beforehand; it fills the
 * boxes, lays out page 0 and selects the stored cameras. Later selections run through SetComboBox
 * into SetAllComboxItem, which keeps a camera in at most one position. SlotSettings writes back
 * only the positions whose selection differs from m_loaded.
 */
#include "ui/RemoteConfigDialogs/ZeroOrder.h"

#include "ui_ZeroOrder.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/UiCommon.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <QGridLayout>

using namespace Vantic::ConfigRecord;

CZeroOrder::CZeroOrder(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::DlgZeroOrder>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(340, 360);
    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CZeroOrder::SlotSettings);
    for (int i = 0; i < CZeroOrderEdit::kPositions; ++i) {
        // The form numbers its boxes from 1, the array from 0: m_comboBox_1 becomes
        // m_positions[0].
        auto* box = content->findChild<QComboBox*>(QStringLiteral("m_comboBox_%1").arg(i + 1));
        m_positions[std::size_t(i)] = box;
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &CZeroOrder::SetComboBox);
    }
    connect(m_pForm->m_pDefaultBtn, &QPushButton::clicked, this, &CZeroOrder::ClickedBtnDefault);
    connect(m_pForm->m_pPreviousBtn, &QPushButton::clicked, this, &CZeroOrder::ClickedBtnPrivious);
    connect(m_pForm->m_pNextBtn, &QPushButton::clicked, this, &CZeroOrder::ClickedBtnNext);
}

CZeroOrder::~CZeroOrder() = default;

void CZeroOrder::Init()
{
    const std::vector<CZeroOrderEdit::Item> items = CZeroOrderEdit::Items(m_analogCount, m_pIPV40);
    for (QComboBox* box : m_positions) {
        // Adding the first item selects it and would emit currentIndexChanged; blocked, each box
        // starts silently at X.
        const QSignalBlocker block(box);
        for (const CZeroOrderEdit::Item& item : items)
            box->addItem(item.text, item.value);
        box->hide();
    }
    m_pGrid = new QGridLayout(m_pForm->m_pGridWidget);
    m_pGrid->setContentsMargins(10, 10, 10, 10);
    m_pGrid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_mode = U8(m_record.data(), CZeroOrderEdit::kMode);
    ShowPage(0);
    m_page = 0;
    m_pForm->m_pPreviousBtn->setEnabled(false);
    m_pForm->m_pNextBtn->setEnabled(CZeroOrderEdit::GeometryOf(m_mode).lastPage > 0);
    for (int i = 0; i < CZeroOrderEdit::kPositions; ++i) {
        QComboBox* box = m_positions[std::size_t(i)];
        const int at = box->findData(int(U8(m_record.data(), CZeroOrderEdit::kOrder + std::size_t(i))));
        // A byte the list does not offer gives -1 from findData and shows as X. Signals are live
        // here, so when two positions hold the same camera the later one keeps it and the earlier
        // falls back to X; m_loaded can therefore be taken only after this loop.
        box->setCurrentIndex(at > 0 ? at : 0);
    }
    // What the stored order shows; a position left so keeps its byte.
    for (int i = 0; i < CZeroOrderEdit::kPositions; ++i)
        m_loaded[std::size_t(i)] = m_positions[std::size_t(i)]->currentIndex();
}

void CZeroOrder::ShowPage(int page)
{
    const CZeroOrderEdit::Geometry geometry = CZeroOrderEdit::GeometryOf(m_mode);
    // An unknown mode has perPage 0, so nothing is placed and the boxes stay hidden.
    if (geometry.perPage == 0 || m_pGrid == nullptr)
        return;
    for (QComboBox* box : m_positions) {
        m_pGrid->removeWidget(box);
        box->hide();
    }
    // In mode 2, with 9 per page in 3 columns, page 3 starts at index 27 and the limit cuts 36
    // down to 32, so five boxes appear; index 31 lands in row 1, column 1.
    const int first = page * geometry.perPage;
    for (int i = first; i < std::min(first + geometry.perPage, CZeroOrderEdit::kPositions); ++i) {
        QComboBox* box = m_positions[std::size_t(i)];
        m_pGrid->addWidget(box, (i - first) / geometry.columns, (i - first) % geometry.columns);
        box->show();
    }
}

void CZeroOrder::ClickedBtnNext()
{
    const int last = CZeroOrderEdit::GeometryOf(m_mode).lastPage;
    if (m_page >= last)
        return;
    ++m_page;
    m_pForm->m_pPreviousBtn->setEnabled(true);
    m_pForm->m_pNextBtn->setEnabled(m_page < last);
    ShowPage(m_page);
}

void CZeroOrder::ClickedBtnPrivious()
{
    if (m_page <= 0)
        return;
    --m_page;
    m_pForm->m_pNextBtn->setEnabled(true);
    m_pForm->m_pPreviousBtn->setEnabled(m_page > 0);
    ShowPage(m_page);
}

void CZeroOrder::ClickedBtnDefault()
{
    // The count includes X: with 5 items, indexes 0 to 3 get items 1 to 4 and the rest go back to
    // X.
    const int count = m_positions[0]->count();
    for (int i = 0; i < count - 1 && i < CZeroOrderEdit::kPositions; ++i)
        m_positions[std::size_t(i)]->setCurrentIndex(i + 1);
    for (int i = std::max(count - 1, 0); i < CZeroOrderEdit::kPositions; ++i)
        m_positions[std::size_t(i)]->setCurrentIndex(0);
}

// Finds the position by sender(), so nothing happens unless one of the boxes sent the signal. The
// position is handed on counted from 1.
void CZeroOrder::SetComboBox(int index)
{
    for (int i = 0; i < CZeroOrderEdit::kPositions; ++i) {
        if (m_positions[std::size_t(i)] == sender()) {
            SetAllComboxItem(i + 1, index);
            return;
        }
    }
}

void CZeroOrder::SetAllComboxItem(int position, int index)
{
    for (int i = 0; i < CZeroOrderEdit::kPositions; ++i) {
        QComboBox* box = m_positions[std::size_t(i)];
        // Index 0 is X, which may repeat. The blocker keeps the cleared box from calling back into
        // this method, which is why the tooltips of all boxes are refreshed below.
        if (i + 1 != position && index > 0 && box->currentIndex() == index) {
            const QSignalBlocker block(box);
            box->setCurrentIndex(0);
        }
    }
    for (QComboBox* box : m_positions)
        box->setToolTip(UiToolkit::PlainToolTip(box->currentText()));
}

void CZeroOrder::SlotSettings()
{
    // m_mode is -1 until Init has run, and before that there is no loaded selection to compare
    // with.
    if (m_mode == -1)
        return;
    std::array<int, CZeroOrderEdit::kPositions> chosen{};
    std::array<bool, CZeroOrderEdit::kPositions> touched{};
    for (int i = 0; i < CZeroOrderEdit::kPositions; ++i) {
        QComboBox* box = m_positions[std::size_t(i)];
        chosen[std::size_t(i)] = box->currentData().toInt();
        touched[std::size_t(i)] = box->currentIndex() != m_loaded[std::size_t(i)];
    }
    CZeroOrderEdit::Store(m_record, chosen, touched);
    accept();
}
