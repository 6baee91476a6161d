// Rulecfg: the video-analysis rule editor.
//
// One session at a time. RulecfgInit puts the editor inside the host's widget (GUI thread);
// RulecfgSetChanRulecfg gives it the camera's connection data; RulecfgSetStreamSource logs
// in, reads the channel's rule record and starts the live picture: it blocks on the
// network, so hosts call it off the GUI thread. The operator draws line-crossing lines and
// intrusion polygons and drags their points; the editor's Save button calls the host's
// save callback, which takes the rules (RulecfgGetRules) and writes them with
// RulecfgSaveRules (blocking as well). RulecfgDestroy ends the session on every path,
// also after a failed start; it is harmless without a session.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::uint32_t RULECFG_GET_RULES = 6150; // the channel's rule record
constexpr std::uint32_t RULECFG_SET_RULES = 6151;

constexpr int RULECFG_MAX_RULES = 8;
constexpr int RULECFG_MAX_POINTS = 10;
constexpr int RULECFG_COORD_MAX = 10000; // points are kept in picture-relative units

enum { RULECFG_RULE_LINE = 1, RULECFG_RULE_INTRUSION = 2 };

// The host window and the editor's place in it. 64 bytes.
struct RULECFG_INIT_PARAM {
    std::uint64_t window;             // 0: WId of the host widget
    std::int32_t x;                   // 8
    std::int32_t y;                   // 12
    std::int32_t width;               // 16
    std::int32_t height;              // 20
    std::uint8_t reserved[40];        // 24
};
static_assert(sizeof(RULECFG_INIT_PARAM) == 64, "init block");

// The camera to reach. 208 bytes.
struct RULECFG_CHAN_PARAM {
    char address[16];                 // 0: not terminated when 16 long
    std::uint32_t port;               // 16
    std::uint8_t channel;             // 20
    char userName[32];                // 21
    char password[16];                // 53
    std::uint8_t reserved0[3];        // 69
    std::uint32_t reserved1;          // 72
    std::uint32_t reserved2;          // 76
    std::uint8_t reserved3[128];      // 80
};
static_assert(sizeof(RULECFG_CHAN_PARAM) == 208, "channel block");
static_assert(offsetof(RULECFG_CHAN_PARAM, password) == 53, "channel block");

struct RULECFG_POINT {
    std::uint16_t x;
    std::uint16_t y;
};

// One rule. 48 bytes.
struct RULECFG_RULE {
    std::uint8_t type;                // RULECFG_RULE_*
    std::uint8_t enabled;
    std::uint8_t pointCount;          // a line 2, a polygon 3..RULECFG_MAX_POINTS
    std::uint8_t reserved0;
    RULECFG_POINT points[RULECFG_MAX_POINTS];
    std::uint8_t reserved1[4];
};
static_assert(sizeof(RULECFG_RULE) == 48, "rule");

// The channel's rule record as the device keeps it. 392 bytes.
struct RULECFG_RULES {
    std::uint32_t size;               // sizeof(RULECFG_RULES)
    std::uint32_t count;              // 0..RULECFG_MAX_RULES
    RULECFG_RULE rules[RULECFG_MAX_RULES];
};
static_assert(sizeof(RULECFG_RULES) == 392, "rule record");

// Errors of RulecfgSetStreamSource and RulecfgSaveRules (0 success).
enum {
    RULECFG_OK = 0,
    RULECFG_ERR_NO_SESSION = 1,
    RULECFG_ERR_LOGIN = 2,
    RULECFG_ERR_READ = 3,
    RULECFG_ERR_WRITE = 4,
    RULECFG_ERR_STREAM = 5,
    RULECFG_ERR_RULES = 6,            // a rule record that does not hold together
};

typedef void (*RULECFG_SaveCallback)(void* user);

bool RulecfgInit(const RULECFG_INIT_PARAM* param);
bool RulecfgSetChanRulecfg(int source, const RULECFG_CHAN_PARAM* channel);
int RulecfgSetStreamSource(int source);
void RulecfgDestroy();

// The editor's rules now (GUI thread); false without a session.
bool RulecfgGetRules(RULECFG_RULES* rules);
// Writes rules to the device; on success the editor shows them as saved.
int RulecfgSaveRules(const RULECFG_RULES* rules);
void RulecfgSetSaveCallback(RULECFG_SaveCallback callback, void* user);
// True while a session exists.
bool RulecfgHasSession();
// A rule record that holds together: known types, point counts in range, coordinates in
// range.
bool RulecfgRulesValid(const RULECFG_RULES& rules);
