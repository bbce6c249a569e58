/*
 * Keeps the shared state's member paths in step with the set's base.
 */
#include "dataset/members.h"

#include "dataset/layout.h"
#include "dataset/state.h"
#include "platform/runtime/vberror.h"

namespace dataset {

namespace {

QString &memberfile(int member)
{
    switch (member) {
    case 2: return ds.setfile2;
    case 3: return ds.setfile3;
    case 4: return ds.setfile4;
    case 5: return ds.setfile5;
    case 7: return ds.setfile7;
    default: runtime::raise(runtime::err::SubscriptOutOfRange);
    }
}

} // namespace

void namemembers(std::initializer_list<int> members)
{
    // Member 0, though memberPath takes it, raises error 9 here; members listed before it stay
    // renamed.
    for (const int member : members)
        memberfile(member) = memberPath(ds.setbase, member);
}

QString membersbase()
{
    // altfolder already ends in a backslash, so the title follows directly.
    return ds.altplace == u"dro" ? ds.altfolder + ds.settitle : ds.setbase;
}

} // namespace dataset
