#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include <QPixmap>

class CPathComboBox;
class QLabel;

// Shows one picture file of the local disk at its aspect ratio, fitted to the viewer (never
// enlarged) and fitted again when the viewer's size changes; files can be dropped on it.
// Every picture shown is written to the operation log. Deletes itself when closed.
class SnapShotDialog : public CBaseDialog
{
    Q_OBJECT
public:
    SnapShotDialog(CUiContext& context, QWidget* parent);

    void SetPath(const QString& path);

    CPathComboBox* PathBox() const { return m_pPathCombo; }
    QLabel* ImageLabel() const { return m_pImageLabel; }

public slots:
    void OnComboBoxChanged(const QString& path);

protected:
    bool event(QEvent* event) override;
    // Drags over the picture label reach the dialog's own handling; its new sizes fit the
    // picture again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowFitted();

    QPixmap m_picture; // as loaded
    CUiContext& m_context; // not owned
    CPathComboBox* m_pPathCombo = nullptr; // child
    QLabel* m_pImageLabel = nullptr;       // child
};
