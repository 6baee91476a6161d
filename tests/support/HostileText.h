// Where a widget tree would draw text as rich text: a device's name holding a tag would
// then draw a picture, a table or a link instead of its letters. Header-only, for the
// widget suites.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace VanticTest {

// A tool tip or item text that the tool tip would take as markup.
inline bool ShowsTagAsMarkup(const QString& text, const QString& tag)
{
    return text.contains(tag) && Qt::mightBeRichText(text);
}

inline void CollectModelTips(const QAbstractItemModel* pModel, const QModelIndex& parent,
                             const QString& where, const QString& tag, QStringList* pFound)
{
    if (pModel == nullptr)
        return;
    for (int row = 0; row < pModel->rowCount(parent); ++row) {
        for (int column = 0; column < pModel->columnCount(parent); ++column) {
            const QModelIndex index = pModel->index(row, column, parent);
            const QString tip = index.data(Qt::ToolTipRole).toString();
            if (ShowsTagAsMarkup(tip, tag))
                *pFound << QStringLiteral("%1 item %2,%3 tool tip: %4")
                               .arg(where).arg(row).arg(column).arg(tip);
            if (column == 0 && pModel->hasChildren(index))
                CollectModelTips(pModel, index, where, tag, pFound);
        }
    }
}

// Every label, tool tip, item tool tip, scene item tool tip and text document under root
// (root included) that would draw tag as markup; empty when all show it as the letters it is.
inline QStringList RichTextShowing(const QWidget* root, const QString& tag)
{
    QStringList found;
    QList<const QWidget*> widgets{root};
    for (const QWidget* pChild : root->findChildren<QWidget*>())
        widgets << pChild;
    for (const QWidget* pWidget : widgets) {
        const QString where = QStringLiteral("%1 \"%2\"").arg(
            QString::fromLatin1(pWidget->metaObject()->className()), pWidget->objectName());
        if (ShowsTagAsMarkup(pWidget->toolTip(), tag))
            found << where + " tool tip: " + pWidget->toolTip();
        if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget)) {
            const bool rich = pLabel->textFormat() == Qt::RichText
                              || (pLabel->textFormat() == Qt::AutoText
                                  && Qt::mightBeRichText(pLabel->text()));
            if (rich && pLabel->text().contains(tag))
                found << where + " text: " + pLabel->text();
        }
        if (const auto* pEdit = qobject_cast<const QTextEdit*>(pWidget)) {
            // Markup taken in becomes an element; letters stay letters.
            if (!pEdit->toPlainText().contains(tag) && pEdit->toHtml().contains(tag.left(4)))
                found << where + " document: " + pEdit->toHtml();
        }
        if (const auto* pView = qobject_cast<const QAbstractItemView*>(pWidget))
            CollectModelTips(pView->model(), QModelIndex(), where, tag, &found);
        if (const auto* pCombo = qobject_cast<const QComboBox*>(pWidget))
            CollectModelTips(pCombo->model(), QModelIndex(), where, tag, &found);
        // A scene's items show their tool tips as widgets do.
        if (const auto* pGraphics = qobject_cast<const QGraphicsView*>(pWidget)) {
            if (pGraphics->scene() != nullptr) {
                for (const QGraphicsItem* pItem : pGraphics->scene()->items()) {
                    if (ShowsTagAsMarkup(pItem->toolTip(), tag))
                        found << where + " scene item tool tip: " + pItem->toolTip();
                }
            }
        }
    }
    return found;
}

} // namespace VanticTest
