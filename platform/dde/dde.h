#pragma once
// DDE client conversations, under the names of the Windows DDE management
// library the system calls. There is no DDE on Linux: a conversation is a
// local socket to a server of ours that serves the service (see README.md),
// and everything runs synchronously on the caller's thread.
//
//   Long inst = 0;
//   DdeInitialize(inst, callback, APPCMD_CLIENTONLY, 0);
//   Long service = DdeCreateStringHandle(inst, "excel", CP_WINANSI);
//   ...
//   Long conv = DdeConnect(inst, service, topic, &context);
//   Long data = DdeClientTransaction(nullptr, 0, conv, item, CF_TEXT, XTYP_REQUEST, 2000, nullptr);
//   if (data) { n = DdeGetData(data, nullptr, 0, 0); ...; DdeFreeDataHandle(data); }
//   DdeDisconnect(conv); DdeUninitialize(inst);
#include <QString>

#include <cstdint>
#include <functional>

namespace dde {

using Long = std::int32_t;
using DWord = std::uint32_t;

// The values the platform documents.
inline constexpr DWord APPCMD_CLIENTONLY = 0x00000010;
inline constexpr DWord MF_SENDMSGS = 0x02000000;
inline constexpr DWord MF_POSTMSGS = 0x04000000;
inline constexpr int CP_WINANSI = 1004;
inline constexpr int CF_TEXT = 1;
inline constexpr int XTYP_REQUEST = 0x20B0;

inline constexpr DWord DMLERR_NO_ERROR = 0;
inline constexpr DWord DMLERR_DATAACKTIMEOUT = 0x4002;
inline constexpr DWord DMLERR_DLL_NOT_INITIALIZED = 0x4003;
inline constexpr DWord DMLERR_INVALIDPARAMETER = 0x4006;
inline constexpr DWord DMLERR_NOTPROCESSED = 0x4009;
inline constexpr DWord DMLERR_NO_CONV_ESTABLISHED = 0x400A;
inline constexpr DWord DMLERR_SERVER_DIED = 0x400E;

// The instance's callback: (type, format, conversation, hsz1, hsz2, data,
// data1, data2). A client that starts no advise loop is never called back.
using DdeCallback = std::function<Long(int, int, Long, Long, Long, Long, Long, Long)>;

// The conversation context; only the code page is read.
struct CONVCONTEXT {
    DWord cb = 36;
    DWord wFlags = 0;
    DWord wCountryID = 0;
    int iCodePage = CP_WINANSI;
    DWord dwLangID = 0;
    DWord dwSecurity = 0;
};

// Registers a client instance into idInst (which must be 0). Answers
// DMLERR_NO_ERROR or an error number.
DWord DdeInitialize(Long &idInst, DdeCallback callback, DWord afCmd, DWord ulRes);
// A handle of the name in Windows-1252 (code page CP_WINANSI); 0 for an
// unknown instance or another code page.
Long DdeCreateStringHandle(Long idInst, const QString &name, int codePage);
bool DdeFreeStringHandle(Long idInst, Long hsz);
// A conversation with the server of the service on the topic; 0 when no
// server of that service runs or it refuses the topic.
Long DdeConnect(Long idInst, Long hszService, Long hszTopic, const CONVCONTEXT *context);
// Only the text request is carried: it waits up to timeoutMs for the answer
// and gives a data handle of the whole value block, or 0 (time-out, no data,
// server gone; see DdeGetLastError). A late answer is dropped when it comes.
Long DdeClientTransaction(const char *data, DWord length, Long hConv, Long hszItem, int format, int type,
                          DWord timeoutMs, DWord *result);
// With no buffer the block's size; otherwise copies at most max bytes from
// offset and answers how many.
DWord DdeGetData(Long hData, char *buffer, DWord max, DWord offset);
bool DdeFreeDataHandle(Long hData);
bool DdeDisconnect(Long hConv);
// Ends the instance with its conversations, names and data.
bool DdeUninitialize(Long idInst);
// The instance's last error, then cleared.
DWord DdeGetLastError(Long idInst);

// Waits up to timeoutMs, serving the event loop, until a server of the
// service accepts connections: a program just started needs a moment before
// it listens. True when one does.
bool waitForService(const QString &service, int timeoutMs);

} // namespace dde
