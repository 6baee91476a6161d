#pragma once

#include <QDialog>

class QToolButton;

// The floating strip of tag tools under the selected playback window: quick add, custom
// add, the tag list and close.
class CPlaybackTagToolBar : public QDialog
{
    Q_OBJECT
public:
    explicit CPlaybackTagToolBar(QWidget* parent);

    QToolButton* DefaultAddButton() const { return m_pDefaultAddTagBtn; }
    QToolButton* CustomAddButton() const { return m_pCustomAddTagBtn; }
    QToolButton* EditButton() const { return m_pOpeBtn; }

signals:
    void SignalDefaultAddTag();
    void SignalCustomAddTag();
    void SignalEditTag();
    void SignalHideTag();

public slots:
    // Adding is possible only while the selected window plays a file that takes tags.
    void OnEnableAddTag(bool enable);

private:
    QToolButton* m_pDefaultAddTagBtn = nullptr; // child
    QToolButton* m_pCustomAddTagBtn = nullptr;  // child
    QToolButton* m_pOpeBtn = nullptr;           // child
    QToolButton* m_pCloseTagBtn = nullptr;      // child
};
