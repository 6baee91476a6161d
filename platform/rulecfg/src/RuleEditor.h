#pragma once

#include "rulecfg/Rulecfg.h"

#include <QWidget>

#include <functional>
#include <mutex>

class QLabel;
class QPainter;
class QPushButton;

namespace rulecfg {

// The drawing surface: the live picture plays inside it, the rules are drawn over it and
// the mouse edits them. A left click adds a point while drawing (a line ends at its second
// point, a polygon when its first point is clicked again, or at its last allowed point);
// otherwise it picks a rule and a press on a point's handle drags it.
class CRuleCanvas : public QWidget
{
    Q_OBJECT
public:
    enum class Tool { Pick, Line, Intrusion };
    static constexpr int kHandleRadiusPx = 6;

    explicit CRuleCanvas(QWidget* parent = nullptr);

    void SetRules(const RULECFG_RULES& rules);
    RULECFG_RULES Rules() const;
    void SetTool(Tool tool);
    Tool CurrentTool() const { return m_tool; }
    int Selected() const { return m_selected; }
    void DeleteSelected();
    // Draws the rules; also called from the picture's draw callback, on the GUI thread.
    void Paint(QPainter& painter, const QSize& size) const;

signals:
    void SignalChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF ToWidget(const RULECFG_POINT& point, const QSize& size) const;
    RULECFG_POINT ToRule(const QPointF& at) const;
    bool HitHandle(const QPointF& at, int* rule, int* point) const;
    int HitRule(const QPointF& at) const;
    void FinishDraft();

    RULECFG_RULES m_rules{};
    RULECFG_RULE m_draft{};
    bool m_drafting = false;
    Tool m_tool = Tool::Pick;
    int m_selected = -1;
    int m_dragRule = -1;
    int m_dragPoint = -1;
};

// The editor: its tool buttons, the state line and the canvas.
class CRuleEditor : public QWidget
{
    Q_OBJECT
public:
    explicit CRuleEditor(QWidget* parent = nullptr);

    CRuleCanvas* Canvas() const { return m_pCanvas; }
    void SetSaveHandler(std::function<void()> handler) { m_saveHandler = std::move(handler); }
    void ShowState(const QString& text);
    // Rules as the device holds them now; the editor shows them as saved.
    void ShowSaved(const RULECFG_RULES& rules, bool replaceDrawn);

private:

    CRuleCanvas* m_pCanvas = nullptr;       // owned by the widget tree
    QPushButton* m_pLine = nullptr;         // owned by the widget tree
    QPushButton* m_pIntrusion = nullptr;    // owned by the widget tree
    QPushButton* m_pDelete = nullptr;       // owned by the widget tree
    QPushButton* m_pSave = nullptr;         // owned by the widget tree
    QLabel* m_pState = nullptr;             // owned by the widget tree
    std::function<void()> m_saveHandler;
};

} // namespace rulecfg
