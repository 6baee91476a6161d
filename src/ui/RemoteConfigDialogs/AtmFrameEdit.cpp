#include "ui/RemoteConfigDialogs/AtmFrameEdit.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string>

using namespace Vantic;
using namespace Vantic::ConfigRecord;
// The rules' fields, named as the record header names them.
using namespace Vantic::AtmRulesPiece;

namespace {

// A choice stored as a byte: left as read when the form still shows what the byte showed,
// so a code the form cannot show is not rewritten by looking at it.
void StoreChoice(std::uint8_t* data, std::size_t offset, int chosen, int shown)
{
    if (chosen != shown)
        SetU8(data, offset, std::uint8_t(chosen));
}

int NonZero(const std::uint8_t* data, std::size_t offset)
{
    return U8(data, offset) != 0 ? 1 : 0;
}

int IsOne(const std::uint8_t* data, std::size_t offset)
{
    return U8(data, offset) == 1 ? 1 : 0;
}

int LengthChoice(const std::uint8_t* data)
{
    const int type = U8(data, kLengthType);
    return type == 0 || type == 1 ? type : 2;
}

std::uint8_t ByteOf(const QString& text)
{
    return std::uint8_t(std::min(text.toUInt(), 255u));
}

QString Number(std::uint32_t value)
{
    return QString::number(value);
}

// The hex refusals, marked in both dialogs' contexts; the source texts are the same.
const char* const kHexTexts[][2] = {
    {QT_TRANSLATE_NOOP("CPacketSet", "Hex must be even number, please input again."),
     QT_TRANSLATE_NOOP("CPacketSet", "Please input valid hex digit.")},
    {QT_TRANSLATE_NOOP("CTransactionSet", "Hex must be even number, please input again."),
     QT_TRANSLATE_NOOP("CTransactionSet", "Please input valid hex digit.")},
};

} // namespace

// ---- texts ----

QString CAtmText::Read(const std::uint8_t* field, std::size_t width)
{
    return ToQString(FieldText(field, width).c_str(), TEXT_ENCODING_LANGUAGE);
}

void CAtmText::Write(std::uint8_t* field, std::size_t width, const QString& typed)
{
    if (typed == Read(field, width))
        return;
    const QString text = typed.trimmed();
    // Character by character, so a cut never splits one.
    std::string bytes;
    for (int i = 0; i < text.size();) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const std::string piece = ToStdString(text.mid(i, length), TEXT_ENCODING_LANGUAGE);
        if (bytes.size() + piece.size() > width)
            break;
        bytes += piece;
        i += length;
    }
    std::memset(field, 0, width);
    std::memcpy(field, bytes.data(), bytes.size());
}

int CAtmText::CheckHex(const QString& text)
{
    if (text.size() % 2 != 0)
        return 1;
    for (const QChar c : text) {
        const bool digit = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!digit)
            return 2;
    }
    return 0;
}

QString CAtmText::HexRefusal(int result, const char* context)
{
    return QCoreApplication::translate(context, kHexTexts[0][result == 1 ? 0 : 1]);
}

// ---- packet identification ----

CPacketSetEdit::CPacketSetEdit() = default;

void CPacketSetEdit::Set(const std::uint8_t* ident, const std::uint8_t* filter)
{
    std::memcpy(m_ident.data(), ident, m_ident.size());
    std::memcpy(m_filter.data(), filter, m_filter.size());
    m_identRead = m_ident;
    m_filterRead = m_filter;
}

tagPacketForm CPacketSetEdit::Form() const
{
    const std::uint8_t* ident = m_ident.data();
    const std::uint8_t* filter = m_filter.data();
    tagPacketForm form;
    form.start = CAtmText::Read(ident + AtmIdentPiece::kStart, AtmIdentPiece::kTextBytes);
    form.startHex = IsOne(ident, AtmIdentPiece::kStartMode) != 0;
    form.stop = CAtmText::Read(ident + AtmIdentPiece::kStop, AtmIdentPiece::kTextBytes);
    form.stopHex = IsOne(ident, AtmIdentPiece::kStopMode) != 0;
    form.filterOn = IsOne(filter, AtmFilterPiece::kOn) != 0;
    form.filter = CAtmText::Read(filter + AtmFilterPiece::kText, AtmFilterPiece::kTextBytes);
    form.position = Number(U8(filter, AtmFilterPiece::kPosition));
    form.filterHex = IsOne(filter, AtmFilterPiece::kMode) != 0;
    return form;
}

