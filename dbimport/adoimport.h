#pragma once
// The browser road's dialogue and writer: the radical of the data files,
// the record count and the first field on Feuille10, the browser's wait with
// its reminders, then the writing of the gathered points.
namespace dbimport {

void saveimport_ado();

} // namespace dbimport
