// The first-run wizard: add devices, add groups, import their cameras, done. Each step
// embeds the real screen that does the work; the wizard only moves between them and
// enables its forward button from the shared device and group models.
#pragma once

#include "ui/Public/BaseDialog.h"

class CDeviceManage;
class CImportGroupWidget;
class CImportStream;
class CUiContext;
class QLabel;
class QStackedWidget;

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
    void BuildForm();
    QWidget* BuildStepPage(int step, const char* pageName, const char* headerName,
                           QWidget* content);

    CUiContext& m_context; // not owned
    QStackedWidget* m_pStack = nullptr;  // the form's, owned by the content frame
    CDeviceManage* m_pDeviceFrame = nullptr;
    CImportGroupWidget* m_pImportGroupWidget = nullptr;
    CImportStream* m_pImportFrame = nullptr;
};
