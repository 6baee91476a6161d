#pragma once

// Parse side of the records declared with VANTIC_DECLARE_ABILITY_RECORD; included
// by the sources that define them.
#include "module/InfoMgr/CapabilitySet/AbilityReader.h"
#include "module/InfoMgr/CapabilitySet/AbilityRecord.h"

#define VANTIC_RECORD_READ_Nested(name) ReadNestedPresent(reader, #name, name, present);
#define VANTIC_RECORD_READ_ContentNumber(name) \
    if (reader.UIntByContent(#name, name))     \
        present = true;
#define VANTIC_RECORD_READ_Options(name) ReadOptionsPresent(reader, #name, name, present);
#define VANTIC_RECORD_READ_AttrBounds(name)          \
    if (reader.BoundsByAttributes(#name, name))      \
        present = true;
#define VANTIC_RECORD_READ(name, type, kind) VANTIC_RECORD_READ_##kind(name)

#define VANTIC_DEFINE_ABILITY_RECORD(Type, FIELDS) \
    Type::Type(const std::string& text)            \
    {                                              \
        Parse(text);                               \
    }                                              \
    void Type::Parse(const std::string& text)      \
    {                                              \
        if (text.empty())                          \
            return;                                \
        CAbilityReader reader(text);               \
        FIELDS(VANTIC_RECORD_READ)                 \
    }
