/*
 * Declares a composite search widget whose callers can stay with its forwarding methods and two
 * signals, or reach the inner field and button directly.
 */
#pragma once

#include <QWidget>

class CFilterLineEdit;
class CPushButton;
class QGridLayout;

// The client's search box: a filter field with a search button beside it.
class CSearchLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);

    void SetPlaceholderText(const QString& text);
    QString Text() const;
    void SetEditFocus();
    bool EditHasFocus() const;
    void SetButtonFocus();
    void SetSelection(int start, int length);
    void SetEditToolTip(const QString& toolTip);
    void SetMaxBytes(int limit, QObject* validatorParent);
    CFilterLineEdit* Edit() const { return m_pFilterLineEdit; }
    CPushButton* SearchButton() const { return m_pSearchBtn; }

signals:
    void SignalFilterChanged(const QString& text);
    void SignalSearch();

private:
    // Created in the constructor as children of this widget, so Qt deletes them with it; do not
    // delete them elsewhere.
    QGridLayout* m_pGridLayout = nullptr;
    CFilterLineEdit* m_pFilterLineEdit = nullptr;
    CPushButton* m_pSearchBtn = nullptr;
};
