#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace AtmFramePieces = Vantic::AtmFramePieces;

// The fixed-width texts of the record. Read and written in the same codec, so a text the
// operator leaves as shown goes back byte for byte.
class CAtmText
{
public:
    // At most width bytes, up to the first zero.
    static QString Read(const std::uint8_t* field, std::size_t width);
    // The typed text trimmed, cut at a character boundary to width bytes and zero-filled;
    // a text that still reads as the field does leaves the field's bytes alone.
    static void Write(std::uint8_t* field, std::size_t width, const QString& typed);
    // Hex digits typed as characters: 1 for an odd length, 2 at a character that is no
    // hex digit (a blank included), 0 for a valid text (the empty one too).
    static int CheckHex(const QString& text);
    // The refusal of a CheckHex result, in the dialog's translation context.
    static QString HexRefusal(int result, const char* context);
};

// What the packet-identification dialog's controls hold.
struct tagPacketForm {
    QString start, stop, filter, position;
    bool startHex = false;
    bool stopHex = false;
    bool filterHex = false;
    bool filterOn = false;
};

// Start and stop identifiers and the packet filter. Works on copies of the two pieces.
class CPacketSetEdit
{
public:
    using Ident = Vantic::ConfigBlock<AtmFramePieces::kIdentBytes>;
    using Filter = Vantic::ConfigBlock<AtmFramePieces::kFilterBytes>;

    enum class Field { None, Start, Stop, Filter, Position };
    struct Refusal {
        Field field = Field::None;
        QString text;
        bool Ok() const { return field == Field::None; }
    };

    CPacketSetEdit();
    void Set(const std::uint8_t* ident, const std::uint8_t* filter);
    tagPacketForm Form() const;
    Refusal Check(const tagPacketForm& form) const;
    // Stores a checked form; the filter's mode, text and position only while it is on.
    void Store(const tagPacketForm& form);
    const Ident& IdentBlock() const { return m_ident; }
    const Filter& FilterBlock() const { return m_filter; }
    bool Changed() const { return m_ident != m_identRead || m_filter != m_filterRead; }

private:
    Ident m_ident{};
    Ident m_identRead{};
    Filter m_filter{};
    Filter m_filterRead{};
};

// What the transaction dialog's controls hold; a control keeps what it showed last when
// the rule shown has no such field.
struct tagRuleForm {
    int location = 0; // 0 token offset, 1 fixed offset
    QString fixedOffset, token, multiplier, extraLen;
    bool tokenHex = false;
    int length = 0; // 0 variable, 1 fixed, 2 auto
    QString fixedLength, min, max, termination, lengthValue, position;
    bool terminationHex = false;
    int overlay = 0; // 0 none, 1 custom position
    QString x, y, display, actionCode;
    bool actionHex = false;
};

// Where the card number, the trade amount, the serial number and ten trade actions lie in a
// packet and where they are overlaid. Works on a copy of the rules piece.
class CTransactionSetEdit
{
public:
    using Rules = Vantic::ConfigBlock<AtmFramePieces::kRulesBytes>;
    static constexpr int kMainTypes = 4; // card number, trade action, amount, serial number
    static constexpr int kSubTypes = 10; // the trade actions shown; two more are carried

    enum class Field {
        None, FixedOffset, Token, Multiplier, ExtraLen, Fixed, Min, Max, Termination,
        LengthValue, Position, X, Y, ActionCode
    };
    struct Refusal {
        Field field = Field::None;
        QString text;
        bool Ok() const { return field == Field::None; }
    };
    // Which inputs the form enables for a main type and its chosen location, length and
    // overlay.
    struct Enabled {
        bool fixedOffset = false, token = false;
        bool fixedLength = false, variable = false, autoLength = false, lengthRadios = false;
        bool overlay = false, action = false, subType = false;
    };

    CTransactionSetEdit();
    void Set(const std::uint8_t* rules);
    // The rule of a main type (and trade action for main type 1) into the form.
    void Fill(int mainType, int subType, tagRuleForm* form) const;
    static Enabled EnabledFor(int mainType, const tagRuleForm& form);
    // Empty enabled inputs, hex texts, then minimum against maximum.
    static Refusal Check(int mainType, const tagRuleForm& form);
    // Stores a checked form into the rule of a main type (and trade action).
    void Store(int mainType, int subType, const tagRuleForm& form);
    const Rules& RulesBlock() const { return m_rules; }
    bool Changed() const { return m_rules != m_rulesRead; }

private:
    std::size_t FieldRule(int mainType) const;

    Rules m_rules{};
    Rules m_rulesRead{};
};

// Which analog channels the transaction data triggers, and the delay.
class CTriggerSetEdit
{
public:
    using Block = Vantic::ConfigBlock<AtmFramePieces::kTriggerBytes>;

    struct Refusal {
        bool refused = false;
        QString text;
        bool Ok() const { return !refused; }
    };

    CTriggerSetEdit();
    // channelCount and startChannel as the device parameters give them.
    void Set(const std::uint8_t* block, int channelCount, int startChannel);
    // One row a channel, at most one a flag.
    int Rows() const;
    QString RowText(int row) const;
    bool Flag(int row) const;
    bool DelayOn() const;
    // The delay as shown: empty while it is off.
    QString DelayText() const;
    static Refusal Check(bool delayOn, const QString& delayText);
    // Stores the rows' marks and, while the delay is on, its value; flags without a row and
    // a delay that is off keep their values.
    void Store(const std::vector<bool>& marks, bool delayOn, const QString& delayText);
    const Block& TriggerBlock() const { return m_block; }
    bool Changed() const { return m_block != m_blockRead; }

private:
    Block m_block{};
    Block m_blockRead{};
    int m_channelCount = 0;
    int m_startChannel = 0;
};
