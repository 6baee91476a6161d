#pragma once

#include <QFrame>
#include <QPointer>
#include <QValidator>

class CValidateLineEdit;
class QHBoxLayout;
class QLabel;
class QRadioButton;

// One name shown as a radio button (choose), a line edit (rename) or a label.
class CRadioEditComb : public QFrame
{
    Q_OBJECT
public:
    enum Mode { ModeNone = 0, ModeRadio = 1, ModeEdit = 2, ModeLabel = 3 };

    explicit CRadioEditComb(QWidget* parent = nullptr);
    CRadioEditComb(const QString& text, QWidget* parent = nullptr);

    void SetMode(int mode);
    int GetMode() const { return m_mode; }
    void SetText(const QString& text);
    QString GetText() const { return m_text; }
    void SetId(int id) { m_id = id; }
    int GetId() const { return m_id; }
    void SetSelected(bool selected, bool restyle);
    bool IsSelected() const { return m_selected; }
    void SetValidator(QValidator* validator);
    QValidator* GetValidator() const { return m_pValidator.data(); }
    void ShowErrorTip(const QString& message);
    QString LastTip() const { return m_lastTip; }

    QRadioButton* Radio() const { return m_pRadio; }
    CValidateLineEdit* Edit() const { return m_pEdit; }
    QLabel* Label() const { return m_pLabel; }

signals:
    void SignalSelected(int id);

public slots:
    void OnSetSelected();
    void OnSetText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    // The name, shortened with an ellipsis to what the radio button has room for.
    void ElideRadioText();

    int m_mode = ModeNone;
    QHBoxLayout* m_pLayout = nullptr;
    QRadioButton* m_pRadio = nullptr;
    CValidateLineEdit* m_pEdit = nullptr;
    QLabel* m_pLabel = nullptr;
    QString m_text;
    int m_id = -1;
    bool m_selected = false;
    QPointer<QValidator> m_pValidator;
    QString m_lastTip;
};
