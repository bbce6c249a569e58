#pragma once
// Shared state of the spreadsheet link: the link module's variables (LIENZ),
// read and written by the link dialog Feuille9 and the DDE transport, and
// the transport's conversation (DDEMLAPI). One instance each, grid::lienz and
// grid::ddeml; a test resets them with lienz = {} and ddeml = {}.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace grid {

struct LinkState {
    // The server labels, rebuilt by initddeservers at every link.
    runtime::Array<QString, 0, 10> ddeservers;
    QString serverlabel;            // label of the chosen server
    QString ddeservice;             // DDE service key, or the prefix the user typed
    QString ddeprogram;             // the program name of the server table; "0" when typed
    QString srcpath;                // the source file's path: the DDE topic
    QString srcname;                // the source as chosen: a name from the lists, a path from the dialog
    QString srcfolder;              // kept: folder of the file last chosen in the file dialog
    QString listmode;               // "data", "appp" (the program's folder) or "srclose"
    QString listfolder;             // folder the folder list shows
    QString listfile;               // file clicked in the file list
    std::int16_t linklistidx = 0;   // kept: server list index at the last link
    std::int16_t linkdrive = 0;     // kept: drive, folder and file of the last link's source
    QString linkfolder;
    QString linkfile;
    std::int16_t drivesel = 0;      // kept: list indexes when last saved; filesel -1 no file
    std::int16_t dirsel = 0;
    std::int16_t filesel = 0;
    std::int16_t progdrive = 0;     // kept: drive and folder of the source program
    QString progfolder;
    std::int16_t linkcount = 0;     // kept: link operations ended since start-up
    QString curveparams = QStringLiteral("n");
    QString skipcheck;              // "o": the user declined to check the started source
    std::int32_t ddetimeout = 2000; // time-out of one request, ms
    QString ddeverb = QStringLiteral("Request");
    // The file dialog's filter and filter index, as linkfilters 2 and 4 set them.
    QString dlgfilter;
    std::int16_t dlgfilterindex = 1;
    // The process id of the source program the link started last (0: none).
    std::int64_t srcpid = 0;
};

inline LinkState lienz;

struct DdeConversation {
    std::int32_t ddeinst = 0;       // client instance
    QString convservice;
    QString convtopic;
    QString convitem;               // item of the next request
    std::int32_t hszservice = 0;    // string handles, 0 when not held
    std::int32_t hsztopic = 0;
    std::int32_t hszitem = 0;
    std::int32_t ddeconv = 0;       // the conversation, 0 until connected
};

inline DdeConversation ddeml;

} // namespace grid
