#pragma once

#include "ui/Public/BaseDialog.h"

#include <memory>
#include <string>

class QLabel;

namespace Ui {
class CPicturePlayWnd;
}
namespace Vantic {
class CPictureSearch;
}

// The "Picture Player" dialog: one picture at a time of those a device's picture search
// found, fetched through the search (which keeps a local copy of each), with previous and
// next that wrap around and two sizes. Its steps are told to the opener's slots
// OnClickNextPicture() and OnClickBeforePicture(), so that the opener's list follows.
class CPicturePlayWnd : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CPicturePlayWnd(QWidget* parent);
    ~CPicturePlayWnd() override;

    // Not owned: the opener's search outlives the viewer's use of it.
    void SetPictureSource(Vantic::CPictureSearch* pSource);
    // Shows the picture at index of the search's list; false, showing what it showed, when
    // the index is not in the list or the picture cannot be fetched.
    bool ShowPictureAt(int index);
    // The size of the search's list as the last ShowPictureAt read it.
    int GetPictureCount() const { return m_nPictureCount; }
    int GetCurrentIndex() const { return m_nCurrentIndex; }
    QLabel* PictureLabel() const;

signals:
    void SignalNextPicture();
    void SignalBeforePicture();

public slots:
    void OnNext();
    void OnBefore();
    void OnCifBtnClicked();
    void On4CifBtnClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowPicture(const std::string& localPath);
    void SetDisplaySize(int size);
    bool Fetch(int index, std::string& localPath);

    std::unique_ptr<Ui::CPicturePlayWnd> m_pUi;
    Vantic::CPictureSearch* m_pSource = nullptr; // not owned
    int m_nCurrentIndex = 0;
    int m_nPictureCount = 0;
};
