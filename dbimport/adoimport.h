#pragma once
// The browser road's dialogue and writer: the radical of the data files,
// the record count and the first field on Feuille10, the browser's wait with
// its reminders, then the writing of the gathered points.
namespace dbimport {

void saveimport_ado();
// An import that has written its set, or that the user left or that
// failed, is over: the command loop then runs the next command (Quit
// included) as after any other, instead of coming back to the writing.
void importover();

} // namespace dbimport
