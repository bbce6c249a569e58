#pragma once
// state: the database import's state (dbimport).
// The import's database objects and the values the routing layer keeps:
// one instance, `state`.
#include "dbimport/multifind.h"
#include "dbimport/points.h"
#include "platform/db/connection.h"
#include "platform/db/datacontrol.h"
#include "platform/db/recordset.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace dbimport {

struct ImportState {
    std::unique_ptr<db::Connection> adocn;
    std::unique_ptr<db::Recordset> adors;
    std::unique_ptr<multifind> finder;
    // The criteria form's data control.
    db::DataControl adodc1;

    // The connect text of the source type.
    QString isamtext;
    // The table of the import: the chosen table, or the file title of a
    // file source; and the sheet of spreadsheet sources.
    QString dbtable;
    QString dbsheet;
    // Source type 1..12.
    std::int16_t dbtype = 0;
    // The ODBC data source name.
    QString dsnname;
    // The credentials typed for the source, handed to the driver as options
    // of their own and never written into a connection text.
    QString dbuser;
    QString dbpassword;
    // The table of the catalogue that the records were opened on.
    QString opentable;
    // Record number the database forms show.
    std::int32_t recpos = 0;

    // The imported points and the point the date conversion works on.
    ImportPoints importpts;
    std::array<std::int32_t, 16> storedpoints{};
    std::int32_t curpoint = 0;
    std::int16_t curblock = 0;
    std::int16_t curcurve = 0;

    // The folder the imported data set is written to, made by makepath.
    QString targetfolder;
};

inline ImportState state;

} // namespace dbimport