CPacketSetEdit::Refusal CPacketSetEdit::Check(const tagPacketForm& form) const
{
    static const char* const kContext = "CPacketSet";
    if (form.startHex) {
        if (const int result = CAtmText::CheckHex(form.start.trimmed()))
            return {Field::Start, CAtmText::HexRefusal(result, kContext)};
    }
    if (form.stopHex) {
        if (const int result = CAtmText::CheckHex(form.stop.trimmed()))
            return {Field::Stop, CAtmText::HexRefusal(result, kContext)};
    }
    if (form.filterOn) {
        if (form.position.isEmpty())
            return {Field::Position, QCoreApplication::translate("CPacketSet", "Position cannot be empty.")};
        if (form.filterHex) {
            if (const int result = CAtmText::CheckHex(form.filter.trimmed()))
                return {Field::Filter, CAtmText::HexRefusal(result, kContext)};
        }
    }
    return {};
}

void CPacketSetEdit::Store(const tagPacketForm& form)
{
    std::uint8_t* ident = m_ident.data();
    std::uint8_t* filter = m_filter.data();
    StoreChoice(ident, AtmIdentPiece::kStartMode, form.startHex ? 1 : 0, IsOne(ident, AtmIdentPiece::kStartMode));
    CAtmText::Write(ident + AtmIdentPiece::kStart, AtmIdentPiece::kTextBytes, form.start);
    StoreChoice(ident, AtmIdentPiece::kStopMode, form.stopHex ? 1 : 0, IsOne(ident, AtmIdentPiece::kStopMode));
    CAtmText::Write(ident + AtmIdentPiece::kStop, AtmIdentPiece::kTextBytes, form.stop);
    StoreChoice(filter, AtmFilterPiece::kOn, form.filterOn ? 1 : 0, IsOne(filter, AtmFilterPiece::kOn));
    if (!form.filterOn)
        return;
    StoreChoice(filter, AtmFilterPiece::kMode, form.filterHex ? 1 : 0, IsOne(filter, AtmFilterPiece::kMode));
    CAtmText::Write(filter + AtmFilterPiece::kText, AtmFilterPiece::kTextBytes, form.filter);
    SetU8(filter, AtmFilterPiece::kPosition, ByteOf(form.position));
}

// ---- transaction fields ----

CTransactionSetEdit::CTransactionSetEdit() = default;

void CTransactionSetEdit::Set(const std::uint8_t* rules)
{
    std::memcpy(m_rules.data(), rules, m_rules.size());
    m_rulesRead = m_rules;
}

std::size_t CTransactionSetEdit::FieldRule(int mainType) const
{
    return mainType == 2 ? kAmountRule : mainType == 3 ? kSerialRule : kCardRule;
}

void CTransactionSetEdit::Fill(int mainType, int subType, tagRuleForm* form) const
{
    const bool action = mainType == 1;
    const std::uint8_t* rule =
        m_rules.data()
        + (action ? kActionRules + kActionRuleBytes * std::size_t(std::clamp(subType, 0, kSubTypes - 1))
                  : FieldRule(mainType));
    form->location = NonZero(rule, kLocation);
    form->fixedOffset = Number(U32(rule, kFixedOffset));
    form->token = CAtmText::Read(rule + kToken, kTextBytes);
    form->tokenHex = NonZero(rule, kTokenMode) != 0;
    form->multiplier = Number(U8(rule, kMultiplier));
    form->extraLen = Number(U8(rule, kExtraLen));
    if (action) {
        form->overlay = NonZero(rule, kActOverlay);
        form->x = Number(U32(rule, kActX));
        form->y = Number(U32(rule, kActY));
        form->display = CAtmText::Read(rule + kActDisplay, kTextBytes);
        form->actionCode = CAtmText::Read(rule + kActCode, kTextBytes);
        form->actionHex = NonZero(rule, kActMode) != 0;
        return;
    }
    form->length = LengthChoice(rule);
    form->fixedLength = Number(U32(rule, kFixedLength));
    form->min = Number(U32(rule, kMin));
    form->max = Number(U32(rule, kMax));
    form->termination = CAtmText::Read(rule + kTermination, kTextBytes);
    form->terminationHex = NonZero(rule, kTermMode) != 0;
    form->lengthValue = Number(U32(rule, kLengthValue));
    form->position = Number(U32(rule, kPosition));
    form->overlay = IsOne(rule, kOverlay);
    form->x = Number(U32(rule, kX));
    form->y = Number(U32(rule, kY));
    form->display = CAtmText::Read(rule + kDisplay, kTextBytes);
}

