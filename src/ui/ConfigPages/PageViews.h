// The widgets of the shared pages as the configuration forms name them: the device, NVR and
// decoder forms give the Log, Files and HDD widgets the same object names.
#pragma once

#include "ui/ConfigPages/DiskFormatRun.h"
#include "ui/ConfigPages/RemoteFilePage.h"
#include "ui/ConfigPages/RemoteLogPage.h"

#include <QObject>

template <class Form>
tagRemoteLogView RemoteLogViewOf(Form& form)
{
    tagRemoteLogView view;
    view.pMode = form.m_pQueryModecomboBox;
    view.pMajor = form.m_pMainTypecomboBox;
    view.pMinor = form.m_pMinorTypecomboBox;
    view.pStart = form.m_pLogStartDateTimeEdit;
    view.pStop = form.m_pLogStopDateTimeEdit;
    view.pTable = form.m_pLogTreeView;
    return view;
}

template <class Form>
tagRemoteFileView RemoteFileViewOf(Form& form)
{
    tagRemoteFileView view;
    view.pChannel = form.m_pcomboBoxChannel;
    view.pAttribute = form.m_pcomboBoxAttribute;
    view.pStart = form.m_pFileStartDateTimeEdit;
    view.pStop = form.m_pFileStopDateTimeEdit;
    view.pTable = form.m_pFileTableView;
    return view;
}

// pDiskLabel: the form's "Formatting HDD n" label; pLocked: what the run disables.
template <class Form>
tagDiskFormatView DiskFormatViewOf(Form& form, QLabel* pDiskLabel, QWidget* pLocked)
{
    tagDiskFormatView view;
    view.pProgress = form.m_pHDDProgressBar;
    view.pDiskLabel = pDiskLabel;
    view.pFormatButton = form.m_pHDDFromatBtn;
    view.pLocked = pLocked;
    return view;
}

// The dialog's progress signal follows both searches.
template <class Dialog, class Signal>
void ForwardSearchProgress(Dialog* pDialog, Signal signal, CRemoteSearchPage* pFiles,
                           CRemoteSearchPage* pLog)
{
    for (CRemoteSearchPage* pPage : {pFiles, pLog})
        QObject::connect(pPage, &CRemoteSearchPage::SetProgressChanged, pDialog, signal);
}
