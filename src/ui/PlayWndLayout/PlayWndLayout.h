#pragma once

#include "ui/PlayWndLayout/LayoutTemplate.h"
#include "ui/PlayWndLayout/LayoutTemplateSet.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QWidget;

struct tagLayoutInitParam
{
    QString templatePath;            // ":/template/Default.xml"
    QWidget* container = nullptr;    // not owned
    QList<QWidget*> windows;         // id = position in this list; not owned
    int splitType = 0;
};

// Arranges a screen's play windows in a grid after a split template: split types 1 to 17
// name the templates "1x1-1" to "8x8-64". GUI thread only.
class CPlayWndLayout
{
public:
    enum Direction { Previous = 0, Up = 1, Next = 2, Down = 3 };
    static constexpr int MaxSplitType = 17;

    CPlayWndLayout();
    ~CPlayWndLayout();
    CPlayWndLayout(const CPlayWndLayout&) = delete;
    CPlayWndLayout& operator=(const CPlayWndLayout&) = delete;

    void Init(const tagLayoutInitParam& param);
    // True when the grid shows that split type.
    bool SetSplitType(int splitType);
    int GetSplitType() const { return m_splitType; }
    const tagLayoutTemplate* GetCurrentTemplate() const;

    void ShowSingleWindow(QWidget* window);
    void RestoreSplit();
    bool IsSingleWindowShown(QWidget* window) const;
    bool IsSingleWindowMode() const { return m_singleWindow; }

    QWidget* GetNeighbourWindow(QWidget* window, int direction) const;

    // The split type whose window count is closest above minWindows within maxWindows; 0 if none.
    static int FindSplitType(int minWindows, int maxWindows);
    static int GetWindowCount(int splitType);
    static int GetGridSize(int splitType);
    static std::string GetTemplateName(int splitType);

    QWidget* GetWindow(int id) const { return m_windows.value(id, nullptr); }
    int GetRegisteredCount() const { return static_cast<int>(m_windows.size()); }
    void RegisterWindow(QWidget* window);
    void SetContainer(QWidget* container) { m_container = container; }

    // False when the file cannot be read or parsed; the set is then left as it was.
    static bool LoadTemplates(const QString& path, CLayoutTemplateSet& templates);
    bool ApplyTemplate(const std::string& templateName);
    void ShowTemplateWindows(const std::string& templateName);
    void ShowOnlyWindow(QWidget* window);

private:
    void DeleteContainerLayout();
    int FindWindowId(QWidget* window) const;

    QMap<int, QWidget*> m_windows;                  // not owned
    int m_splitType = 0;
    std::optional<tagLayoutTemplate> m_current;     // copy: a reload frees the set's templates
    QWidget* m_container = nullptr;                 // not owned
    std::shared_ptr<const CLayoutTemplateSet> m_templates; // shared by the layouts of one file
    bool m_singleWindow = false;
};
