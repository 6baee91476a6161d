/*
 * Keeps comments in two parallel lists, where a key and its text share one position, so any
 * insertion or removal has to touch both.
 */
#include "ui/AlarmEvent/PendingCommentStore.h"

void CPendingCommentStore::SetComment(const tagAlarmCommentKey& key, const QString& text)
{
    const int position = m_keys.indexOf(key);
    if (position >= 0) {
        if (text.isEmpty()) {
            m_keys.removeAt(position);
            m_texts.removeAt(position);
        } else {
            m_texts[position] = text;
        }
        return;
    }
    // An empty text for an unknown key adds nothing, so Count covers real comments only.
    if (text.isEmpty())
        return;
    m_keys.append(key);
    m_texts.append(text);
}

void CPendingCommentStore::RemoveComment(const tagAlarmCommentKey& key)
{
    const int position = m_keys.indexOf(key);
    if (position < 0)
        return;
    m_keys.removeAt(position);
    m_texts.removeAt(position);
}

QString CPendingCommentStore::TakeComment(const tagAlarmCommentKey& key)
{
    const int position = m_keys.indexOf(key);
    if (position < 0)
        return QString();
    // The position stays valid for m_texts, because removing the key shifts m_keys alone.
    m_keys.removeAt(position);
    return m_texts.takeAt(position);
}