CTransactionSetEdit::Enabled CTransactionSetEdit::EnabledFor(int mainType, const tagRuleForm& form)
{
    Enabled enabled;
    enabled.fixedOffset = form.location == 1;
    enabled.token = form.location == 0;
    enabled.overlay = form.overlay == 1;
    enabled.action = enabled.subType = mainType == 1;
    if (mainType != 1) {
        enabled.lengthRadios = true;
        enabled.fixedLength = form.length == 1;
        enabled.variable = form.length == 0;
        enabled.autoLength = form.length == 2;
    }
    return enabled;
}

CTransactionSetEdit::Refusal CTransactionSetEdit::Check(int mainType, const tagRuleForm& form)
{
    static const char* const kContext = "CTransactionSet";
    const Enabled on = EnabledFor(mainType, form);
    const struct {
        bool enabled;
        const QString& text;
        Field field;
        const char* message;
    } empties[] = {
        {on.fixedOffset, form.fixedOffset, Field::FixedOffset,
         QT_TRANSLATE_NOOP("CTransactionSet", "Fixed offset cannot be empty.")},
        {on.token, form.multiplier, Field::Multiplier,
         QT_TRANSLATE_NOOP("CTransactionSet", "Multiplier cannot be empty.")},
        {on.token, form.extraLen, Field::ExtraLen,
         QT_TRANSLATE_NOOP("CTransactionSet", "Extra character len cannot be empty.")},
        {on.fixedLength, form.fixedLength, Field::Fixed,
         QT_TRANSLATE_NOOP("CTransactionSet", "Fixed cannot be empty.")},
        {on.variable, form.min, Field::Min, QT_TRANSLATE_NOOP("CTransactionSet", "Min cannot be empty.")},
        {on.variable, form.max, Field::Max, QT_TRANSLATE_NOOP("CTransactionSet", "Max cannot be empty.")},
        {on.autoLength, form.lengthValue, Field::LengthValue,
         QT_TRANSLATE_NOOP("CTransactionSet", "Length value cannot be empty.")},
        {on.autoLength, form.position, Field::Position,
         QT_TRANSLATE_NOOP("CTransactionSet", "Position cannot be empty.")},
        {on.overlay, form.x, Field::X, QT_TRANSLATE_NOOP("CTransactionSet", "X-axis cannot be empty.")},
        {on.overlay, form.y, Field::Y, QT_TRANSLATE_NOOP("CTransactionSet", "Y-axis cannot be empty.")},
    };
    for (const auto& empty : empties) {
        if (empty.enabled && empty.text.isEmpty())
            return {empty.field, QCoreApplication::translate(kContext, empty.message)};
    }
    const struct {
        bool tested;
        const QString& text;
        Field field;
    } hexes[] = {
        {form.location == 0 && form.tokenHex, form.token, Field::Token},
        {form.length == 0 && form.terminationHex, form.termination, Field::Termination},
        {mainType == 1 && form.actionHex, form.actionCode, Field::ActionCode},
    };
    for (const auto& hex : hexes) {
        if (!hex.tested)
            continue;
        if (const int result = CAtmText::CheckHex(hex.text))
            return {hex.field, CAtmText::HexRefusal(result, kContext)};
    }
    // Also while the length is not variable: the stored pair must stay consistent.
    if (form.max.trimmed().toInt() < form.min.trimmed().toInt())
        return {Field::Max, QCoreApplication::translate(
                                "CTransactionSet", "Variable max value should not be less than min value.")};
    return {};
}

