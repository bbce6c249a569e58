#pragma once
// The spreadsheet link's server table and dialog helpers, and the client
// side of its DDE conversation. The state is grid::lienz and grid::ddeml
// (grid/linkstate.h); the dialog is grid::Feuille9.
#include "grid/linkstate.h"

#include <QString>

#include <cstdint>

namespace grid {

// The channel of Feuille9.Texte1, the only one the transport serves.
inline constexpr int LinkChannel = 91;
// ddelinkstep's answers: connected, or try the connection again.
inline constexpr int LinkDone = 1;
inline constexpr int LinkRetry = 5390;

// --- the server table and the dialog helpers -------------------------------------
void initddeservers();
// The program name and the service key of a keyed label; both left as they
// were for any other label.
void serverkey(const QString &label, QString &program, QString &service);
// 1 the file list's pattern and 2 the file dialog's filter and index for the
// chosen server; 3 and 4 the same for the source program's executable.
void linkfilters(int mode);
void linkstatus(long colour, int message, const QString &caption, bool underline);
// Keeps the dialog's list selections; "data" also makes the source path,
// "appp" keeps the program's drive and folder.
void savelinklists(const QString &mode);
// Hides and unloads the dialog and ends the link's conversation.
void closelinkform();
// A folder and a name joined as the folder is written: "/" for a native
// folder, "\" for a Windows one, none when the folder ends with it.
QString joinfolder(const QString &folder, const QString &name);

// --- the DDE transport ---------------------------------------------------------------
// 1 when a client instance was registered, 0 when not.
int ddeinit(const QString &service);
void ddesettopic(const QString &service, const QString &topic);
void ddesetitem(int channel, const QString &item);
// Opens the conversation with the item set; on failure message 1449 and the
// operation cancelled.
void ddeconnect(int channel, int mode);
int ddelinkstep(int mode);
// One cell: its text in Feuille9.Texte1; true when data came.
bool dderequest(int channel, const QString &item);
bool ddefetch(const QString &item);
// The text box's own link mode: always 0 with this transport.
int ddelinked(int channel);
// Ends the conversation and releases the instance: every link has its own.
void ddeclose();

// Internal steps, public for the tests.
bool ddeinstance();
bool ddeready();
void ddehandles();
void ddeitemhandle();
std::int32_t ddeconvopen();
void ddefreehandles();
void ddefreeitem();
void ddelasterror();
// The start of the source program: the dialog chooses its folder.
int startsource();
// Ends the source program that the link started, when it still runs; the
// program's shut-down calls it.
void endsource();

} // namespace grid
