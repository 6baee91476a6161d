#pragma once

#include <QStyledItemDelegate>

// Chooses each cell's editor from the cell's roles: combo choices (133),
// date-time (137), date (138), else a line edit shaped by roles 152 and 153.
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTableDelegate(QObject* parent = nullptr);

    enum class CellKind { Combo, DateTime, Date, Text };
    static CellKind KindOf(const QModelIndex& index);

    // Pixel rows a row gets besides its content when the view draws row lines: the line and
    // one above it, so the content stays centred clear of the line.
    static constexpr int kRowLineRoom = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);

private:
    QObject* m_pOwnerView = nullptr;
};
