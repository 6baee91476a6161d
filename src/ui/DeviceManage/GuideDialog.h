// The first-run wizard: add devices, add groups, import their cameras, done. Each step
// embeds the real screen that does the work; the wizard only moves between them and
// enables its forward button from the shared device and group models.
#pragma once

#include "ui/Public/BaseDialog.h"

#include <memory>

namespace Ui {
class CGuideDialogClass;
}

class CDeviceManage;
class CImportGroupWidget;
class CImportStream;
class CUiContext;

class CGuideDialog : public CBaseDialog
{
    Q_OBJECT
public:
    enum Page { PageWelcome = 0, PageDevices, PageGroups, PageImport, PageSuccess };

    // The context outlives the dialog.
    explicit CGuideDialog(CUiContext& context, QWidget* parent = nullptr);
    ~CGuideDialog() override;

    int CurrentPage() const;
    CDeviceManage* DevicePage() const { return m_pDeviceFrame; }
    CImportGroupWidget* GroupPage() const { return m_pImportGroupWidget; }
    CImportStream* ImportPage() const { return m_pImportFrame; }

public slots:
    void OnNextGuide();
    void OnPreGuide();
    void OnUpdateSate();

private:
    // The form, with the screens that take the context placed into its pages.
    void BuildForm();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CGuideDialogClass> m_pForm; // its widgets: the content frame's
    CDeviceManage* m_pDeviceFrame = nullptr;
    CImportGroupWidget* m_pImportGroupWidget = nullptr;
    CImportStream* m_pImportFrame = nullptr;
};
