#pragma once
// The client side of the spreadsheet link's DDE conversation.
#include <QString>

#include <cstdint>

namespace grid {

// The channel of Feuille9.Texte1, the only one the transport serves.
inline constexpr int LinkChannel = 91;
// ddelinkstep's answers: connected, or try the connection again.
inline constexpr int LinkDone = 1;
inline constexpr int LinkRetry = 5390;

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
