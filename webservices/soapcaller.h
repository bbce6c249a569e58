#pragma once
// The generic web-service caller's command "progsoap", the ".soa"
// parameter files it reloads and stores, and its settings keys.
#include <QString>

namespace webservices {

// The command "progsoap"; leaves the cancel flag "O" when abandoned.
void run_soapcaller();
// The open dialog of ".soa" (kind 1, or 0 to choose only) or ".uid" files
// (kinds 2 and 3); the number the file was opened under, 0 when the choice
// was cancelled or the open failed. datafile is the same afterwards.
int opensoapfile(int kind);
// Reads a ".soa" file into the form; fromform 1 from the form's button.
void loadsoafile(int fromform);
// The record's fields into column 2 of soafields.
void soafromrec();
// The changed rows of soafields into the record; soachanged "o".
void soatorec();
// The secret store's key of the password of a parameter file of that kind
// ("soa", "uid"): the kind and the file's absolute path.
QString secretkey(const QString &kind, const QString &path);
// Writes the record as record 1 of the file at path (which its caller holds
// open, locked), through a new file renamed over it, and keeps the password
// in the secret store under the file's path (never in the file).
void writesoafile(const QString &path);

// The settings.
// The settings keys of the caller: the 18 demonstration endpoints, the
// intranet server, the time-out in seconds and the size limit in bytes.
inline constexpr int FirstDemoKey = 9;
inline constexpr int DemoCount = 18;
inline constexpr int IntranetKey = FirstDemoKey + DemoCount;
inline constexpr int TimeoutKey = IntranetKey + 1;
inline constexpr int SizeLimitKey = TimeoutKey + 1;
// The provider's header schema: its namespace and the name of its tracking
// element.
inline constexpr int ProviderNamespaceKey = SizeLimitKey + 1;
inline constexpr int TrackingElementKey = ProviderNamespaceKey + 1;
// The endpoint of demonstration service n (1..18), empty when not set.
QString demoendpoint(int n);
// Reads the intranet server and the fetch limits from the settings.
void readsoapsettings();

} // namespace webservices
