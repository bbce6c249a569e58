#pragma once
// One editing step of the grid on the members of the open data set: the
// curve, general and weight members, the per-curve tables, the counts and
// the changed-member marks as they were before the step, put back when the
// step fails. Only a member that changed is written back, so that the full
// disk that stopped a step does not stop the way back too.
#include "platform/runtime/array.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace grid {

class MemberStep {
public:
    // What is kept back in the open members is written first.
    MemberStep();
    // Runs the writes under the grid's error box; false, with everything
    // put back, when one failed.
    bool run(const std::function<void()> &writes);
    // Closes every file, writes back the members that changed, restores
    // the tables, counts and marks and opens the members again.
    void restore();

private:
    struct Member {
        int number;
        QString path;
        QByteArray bytes;
    };
    std::vector<Member> members_;
    // The per-curve tables, the counts and the marks as they were, in the
    // order of live() in memberstep.cpp: storedpoints, weightcount,
    // weightfirst, ncurves, nweights, delweights, reccount, npointrecs,
    // gridcount, hasweights, dirtyflags, modified.
    using Table = runtime::DynArray<std::int32_t>;
    std::tuple<Table, Table, Table, std::int16_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
               std::int32_t, QString, runtime::Array<std::int16_t, 0, 15>, std::int16_t>
        kept_;
};

} // namespace grid
