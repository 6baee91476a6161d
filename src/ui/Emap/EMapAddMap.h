#pragma once

#include "ui/Public/BaseDialog.h"

#include <memory>

namespace Ui {
class CEMapInputInfo;
}
class CUiContext;

// A map's name and picture file, checked before the dialog accepts.
class CEMapAddMap : public CBaseDialog
{
    Q_OBJECT
public:
    // Why the values were refused; None when they pass.
    enum class Refusal { None, EmptyName, EmptyPath, NoFile, NoPicture, TooLarge };

    CEMapAddMap(CUiContext& context, QWidget* parent);
    ~CEMapAddMap() override;

    void SetMapName(const QString& name);
    void SetMapPath(const QString& path);
    QString GetMapName() const;
    QString GetMapPath() const;
    Ui::CEMapInputInfo* Form() const { return m_pUi.get(); }

    // The checks of Confirm, in their order; pictures are tested, never kept.
    static Refusal Check(const QString& name, const QString& path);

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CEMapInputInfo> m_pUi;
};
