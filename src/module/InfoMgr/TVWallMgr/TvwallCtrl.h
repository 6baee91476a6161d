#pragma once

#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/TVWallMgr/MonitorInfo.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Singleton.h"

#include <memory>
#include <vector>

struct DLK_MATRIX_STREAM_SOURCE;
struct DLK_MATRIX_DISPLAY_CFG;

namespace Vantic {

class CDecoderMgr;
class CDeviceMgr;
class CGroupMgr;
class CSMSMgr;
class CSystemParamMgr;

// Result codes of the decode operations.
enum TvwallResult
{
    TVWALL_RESULT_OK = 0,
    TVWALL_RESULT_LOGIN_FAILED = 1,
    TVWALL_RESULT_NO_DECODE_CHANNEL = 2,
    TVWALL_RESULT_FAILED = 3,
    TVWALL_RESULT_NO_ALARM_WINDOW = 4,
};

// Error numbers of the TV wall (module 5, library 0).
enum TvwallErrorNumber
{
    TVWALL_ERROR_LOGIN = 1,
    TVWALL_ERROR_NO_DECODE_CHANNEL = 2,
    TVWALL_ERROR_FAILED = 3,
};

enum TvwallSaveType
{
    TVWALL_SAVE_LAYOUT_AND_CHANNELS = 1,
    TVWALL_SAVE_PLACES_ONLY = 2,
};

enum TvwallMonitorRefresh
{
    TVWALL_MONITORS_STORED = 0,
    TVWALL_MONITORS_REFRESH = 1,
};

enum TvwallCycle
{
    TVWALL_CYCLE_OFF = 0,
    TVWALL_CYCLE_ON = 1,
};

// A layout save that may stop between decoders. Each decoder's monitors are one write through
// the gate of the work that saves, noted under the decoder's row; once its call ended no
// decoder is sent anything more, and each decoder not reached keeps its part of stored (the
// layout stored before) on the device and in the database. A decoder's monitors go together:
// they share its decode channels.
struct TvwallSaveStop
{
    std::vector<MonitorInfo> stored;
    // Out: the decoder rows not reached, and the wall as stored, in the order of the
    // monitors given, the stored monitors of rows not reached in place of theirs.
    std::vector<int> unsentDecoders;
    std::vector<MonitorInfo> wall;
};

// The cyclic-decoding list holds at most this many cameras.
constexpr int kTvwallMaxCycleCameras = 64;

// The wall's decoders and monitors, and every device-library call on a decoder's
// display configuration and decode channels. Used on the GUI thread only.
// It keeps its own copies of the monitors it was given, never the caller's objects.
class CTvwallCtrl : public CSingleton<CTvwallCtrl>, public CBaseErrorCode
{
public:
    static std::unique_ptr<CTvwallCtrl> Create(CModuleContext& context);
    CTvwallCtrl(CDecoderMgr& decoderMgr, CDeviceMgr& deviceMgr, CGroupMgr& groupMgr,
                CSMSMgr& smsMgr, CSystemParamMgr& paramMgr);
    virtual ~CTvwallCtrl() = default;
    CHandle<CDecoder> GetDecoder(int decoderIndex);
    void GetDecoders(std::vector<CHandle<CDecoder>>& decoders);
    void AddDecoder(const CHandle<CDecoder>& hDecoder);
    void RemoveDecoder(const CHandle<CDecoder>& hDecoder);
    CHandle<CDecOutput> GetOutput(int decoderIndex, int outputIndex);

    // Appends the monitors of all placed outputs; the new objects are the caller's.
    void GetMonitors(std::vector<MonitorInfo*>& monitors, TvwallMonitorRefresh refresh);
    void SetMonitors(const std::vector<MonitorInfo*>& monitors);
    bool SaveMonitors(std::vector<MonitorInfo*>& monitors, TvwallSaveType saveType);
    bool SaveMonitors(std::vector<MonitorInfo*>& monitors, TvwallSaveType saveType,
                      TvwallSaveStop& stop);

