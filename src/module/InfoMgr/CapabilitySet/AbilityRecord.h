#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>

// Records generated from one field table each: X(member and element name, type, kind).
// The parse looks the elements up in table order. Kinds (read in AbilityRecordParse.h):
//   Nested         inner markup parsed by the member; marks present when it is
//   ContentNumber  unsigned number of the inner markup; marks present when found
//   Options        "opt" attribute words; marks present when there are any
//   AttrBounds     "min"/"max" attributes; marks present when found
#define VANTIC_RECORD_FIELD(name, type, kind) type name{};
#define VANTIC_DECLARE_ABILITY_RECORD(Type, FIELDS)                \
    struct Type                                                    \
    {                                                              \
        bool present = false;                                      \
        FIELDS(VANTIC_RECORD_FIELD)                                \
        explicit Type(const std::string& text = std::string());    \
        void Parse(const std::string& text);                       \
    };
