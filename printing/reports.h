#pragma once
// The four device-capability reports of the display-modes menu.
#include <QString>

#include <cstdint>

namespace printing {

struct ReportState {
    QString capstext;  // the capability lines being built
    QString devtext;   // the identification and other-capability lines
};

inline ReportState reports;

std::int16_t capsreport(long &dc);
std::int16_t otherreport(long &dc);
void showscrcaps();
void showprncaps();
void showscrother();
void showprnother();

} // namespace printing
