/*
 * Runs in-place editing for the table by sorting each cell into one of four kinds from the roles
 * it carries. createEditor, setEditorData and setModelData each switch on KindOf, so the kind is
 * worked out afresh at each stage, and the casts skip an editor that does not fit it. A finished
 * edit is written to the model first and announced by signal afterwards, for combo and text cells
 * only. When the parent is a CTableView, those signals are passed on to the view's own, and its
 * row lines add to the row height.
 */
#include "ui/Public/Table/TableDelegate.h"

#include "ui/Public/Calendar/DateEdit.h"
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/Table/UserDataInterface.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpression>

CTableDelegate::CTableDelegate(QObject* parent) : QStyledItemDelegate(parent), m_pOwnerView(parent)
{
    RegisterUserDataInterfaceTypes();
    if (auto* view = qobject_cast<CTableView*>(parent)) {
        connect(this, &CTableDelegate::SignalComboBoxTextChanged, view,
                &CTableView::SignalComboBoxTextChanged);
        connect(this, &CTableDelegate::SignalEditingFinished, view,
                &CTableView::SignalEditingFinished);
    }
}

// The order of the tests is the precedence: a cell with both choices and a date is a combo.
// Validity of the role counts, not its content, so an empty choice list still gives a combo.
CTableDelegate::CellKind CTableDelegate::KindOf(const QModelIndex& index)
{
    if (index.data(ItemRole::ComboChoicesRole).isValid())
        return CellKind::Combo;
    if (index.data(ItemRole::DateTimeEditorRole).isValid())
        return CellKind::DateTime;
    if (index.data(ItemRole::DateEditorRole).isValid())
        return CellKind::Date;
    return CellKind::Text;
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QSize CTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The view draws its row line on a row's last pixel row: without room of its own the
    // line cuts the descenders and the check box of a text row.
    const auto* pView = qobject_cast<const CTableView*>(m_pOwnerView);
    // A height of 20 becomes 22; hidden row lines or another kind of parent leave the base size.
    if (pView != nullptr && pView->IsRowLineVisible())
        size.rheight() += kRowLineRoom;
    return size;
}

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    switch (KindOf(index)) {
    case CellKind::Combo: {
        auto* combo = new QComboBox(parent);
        QList<CUserDataInterface> choices =
            index.data(ItemRole::ComboChoicesRole).value<QList<CUserDataInterface>>();
        for (const CUserDataInterface& choice : choices)
            combo->addItem(choice.GetData(1).value<QIcon>(), choice.GetData(0).toString());
        const QString text = index.data(Qt::DisplayRole).toString();
        const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0) {
            combo->setCurrentIndex(found);
        } else {
            // A text outside the choices is added to the box and to the stored list: with choices
            // A and B and cell text C, C becomes item 2 and the list written back has three
            // entries. Without this the box could not show the cell's present value.
            combo->addItem(text);
            combo->setCurrentIndex(combo->count() - 1);
            CUserDataInterface extra;
            extra.SetData(text, 0);
            choices.append(extra);
            // index.model() hands out a const pointer, so the write needs the cast.
            const_cast<QAbstractItemModel*>(index.model())
                ->setData(index, QVariant::fromValue(choices), ItemRole::ComboChoicesRole);
        }
        combo->setFixedSize(option.rect.width(), option.rect.height());
        return combo;
    }
    case CellKind::DateTime: {
        auto* editor = new CDateTimeEdit(parent);
        editor->setDateTime(index.data(ItemRole::DateTimeEditorRole).toDateTime());
        return editor;
    }
    case CellKind::Date: {
        auto* editor = new CDateEdit(parent);
        editor->setDate(index.data(ItemRole::DateEditorRole).toDate());
        return editor;
    }
    case CellKind::Text:
        break;
    }
    auto* edit = new QLineEdit(parent);
    const QVariant patternValue = index.data(ItemRole::EditorPatternRole);
    const QRegularExpression pattern = patternValue.toRegularExpression();
    const QVariant limitValue = index.data(ItemRole::EditorMaxBytesRole);
    // -1 stands for no limit. A pattern alone still gets the validator that takes both, with -1; a
    // limit alone gets the one without a pattern; with neither, the line edit has no validator.
    const int limit = limitValue.isValid() ? limitValue.toInt() : -1;
    if (patternValue.isValid() && !pattern.pattern().isEmpty())
        edit->setValidator(new CRegExpValidator(limit, pattern, edit));
    else if (limit != -1)
        edit->setValidator(new CRegExpValidator(limit, edit));
    // QLineEdit does not hold setText to the validator, so a text that already breaks the rule
    // still appears and can be corrected.
    edit->setText(index.data(Qt::DisplayRole).toString());
    return edit;
}

// Qt calls this after createEditor and again when the cell's data changes while the editor is
// open. A combo text that is not among the items gives -1, which leaves no item selected.
void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    switch (KindOf(index)) {
    case CellKind::Combo:
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString(),
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    case CellKind::DateTime:
        if (auto* edit = qobject_cast<CDateTimeEdit*>(editor))
            edit->setDateTime(index.data(ItemRole::DateTimeEditorRole).toDateTime());
        return;
    case CellKind::Date:
        if (auto* edit = qobject_cast<CDateEdit*>(editor))
            edit->setDate(index.data(ItemRole::DateEditorRole).toDate());
        return;
    case CellKind::Text:
        if (qobject_cast<QLineEdit*>(editor) != nullptr)
            QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const
{
    switch (KindOf(index)) {
    case CellKind::Combo:
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Text and icon are both written before the signal, so its receivers read the finished
            // cell.
            model->setData(index, combo->currentText(), Qt::EditRole);
            model->setData(index, combo->itemIcon(combo->currentIndex()), Qt::DecorationRole);
            emit const_cast<CTableDelegate*>(this)->SignalComboBoxTextChanged(index);
        }
        return;
    case CellKind::DateTime:
        if (auto* edit = qobject_cast<CDateTimeEdit*>(editor)) {
            // The typed role keeps the time of day; the visible text holds the date alone.
            model->setData(index, edit->dateTime(), ItemRole::DateTimeEditorRole);
            model->setData(index, edit->date().toString("yyyy-MM-dd"), Qt::EditRole);
        }
        return;
    case CellKind::Date:
        if (auto* edit = qobject_cast<CDateEdit*>(editor)) {
            model->setData(index, edit->date(), ItemRole::DateEditorRole);
            model->setData(index, edit->date().toString("yyyy-MM-dd"), Qt::EditRole);
        }
        return;
    case CellKind::Text:
        if (qobject_cast<QLineEdit*>(editor) != nullptr) {
            QStyledItemDelegate::setModelData(editor, model, index);
            emit const_cast<CTableDelegate*>(this)->SignalEditingFinished(index);
        }
        return;
    }
}

void CTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (qobject_cast<QLineEdit*>(editor) != nullptr
        && (index.flags() & Qt::ItemIsUserCheckable)) {
        // Leaves room at the left for the cell's check box: with a decoration width of 16 the line
        // edit starts 20 pixels in.
        editor->setGeometry(option.rect.adjusted(option.decorationSize.width() + 4, 0, 0, 0));
        return;
    }
    if (qobject_cast<QComboBox*>(editor) != nullptr) {
        // The base class would fit the editor to the style's text area; the combo takes the whole
        // cell.
        editor->setGeometry(option.rect);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

#include "moc_TableDelegate.cpp"
