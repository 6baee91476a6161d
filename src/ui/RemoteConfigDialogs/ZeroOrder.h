/*
 * Declares the dialog that orders the cameras of the zero channel, together with its working
 * state: a copy of the record, the boxes and the current page. The setters come first, then Init,
 * and Record gives the result after acceptance.
 */
#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/ZeroOrderEdit.h"

#include <array>
#include <memory>

class CUiContext;
class QComboBox;
class QGridLayout;

namespace Ui {
class DlgZeroOrder;
}

// Which camera takes each of the 32 positions of the zero channel, page by page.
class CZeroOrder : public CBaseDialog
{
    Q_OBJECT
public:
    CZeroOrder(CUiContext& context, QWidget* parent);
    ~CZeroOrder() override;

    void SetAnalogCount(int count) { m_analogCount = count; }
    // Only the pointer is kept, so the block has to live until Init has read it.
    void SetIPParamsV40(const std::uint8_t* block) { m_pIPV40 = block; }
    void SetRecord(const CZeroOrderEdit::Record& record) { m_record = record; }
    const CZeroOrderEdit::Record& Record() const { return m_record; }
    void Init();
    int Page() const { return m_page; }
    // index must be 0 to 31.
    QComboBox* Position(int index) const { return m_positions[std::size_t(index)]; }
    Ui::DlgZeroOrder& Form() { return *m_pForm; }

public slots:
    void ClickedBtnDefault();
    void ClickedBtnNext();
    void ClickedBtnPrivious();
    void SlotSettings();
    void SetComboBox(int index);
    // position counts from 1; index is the list entry, 0 being X.
    void SetAllComboxItem(int position, int index);

private:
    void ShowPage(int page);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::DlgZeroOrder> m_pForm;
    std::array<QComboBox*, CZeroOrderEdit::kPositions> m_positions{};
    // Selected list index per position as Init left it, not a channel number.
    std::array<int, CZeroOrderEdit::kPositions> m_loaded{};
    CZeroOrderEdit::Record m_record{};
    const std::uint8_t* m_pIPV40 = nullptr; // not owned; null when not valid
    QGridLayout* m_pGrid = nullptr;
    int m_analogCount = 0;
    int m_mode = -1;
    int m_page = 0;
};
