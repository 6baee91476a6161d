#include "RuleEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace rulecfg {

namespace {

QColor RuleColor(const RULECFG_RULE& rule)
{
    return rule.type == RULECFG_RULE_LINE ? QColor(255, 220, 0) : QColor(255, 60, 60);
}

} // namespace

CRuleCanvas::CRuleCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName("RuleCanvas");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    m_rules.size = sizeof(RULECFG_RULES);
}

void CRuleCanvas::SetRules(const RULECFG_RULES& rules)
{
    m_rules = rules;
    m_rules.size = sizeof(RULECFG_RULES);
    m_drafting = false;
    m_selected = -1;
    m_dragRule = m_dragPoint = -1;
    update();
    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->update();
}

RULECFG_RULES CRuleCanvas::Rules() const
{
    return m_rules;
}

void CRuleCanvas::SetTool(Tool tool)
{
    m_tool = tool;
    m_drafting = false;
    update();
}

void CRuleCanvas::DeleteSelected()
{
    if (m_selected < 0 || m_selected >= int(m_rules.count))
        return;
    std::copy(m_rules.rules + m_selected + 1, m_rules.rules + m_rules.count,
              m_rules.rules + m_selected);
    --m_rules.count;
    m_rules.rules[m_rules.count] = RULECFG_RULE{};
    m_selected = -1;
    update();
    emit SignalChanged();
}

QPointF CRuleCanvas::ToWidget(const RULECFG_POINT& point, const QSize& size) const
{
    return {point.x * double(size.width()) / RULECFG_COORD_MAX,
            point.y * double(size.height()) / RULECFG_COORD_MAX};
}

RULECFG_POINT CRuleCanvas::ToRule(const QPointF& at) const
{
    const double w = std::max(1, width());
    const double h = std::max(1, height());
    const auto clamp = [](double v) {
        return std::uint16_t(std::clamp(std::lround(v), 0L, long(RULECFG_COORD_MAX)));
    };
    return {clamp(at.x() * RULECFG_COORD_MAX / w), clamp(at.y() * RULECFG_COORD_MAX / h)};
}

bool CRuleCanvas::HitHandle(const QPointF& at, int* rule, int* point) const
{
    for (int r = int(m_rules.count) - 1; r >= 0; --r) {
        const RULECFG_RULE& each = m_rules.rules[r];
        for (int p = 0; p < each.pointCount; ++p) {
            const QPointF handle = ToWidget(each.points[p], size());
            if (std::hypot(handle.x() - at.x(), handle.y() - at.y()) <= kHandleRadiusPx) {
                *rule = r;
                *point = p;
                return true;
            }
        }
    }
    return false;
}

int CRuleCanvas::HitRule(const QPointF& at) const
{
    for (int r = int(m_rules.count) - 1; r >= 0; --r) {
        const RULECFG_RULE& each = m_rules.rules[r];
        QPolygonF shape;
        for (int p = 0; p < each.pointCount; ++p)
            shape << ToWidget(each.points[p], size());
        if (each.type == RULECFG_RULE_INTRUSION && shape.containsPoint(at, Qt::OddEvenFill))
            return r;
        if (each.type == RULECFG_RULE_LINE && shape.size() == 2) {
            const QPointF d = shape[1] - shape[0];
            const double lengthSq = QPointF::dotProduct(d, d);
            const double t = lengthSq > 0 ? std::clamp(
                                 QPointF::dotProduct(at - shape[0], d) / lengthSq, 0.0, 1.0)
                                          : 0.0;
            const QPointF nearest = shape[0] + t * d;
            if (std::hypot(nearest.x() - at.x(), nearest.y() - at.y()) <= kHandleRadiusPx)
                return r;
        }
    }
    return -1;
}

void CRuleCanvas::FinishDraft()
{
    m_drafting = false;
    if (m_rules.count < RULECFG_MAX_RULES) {
        m_rules.rules[m_rules.count] = m_draft;
        m_selected = int(m_rules.count);
        ++m_rules.count;
        emit SignalChanged();
    }
    m_tool = Tool::Pick;
    update();
}

void CRuleCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // A right click drops an unfinished rule.
        m_drafting = false;
        update();
        return;
    }
    const QPointF at = event->position();
    if (m_tool != Tool::Pick) {
        if (m_rules.count >= RULECFG_MAX_RULES)
            return;
        if (!m_drafting) {
            m_draft = RULECFG_RULE{};
            m_draft.type = m_tool == Tool::Line ? RULECFG_RULE_LINE : RULECFG_RULE_INTRUSION;
            m_draft.enabled = 1;
            m_drafting = true;
        } else if (m_draft.type == RULECFG_RULE_INTRUSION && m_draft.pointCount >= 3) {
            const QPointF first = ToWidget(m_draft.points[0], size());
            if (std::hypot(first.x() - at.x(), first.y() - at.y()) <= kHandleRadiusPx) {
                FinishDraft();
                return;
            }
        }
        m_draft.points[m_draft.pointCount++] = ToRule(at);
        if ((m_draft.type == RULECFG_RULE_LINE && m_draft.pointCount == 2)
            || m_draft.pointCount == RULECFG_MAX_POINTS)
            FinishDraft();
        update();
        return;
    }
    int rule = -1;
    int point = -1;
    if (HitHandle(at, &rule, &point)) {
        m_selected = m_dragRule = rule;
        m_dragPoint = point;
    } else {
        m_selected = HitRule(at);
    }
    update();
}

void CRuleCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragRule < 0)
        return;
    m_rules.rules[m_dragRule].points[m_dragPoint] = ToRule(event->position());
    update();
}

void CRuleCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragRule < 0)
        return;
    m_rules.rules[m_dragRule].points[m_dragPoint] = ToRule(event->position());
    m_dragRule = m_dragPoint = -1;
    update();
    emit SignalChanged();
}

void CRuleCanvas::Paint(QPainter& painter, const QSize& size) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const auto drawRule = [&](const RULECFG_RULE& rule, bool selected, bool draft) {
        QPolygonF shape;
        for (int p = 0; p < rule.pointCount; ++p)
            shape << ToWidget(rule.points[p], size);
        QColor color = RuleColor(rule);
        painter.setPen(QPen(color, selected ? 3 : 2, draft ? Qt::DashLine : Qt::SolidLine));
        if (rule.type == RULECFG_RULE_INTRUSION && !draft && shape.size() >= 3) {
            color.setAlpha(60);
            painter.setBrush(color);
            painter.drawPolygon(shape);
        } else {
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(shape);
        }
        painter.setBrush(Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        for (const QPointF& handle : shape)
            painter.drawEllipse(handle, kHandleRadiusPx - 2, kHandleRadiusPx - 2);
    };
    for (int r = 0; r < int(m_rules.count); ++r)
        drawRule(m_rules.rules[r], r == m_selected, false);
    if (m_drafting)
        drawRule(m_draft, true, true);
}

void CRuleCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 24, 24));
    Paint(painter, size());
}

CRuleEditor::CRuleEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName("RuleEditor");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pBar = new QHBoxLayout;
    m_pLine = new QPushButton(tr("Line Crossing"), this);
    m_pLine->setObjectName("RuleLine");
    m_pIntrusion = new QPushButton(tr("Intrusion"), this);
    m_pIntrusion->setObjectName("RuleIntrusion");
    m_pDelete = new QPushButton(tr("Delete"), this);
    m_pDelete->setObjectName("RuleDelete");
    m_pSave = new QPushButton(tr("Save"), this);
    m_pSave->setObjectName("RuleSave");
    m_pState = new QLabel(this);
    m_pState->setObjectName("RuleState");
    m_pState->setTextFormat(Qt::PlainText);
    for (QPushButton* pButton : {m_pLine, m_pIntrusion, m_pDelete})
        pBar->addWidget(pButton);
    pBar->addWidget(m_pState, 1);
    pBar->addWidget(m_pSave);
    pLayout->addLayout(pBar);
    m_pCanvas = new CRuleCanvas(this);
    pLayout->addWidget(m_pCanvas, 1);

    connect(m_pLine, &QPushButton::clicked, this,
            [this] { m_pCanvas->SetTool(CRuleCanvas::Tool::Line); });
    connect(m_pIntrusion, &QPushButton::clicked, this,
            [this] { m_pCanvas->SetTool(CRuleCanvas::Tool::Intrusion); });
    connect(m_pDelete, &QPushButton::clicked, m_pCanvas, &CRuleCanvas::DeleteSelected);
    connect(m_pSave, &QPushButton::clicked, this, [this] {
        if (m_saveHandler)
            m_saveHandler();
    });
    connect(m_pCanvas, &CRuleCanvas::SignalChanged, this, [this] {
        ShowState(tr("Not saved"));
    });
}

void CRuleEditor::ShowState(const QString& text)
{
    m_pState->setText(text);
}

void CRuleEditor::ShowSaved(const RULECFG_RULES& rules, bool replaceDrawn)
{
    if (replaceDrawn)
        m_pCanvas->SetRules(rules);
    ShowState(tr("Saved"));
}


} // namespace rulecfg
