#pragma once

#include "ui/Playback/Chart/TimeSlider.h"

#include <cstdint>

class CTagSeries;
class QAction;

// The one-channel time line with the recording's tags: a span on the record band and an
// icon above its start. A left click on an icon jumps to the tag; a right click offers
// rename and delete. The device work is left to the owner, told by signals.
class CTagTimeSlider : public CTimeSlider
{
    Q_OBJECT
public:
    // The role of a tag pair that holds the tag's name.
    static constexpr int kTagNameRole = 32;

    explicit CTagTimeSlider(QWidget* parent = nullptr);

    void AddTags(const QList<CDateTimePair>& tags);
    void ClearSegments() override;
    CTagSeries* GetTagSeries() const { return m_pTagSeries; }
    // The tag the open menu belongs to (its start as an axis value); -1 without a menu.
    int GetCurrentTag() const { return m_nCurrentTag; }

signals:
    void SignalDelTag(int64_t time);
    void SignalSetTagLable(const QString& name, int64_t time);
    void SignalBeginEditTag();
    void SignalEndEditTag();

public slots:
    void OnSlotSaveTag(const QString& name);
    void RightMouseResponse(const QPoint& position);
    void OnSlotEdit();
    void OnSlotDel();

protected:
    void InitExtraSeries() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int64_t CurrentTagTime() const;
    bool HitTag(const QPoint& position, int& time) const;

    CTagSeries* m_pTagSeries = nullptr; // owned by the chart view
    QAction* m_pEditAction = nullptr;   // child
    QAction* m_pDeleteAction = nullptr; // child
    int m_nCurrentTag = -1;
};
