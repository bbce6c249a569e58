#pragma once
// The forecasts and the fitness of a datum after the trend.
#include <QString>
#include <QStringList>

namespace stats::seasonal {

// The forecasts and the fitness of a datum, asked until the user stops.
void deasinference();
// The position of period p in a cycle of t periods, 1..t.
int cycleposition(int p, int t);
// The results of entry i of the forecasts, from deas.deasfcperiod(i), and
// its three lines.
void forecastentry(int i);
QStringList forecastlines(int i);
// The results of couple i of the fitness, from deas.fcdata(1..3, i), and
// its line.
void fitnessentry(int i);
QString fitnessline(int i);

} // namespace stats::seasonal
