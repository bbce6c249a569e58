#pragma once
// The state of one import that the command, the criteria form Feuille4, the
// browser form Feuille10 and the selection share: the source and its names,
// and the selection of fields, records and criteria. One instance each,
// `imp` and `sel`; both roads (file sources and ODBC) use the same names.
#include "dbimport/criterion.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace dbimport {

// The per-curve tables hold entries 0..15; entry 0 is not used, so an import
// makes at most 15 curves.
inline constexpr int CurveSlots = 16;

struct ImportVars {
    // The connect text of the source type, as makeconnect built it.
    QString dbconnect;
    // "ado" while the ODBC browser road runs.
    QString accessword;
    // Proposed and chosen radical of the data set's names.
    QString dbbase;
    QString dbsetname;
    // Worksheet data area (types 9 and 10).
    QString dbrange = QStringLiteral("data1");
    QString excelver;
    QString excelhdr;
    QString dbserver;
    // The chosen file's path, shown as the data control's caption.
    QString settitle;
    // The chosen file's name without its folder, and that folder.
    QString filename;
    QString folder;
    std::int32_t srcrecords = 0;
    std::int32_t maxrec = 0;
    // The browser's base query: "select * from" the table, or the user's own.
    QString basequery;
    // "o" once the ODBC road opened its connection, records, Access file.
    QString connopen;
    QString rsopen;
    QString daoopen;
    QString keyfield;
    std::int16_t pkindex = 0;
    QString nodatewarn;
    // The largest point count of the gathered curves.
    std::int32_t maxstored = 0;
    // Every curve's x field is a date field: its values are day numbers
    // already, and the writer does not read them as date texts.
    bool xdatefields = false;
};

struct Selection {
    std::array<std::int32_t, CurveSlots> storedpoints{};
    // selaxes[a][c]: a = 1 x field, 2 y field (1-based field numbers).
    std::array<std::array<std::int16_t, CurveSlots>, 3> selaxes{};
    std::array<std::int32_t, CurveSlots> selfirst{};
    std::array<std::int32_t, CurveSlots> sellast{};
    std::array<QString, CurveSlots> critfield;
    std::array<QString, CurveSlots> crittext;
    std::array<QString, CurveSlots> critfields;
    // Beside each curve's criterion text, the same criterion as the finder
    // runs it: replaced and appended together with the text.
    std::array<Criterion, CurveSlots> critconds;
    // The terms of the criterion being built.
    QString critterm;
    QString critterm1;
    QString critterm2;
    // The names of the selected fields by selection number (entry 0 unused).
    QStringList selfields{QString()};
    std::int16_t selcount = 0;
    std::int16_t selcurve = 0;
    std::int16_t selclicks = 0;
    QString selmade;
    // "O" once the end of selection gathered the points.
    QString selended;
    // "new" when the selection starts again at the criteria form.
    QString selnew;
    QString selrestart;
    QString fieldmoved;
    QString sortfirst;
    std::int16_t critcount = 0;
    QString critpending;
    // "o" when the user asked for another criterion; "n" after the builder.
    QString critagain;
    std::int16_t showcurve = 0;
    // The field on display: its name and 0-based index.
    QString showfield;
    std::int16_t scratchpos = 0;
};

inline ImportVars imp;
inline Selection sel;

// The tests of the selection's flags; those set "o" and read by callers that
// took either case accept both.
// Fields were selected.
inline bool selectionmade() { return sel.selmade == u"O" || sel.selmade == u"o"; }
// The end of selection gathered the points.
inline bool selectionended() { return sel.selended == u"O" || sel.selended == u"o"; }
// The user asked to start the selection again.
inline bool selectionrestarted() { return sel.selrestart == u"O" || sel.selrestart == u"o"; }
// The records are sorted before the selection.
inline bool sortfirst() { return sel.sortfirst == u"O" || sel.sortfirst == u"o"; }
// The field on display was changed since the last selection.
inline bool fieldmoved() { return sel.fieldmoved == u"O" || sel.fieldmoved == u"o"; }
// A criterion was built and waits to be applied.
inline bool criterionpending() { return sel.critpending == u"o"; }
// The user asked for another criterion.
inline bool anothercriterion() { return sel.critagain == u"o"; }

// The selected field of that number; "" outside the selection.
inline QString selfield(int number) { return sel.selfields.value(number); }

// A curve's slot in the per-curve tables, kept inside them.
inline std::size_t curveslot(int curve) { return std::size_t(curve < 0 ? 0 : curve >= CurveSlots ? CurveSlots - 1 : curve); }

} // namespace dbimport
