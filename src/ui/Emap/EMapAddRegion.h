#pragma once

#include "ui/Emap/EMapItemDialog.h"

#include <memory>

namespace Ui {
class CEMapAddRegionClass;
}
class EmapModel;

// A map the hot-region dialog offers, with the name and colour of its hot region.
struct HotRegionItemInfo : tagEMapItemChoice
{
    HotRegionItemInfo() = default;
    explicit HotRegionItemInfo(const tagEMapItemChoice& choice) : tagEMapItemChoice(choice) {}
};

// Links other groups' maps from the current map (add mode: any number ticked, each with
// its name and colour) or changes one hot region's target map, name and colour.
class CEMapAddRegion : public CEMapItemDialog
{
    Q_OBJECT
public:
    // The parent is the e-map page, which previews name and colour edits.
    CEMapAddRegion(CUiContext& context, QWidget* parent);
    ~CEMapAddRegion() override;

    // False when no map is offered. The current map is never offered, nor a map some hot
    // region already leads to, except the one named (the edited region's target).
    bool InitMapTable(EmapModel* pModel, const QModelIndex& groupIndex,
                      const QString& linkedMapName);
    void SetHotRegionColor(const QColor& color);
    void SetModifyInfo(const QString& linkedMapName, const QString& name);
    QString GetHotRegionName() const;
    QColor GetHotRegionColor() const { return CurrentColor(); }
    // Keyed by the target map's LSH, ascending.
    QMap<uint, HotRegionItemInfo> GetSelectedItems() const;
    Ui::CEMapAddRegionClass* Form() const { return m_pUi.get(); }

signals:
    void SignalHotRegionColorChange(QColor color);

public slots:
    void ClickedOKBtn();

protected:
    void EmitColorChange(const QColor& color) override;
    QString NothingTickedText() const override;

private:
    std::unique_ptr<Ui::CEMapAddRegionClass> m_pUi;
};
