// Which texts of a form the English catalogue (resources/translations/Vantic_en.ts) does
// not hold under the form's contexts: a text missing there never reaches a translator.
// Header-only.
#pragma once

#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>
#include <QXmlStreamReader>

namespace VanticTest {

// "context\nsource" of every message of the English catalogue.
inline QSet<QString> CatalogueMessages()
{
    QSet<QString> messages;
    QFile file(SourceDir() + "/resources/translations/Vantic_en.ts");
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    QString context;
    while (!reader.atEnd()) {
        if (!reader.readNextStartElement())
            continue;
        if (reader.name() == QLatin1String("context")) {
            context.clear();
        } else if (reader.name() == QLatin1String("name") && context.isEmpty()) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("source")) {
            messages.insert(context + '\n' + reader.readElementText());
        }
    }
    return messages;
}

// The texts, as a list shows them (combo box entries, table headers), that none of the
// contexts holds.
inline QStringList UncataloguedStrings(const QStringList& texts, const QStringList& contexts)
{
    static const QSet<QString> messages = CatalogueMessages();
    QStringList missing;
    for (const QString& text : texts) {
        bool found = text.isEmpty();
        for (const QString& context : contexts)
            found = found || messages.contains(context + '\n' + text);
        if (!found)
            missing << text;
    }
    missing.removeDuplicates();
    return missing;
}

// The shown texts (window title, label and button texts, tool tips, placeholders) of root
// and its children, but for the subtrees of skip (screens of their own), that none of the
// contexts holds; each as "object: text".
inline QStringList UncataloguedTexts(QWidget* pRoot, const QStringList& contexts,
                                     const QList<const QWidget*>& skip = {})
{
    static const QSet<QString> messages = CatalogueMessages();
    QStringList missing;
    const auto check = [&](const QWidget* pWidget, const QString& text) {
        if (text.isEmpty())
            return;
        for (const QString& context : contexts) {
            if (messages.contains(context + '\n' + text))
                return;
        }
        missing << pWidget->objectName() + ": " + text;
    };
    // A rich-text document built around translated sentences: each paragraph counts.
    const auto checkLabel = [&](const QWidget* pWidget, const QString& text) {
        bool whole = false;
        for (const QString& context : contexts)
            whole = whole || messages.contains(context + '\n' + text);
        if (whole || !Qt::mightBeRichText(text)) {
            check(pWidget, text);
            return;
        }
        QTextDocument document;
        document.setHtml(text);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            check(pWidget, block.text());
    };
    check(pRoot, pRoot->windowTitle());
    for (QWidget* pWidget : pRoot->findChildren<QWidget*>()) {
        bool skipped = false;
        for (const QWidget* pSkip : skip)
            skipped = skipped || pWidget == pSkip || pSkip->isAncestorOf(pWidget);
        if (skipped)
            continue;
        check(pWidget, pWidget->toolTip());
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
            checkLabel(pWidget, pLabel->text());
        else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
            check(pWidget, pButton->text());
        else if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
            check(pWidget, pEdit->placeholderText());
    }
    missing.removeDuplicates();
    return missing;
}

} // namespace VanticTest
