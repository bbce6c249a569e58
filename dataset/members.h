#pragma once
// Naming the working members of the data set in use from its base path:
// setfile2 ... setfile7 are setbase followed by the member's digit, as
// memberPath makes them.
#include <QString>

#include <initializer_list>

namespace dataset {

// The members listed (2, 3, 4, 5 or 7; any other number is error 9) named
// from ds.setbase; the members not listed keep the paths they had.
void namemembers(std::initializer_list<int> members = {2, 3, 4, 5, 7});

// The base the members are named from when they are made or saved: setbase,
// or the set's title in the fallback folder once the members went there.
QString membersbase();

} // namespace dataset
