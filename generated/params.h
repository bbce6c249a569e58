#pragma once
// The parameters of a new data set: its graph parameters and its default
// title.
#include <QString>

#include <cstdint>

namespace generated {

// Asks the significant figures of y and x, the columns, the lines and the
// title into dataset::ds.generalbuf, then marks it with the build tag. The
// values only build the default title (by shell::shell.modword).
void askgraphparams(std::int32_t count, float val1, float val2, float val3);
// The default title of a logistic or polynomial sequence.
QString suitecaption(const QString &word, std::int32_t count, float first, float factor, float reason);
// "v6" into generalbuf.spare1.
void buildtag();
// The default title for the module word, as askgraphparams proposes it.
QString graphcaption(const QString &word, std::int32_t count, float val1, float val2, float val3);
// A value as the captions write it: "0.###", a whole number keeping its
// decimal separator (1 gives "1.").
QString captionnumber(float value);

} // namespace generated