    int StartDynamicDecode(const CHandle<CStream>& hStream, MonitorInfo* pMonitor);
    int StartCycleDecode(const std::vector<CHandle<CStream>>& streams, MonitorInfo* pMonitor,
                         TvwallCycle cycle);
    int StopDecode(MonitorInfo* pMonitor);
    int PauseCycleDecode(MonitorInfo* pMonitor);
    int ResumeCycleDecode(MonitorInfo* pMonitor);
    int StartDecodeOnAlarmWindow(const CHandle<CStream>& hStream);
    bool SetSound(MonitorInfo* pMonitor, bool on);
    bool SetWindowRole(MonitorInfo* pMonitor, int window, int role);
    bool ModifyOutput(const CHandle<CDecoder>& hDecoder, const CHandle<CDecOutput>& hOutput,
                      const std::string& name, int videoStandard, int resolution);
    bool GetOutputFormat(const CHandle<CDecoder>& hDecoder, const CHandle<CDecOutput>& hOutput,
                         int& videoStandard, int& resolution);
    void GetWindowStreams(std::vector<CHandle<CStream>>& streams,
                          const CHandle<CDecOutput>& hOutput, int window);
    void GetWindowStreamsOf(std::vector<CHandle<CStream>>& streams, int decoderIndex,
                            int outputIndex, int window);
    CHandle<CStream> GetWindowStream(const MonitorInfo* pMonitor, int window);
    bool SetOutputMode(int mode);
    int GetOutputMode();

    // The decode channels for the windows of one output, taken from the candidates of
    // the decoder's kind; channels already in usedChannels are skipped, those taken are
    // added. A window without a free candidate gets 0.
    static std::vector<int> AssignDecodeChannels(int decoderKind, int firstChannel,
                                                 int decoderChannelCount,
                                                 const tagDecoderOutputData& output,
                                                 const std::vector<int>& outputChannels,
                                                 int preferredChannel,
                                                 std::vector<int>& usedChannels);
    // Fills a zeroed stream source for a camera; false when it cannot be reached.
    bool MakeStreamSource(const CHandle<CStream>& hStream,
                          DLK_MATRIX_STREAM_SOURCE& source);

private:
    CDecoderMgr& m_decoderMgr; // not owned
    CDeviceMgr& m_deviceMgr; // not owned
    CGroupMgr& m_groupMgr; // not owned
    CSMSMgr& m_smsMgr; // not owned
    CSystemParamMgr& m_paramMgr; // not owned

    // Output, login, window and decode channel of a monitor's selected window.
    // Pauses or resumes the cycle of the selected window.
    int EnableCycleDecode(MonitorInfo* pMonitor, bool enable);
    int PrepareWindow(const MonitorInfo* pMonitor, CHandle<CDecoder>& hDecoder,
                      CHandle<CDecOutput>& hOutput, int& decodeChannel,
                      int noChannelResult);
    // Programs an output for windowCount windows; previous gets the configuration it had.
    bool ApplyDisplayConfig(const CHandle<CDecoder>& hDecoder,
                            const CHandle<CDecOutput>& hOutput, int windowCount,
                            std::vector<int>& usedChannels, DLK_MATRIX_DISPLAY_CFG& previous);
    // One output programmed by a save, with the configuration it had before.
    struct ProgrammedOutput;
    // The division a save gives an output for a monitor of windowCount windows.
    static int StoredWindowCount(const CHandle<CDecOutput>& hOutput, int windowCount);
    // Programs the decoders for the monitors before anything is stored, decoder after
    // decoder while the gate lets each through, and puts back what was programmed already
    // when one refuses. The rows of decoders not reached go to unsent.
    bool ProgramDecoders(const std::vector<MonitorInfo*>& monitors,
                         std::vector<ProgrammedOutput>& programmed, std::vector<int>& unsent);
    void RestoreDecoders(const std::vector<ProgrammedOutput>& programmed);
    // The monitors' rows in one batch; false when any statement or the commit failed. The
    // kept monitors are stored as they stand: their decoder was not programmed, so what
    // their windows decode stays.
    bool StoreMonitors(std::vector<MonitorInfo*>& monitors, TvwallSaveType saveType,
                       const std::vector<MonitorInfo*>& kept);
    bool ReadDisplayConfig(int userId, const CHandle<CDecOutput>& hOutput,
                           DLK_MATRIX_DISPLAY_CFG& config);
    void SetLibraryError();

    std::vector<CHandle<CDecoder>> m_decoders; // not owned: the decoder manager's
    std::vector<MonitorInfo> m_monitors;
};

} // namespace Vantic
