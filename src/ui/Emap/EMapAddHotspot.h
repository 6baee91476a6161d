#pragma once

#include "ui/Emap/EMapItemDialog.h"

#include <memory>

namespace Ui {
class CEMapAddHotspotClass;
}
class EmapModel;

// A camera the hot-spot dialog offers, with the name and colour of its hot spot.
struct HotspotItemInfo : tagEMapItemChoice
{
    HotspotItemInfo() = default;
    explicit HotspotItemInfo(const tagEMapItemChoice& choice) : tagEMapItemChoice(choice) {}
};

// Places cameras of the map's group on the map (add mode: any number ticked, each with
// its name and colour) or changes one hot spot's camera, name and colour (modify mode).
class CEMapAddHotspot : public CEMapItemDialog
{
    Q_OBJECT
public:
    // The parent is the e-map page, which previews name and colour edits.
    CEMapAddHotspot(CUiContext& context, QWidget* parent);
    ~CEMapAddHotspot() override;

    // False when no camera is offered: none in the group, or all placed but the current.
    bool InitCameraTable(EmapModel* pModel, const QModelIndex& groupIndex,
                         const QModelIndex& currentIndex);
    void SetHotspotColor(const QColor& color);
    void SetModifyInfo(EmapModel* pModel, const QModelIndex& cameraIndex, const QString& name);
    QString GetHotspotName() const;
    QColor GetHotspotColor() const { return CurrentColor(); }
    // Keyed by the camera's stream LSH, ascending.
    QMap<uint, HotspotItemInfo> GetSelectedItems() const;
    Ui::CEMapAddHotspotClass* Form() const { return m_pUi.get(); }

signals:
    void SingalHotspotColorChange(QColor color);

public slots:
    void OnClickedOKBtn();

protected:
    void EmitColorChange(const QColor& color) override;
    QString NothingTickedText() const override;

private:
    std::unique_ptr<Ui::CEMapAddHotspotClass> m_pUi;
};
