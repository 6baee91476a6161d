#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/Public/Table/UserDataInterface.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <functional>

class CComboBox;
class CTableView;
class CUiContext;
class CValidateLineEdit;
class QLabel;
class QStandardItemModel;

// One candidate of the hot-spot and hot-region dialogs and what becomes of it.
struct tagEMapItemChoice
{
    QModelIndex index;
    QString name;
    QColor color;
    int iconIndex = -1;
};

// What the hot-spot and hot-region dialogs share: a table of candidates (camera or map)
// to tick, each with its own name and colour in add mode; in modify mode one ticked
// candidate with the name field and the colour box, whose edits the page previews.
// The dialogs only collect choices; the page changes the resource model.
class CEMapItemDialog : public CBaseDialog
{
    Q_OBJECT
public:
    static constexpr int kColorCount = 7;
    static constexpr int kNameMaxBytes = 64;
    static constexpr int kKeyRole = Qt::UserRole + 1;

    // An index outside the table gives Green.
    static QColor ColorOfIndex(int index);
    // A colour outside the table gives 0 (Green).
    static int IndexOfColor(const QColor& color);
    static QString IconOfIndex(int index);

    ~CEMapItemDialog() override;

    bool IsModifyMode() const { return m_bModifyMode; }
    QStandardItemModel* TableModel() const { return m_pItemModel; }
    CTableView* Table() const { return m_widgets.pTable; }
    int GetIconIndex() const { return m_nIconIndex; }

public slots:
    void OnTableClicked(const QModelIndex& index);
    void OnColorChanged(int index);
    void OnEditingFinished(const QModelIndex& index);
    void OnComboBoxTextChanged(const QModelIndex& index);

protected:
    struct tagWidgets
    {
        QLabel* pNameLabel = nullptr;
        CValidateLineEdit* pNameEdit = nullptr;
        QLabel* pInfoLabel = nullptr;
        CTableView* pTable = nullptr;
        QLabel* pColorLabel = nullptr;
        CComboBox* pColorBox = nullptr;
    };

    CEMapItemDialog(CUiContext& context, QWidget* parent);

    // Builds the table and the colour box in add mode; colour texts in table order.
    void Build(QWidget* pForm, const tagWidgets& widgets, const QStringList& headers,
               const QList<int>& widths, const QStringList& colorTexts);
    void ClearRows();
    // A table row (unticked) and its result entry under the key.
    void AddRow(uint key, const QModelIndex& index, const QString& name);
    int RowCount() const;
    // The first row that passes; -1 when none does.
    int FindRow(const std::function<bool(int row)>& matches) const;
    uint RowKey(int row) const;
    QString RowText(int row) const;
    void EnterModifyMode(int row, const QString& name);
    void SetCurrentColor(const QColor& color);
    QColor CurrentColor() const { return m_currentColor; }
    QMap<uint, tagEMapItemChoice> Result() const { return m_result; }
    // Confirm: refuses a blank name or no ticked row in modify mode, else keeps the
    // ticked rows' entries and accepts.
    void Confirm();

    virtual void EmitColorChange(const QColor& color) = 0;
    // The refusal when modify mode has no ticked row.
    virtual QString NothingTickedText() const = 0;

    CUiContext& m_context; // not owned

private:
    tagWidgets m_widgets;
    QStandardItemModel* m_pItemModel = nullptr; // owned: made without a parent
    QMap<uint, tagEMapItemChoice> m_result;
    QList<CUserDataInterface> m_colorChoices;
    QStringList m_colorTexts;
    QColor m_currentColor;
    int m_nIconIndex = 0;
    bool m_bModifyMode = false;
};
