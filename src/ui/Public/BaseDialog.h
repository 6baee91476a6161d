#pragma once

#include <QDialog>
#include <QPoint>

class CPushButton;
class CTitleWidget;
class QFrame;
class QGridLayout;
class QSpacerItem;

// The base of every dialog: frameless, with a painted title row, a content
// frame and a bottom bar with an optional left button, Confirm and Cancel.
// Escape never closes it; Return and Enter click Confirm.
class CBaseDialog : public QDialog
{
    Q_OBJECT
public:
    CBaseDialog(QWidget* parent, bool showBottomBar, bool showConfirm, bool showCancel,
                bool showLeftBtn, bool keepDefaultTexts);
    ~CBaseDialog() override;

    // A dialog the code has not placed opens centred on its parent's window (on the
    // screen without one), placed by the client itself: a window manager that places a
    // frameless window by itself leaves Qt without its position, and everything mapped
    // to the screen from it (tips, sub-dialogs) would land at the screen's corner.
    void setVisible(bool visible) override;
    // Where a dialog of this size opens for that parent (null: the screen's centre).
    static QPoint CentredPosition(const QSize& size, const QWidget* pParent,
                                  const QRect& screenArea);

    void SetTitle(const QString& title);
    QString GetTitle() const;
    bool AddContentWidget(QWidget* widget);
    QWidget* GetContentFrame() const;
    void ShowBottomBar(bool show);
    void ShowCloseBtn(bool show);
    void SetCloseBtnCloses(bool closes) { m_closeCloses = closes; }
    void ShowConfirmBtn(bool show);
    void ShowCancelBtn(bool show);
    void ShowLeftBtn(bool show);
    void SetConfirmAccepts(bool accepts) { m_confirmAccepts = accepts; }
    void SetCancelRejects(bool rejects) { m_cancelRejects = rejects; }
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);
    void SetLeftBtnText(const QString& text);

    CTitleWidget* TitleWidget() const { return m_pTitleWidget; }
    CPushButton* ConfirmButton() const { return m_pConfirmBtn; }
    CPushButton* CancelButton() const { return m_pCancelBtn; }
    CPushButton* CloseButton() const { return m_pCloseBtn; }
    CPushButton* LeftButton() const { return m_pLeftBtn; }
    CPushButton* CifButton() const { return m_pCifBtn; }
    CPushButton* FourCifButton() const { return m_p4CifBtn; }
    QFrame* BottomFrame() const { return m_pBottomFrame; }
    QGridLayout* MainLayout() const { return m_pgridBaseDialog; }

signals:
    void SignalLeftBtnClicked();
    void ClickedOKBtnSig();
    void ClickedCloseBtnSig();
    void ClickedCancleBtnSig();

public slots:
    void SetOkBtnEnable(bool enable);
    void OnConfirmBtnClicked();
    void OnCloseBtnClicked();
    void OnCancleBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();

    static constexpr int kDragStripHeight = 32;

    QGridLayout* m_pgridBaseDialog = nullptr;
    CTitleWidget* m_pTitleWidget = nullptr;
    CPushButton* m_pCifBtn = nullptr;
    CPushButton* m_p4CifBtn = nullptr;
    CPushButton* m_pCloseBtn = nullptr;
    QFrame* m_pContentFrame = nullptr;
    QFrame* m_pBottomFrame = nullptr;
    CPushButton* m_pLeftBtn = nullptr;
    CPushButton* m_pConfirmBtn = nullptr;
    CPushButton* m_pCancelBtn = nullptr;
    bool m_dragging = false;
    QPoint m_pressPosition;
    bool m_confirmAccepts = true;
    bool m_closeCloses = true;
    bool m_cancelRejects = true;
    QGridLayout* m_pContentLayout = nullptr;
};