void CTransactionSetEdit::Store(int mainType, int subType, const tagRuleForm& form)
{
    const bool action = mainType == 1;
    std::uint8_t* rule =
        m_rules.data()
        + (action ? kActionRules + kActionRuleBytes * std::size_t(std::clamp(subType, 0, kSubTypes - 1))
                  : FieldRule(mainType));
    // Location: the fields of the other choice keep their values.
    if (form.location == 1) {
        StoreChoice(rule, kLocation, 1, NonZero(rule, kLocation));
        SetU32(rule, kFixedOffset, form.fixedOffset.toUInt());
    } else {
        StoreChoice(rule, kLocation, 0, NonZero(rule, kLocation));
        StoreChoice(rule, kTokenMode, form.tokenHex ? 1 : 0, NonZero(rule, kTokenMode));
        CAtmText::Write(rule + kToken, kTextBytes, form.token);
        SetU8(rule, kMultiplier, ByteOf(form.multiplier));
        SetU8(rule, kExtraLen, ByteOf(form.extraLen));
    }
    if (action) {
        if (form.overlay == 1) {
            StoreChoice(rule, kActOverlay, 1, NonZero(rule, kActOverlay));
            SetU32(rule, kActX, form.x.toUInt());
            SetU32(rule, kActY, form.y.toUInt());
        } else {
            StoreChoice(rule, kActOverlay, 0, NonZero(rule, kActOverlay));
        }
        CAtmText::Write(rule + kActDisplay, kTextBytes, form.display);
        StoreChoice(rule, kActMode, form.actionHex ? 1 : 0, NonZero(rule, kActMode));
        CAtmText::Write(rule + kActCode, kTextBytes, form.actionCode);
        return;
    }
    if (form.length == 1) {
        StoreChoice(rule, kLengthType, 1, LengthChoice(rule));
        SetU32(rule, kFixedLength, form.fixedLength.toUInt());
    } else if (form.length == 0) {
        StoreChoice(rule, kLengthType, 0, LengthChoice(rule));
        SetU32(rule, kMin, form.min.toUInt());
        SetU32(rule, kMax, form.max.toUInt());
        StoreChoice(rule, kTermMode, form.terminationHex ? 1 : 0, NonZero(rule, kTermMode));
        CAtmText::Write(rule + kTermination, kTextBytes, form.termination);
    } else {
        StoreChoice(rule, kLengthType, 2, LengthChoice(rule));
        SetU32(rule, kLengthValue, form.lengthValue.toUInt());
        SetU32(rule, kPosition, form.position.toUInt());
    }
    if (form.overlay == 1) {
        StoreChoice(rule, kOverlay, 1, IsOne(rule, kOverlay));
        SetU32(rule, kX, form.x.toUInt());
        SetU32(rule, kY, form.y.toUInt());
    } else {
        StoreChoice(rule, kOverlay, 0, IsOne(rule, kOverlay));
    }
    CAtmText::Write(rule + kDisplay, kTextBytes, form.display);
}

// ---- trigger channels ----

CTriggerSetEdit::CTriggerSetEdit() = default;

void CTriggerSetEdit::Set(const std::uint8_t* block, int channelCount, int startChannel)
{
    std::memcpy(m_block.data(), block, m_block.size());
    m_blockRead = m_block;
    m_channelCount = std::max(channelCount, 0);
    m_startChannel = startChannel;
}

int CTriggerSetEdit::Rows() const
{
    // The block has a flag for the first 64 channels only.
    return std::min(m_channelCount, AtmTriggerPiece::kFlags);
}

QString CTriggerSetEdit::RowText(int row) const
{
    const int number = row + 1 - m_startChannel + 1;
    return QCoreApplication::translate("CTriggerSet", "Analog ") + QString::asprintf("%02d", number);
}

bool CTriggerSetEdit::Flag(int row) const
{
    return row >= 0 && row < AtmTriggerPiece::kFlags && U8(m_block.data(), std::size_t(row)) == 1;
}

bool CTriggerSetEdit::DelayOn() const
{
    return U8(m_block.data(), AtmTriggerPiece::kDelayOn) == 1;
}

QString CTriggerSetEdit::DelayText() const
{
    return DelayOn() ? Number(U32(m_block.data(), AtmTriggerPiece::kDelay)) : QString();
}

CTriggerSetEdit::Refusal CTriggerSetEdit::Check(bool delayOn, const QString& delayText)
{
    if (delayOn && delayText.isEmpty())
        return {true, QCoreApplication::translate("CTriggerSet", "Time delay cannot be empty.")};
    return {};
}

void CTriggerSetEdit::Store(const std::vector<bool>& marks, bool delayOn, const QString& delayText)
{
    std::uint8_t* block = m_block.data();
    const int rows = std::min(Rows(), int(marks.size()));
    for (int row = 0; row < rows; ++row)
        StoreChoice(block, std::size_t(row), marks[std::size_t(row)] ? 1 : 0, IsOne(block, std::size_t(row)));
    StoreChoice(block, AtmTriggerPiece::kDelayOn, delayOn ? 1 : 0, IsOne(block, AtmTriggerPiece::kDelayOn));
    if (delayOn)
        SetU32(block, AtmTriggerPiece::kDelay, delayText.toUInt());
}
