#pragma once
// The record types of the data set files (".xy" and its statistics variants
// ".tms" and ".lin") and their codecs. Each record is a plain struct holding
// its fields under their own names; write() appends the exact packed bytes
// (little-endian, fixed-length Windows-1252 strings, no alignment) and read()
// fills the struct from the bytes at the reader's position, the way a reader
// fills the record's buffer. No struct is ever copied to disk as it is.
//
// A string field holds the text of its bytes, padding included, so that
// decoding then encoding gives back every byte. Assigning a shorter text pads
// it with blanks when it is written, a longer one is cut to the field's width.
#include "platform/files/bytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace dataset {

// The general record of a data set: record 1 of member 3 and bytes 1-101 of
// the main file.
struct generalrec {
    static constexpr int length = 101;

    QString tag;            // String*5, state tag "00000" or "88888"
    std::int16_t ncurves = 0;
    QString xshift;         // String*1
    QString yshift;         // String*1
    QString weighted;       // String*1, "O" when the set holds weights
    QString xdates;         // String*1
    std::int16_t dateopt = 0;
    std::int16_t ydigits = 0;
    std::int16_t xdigits = 0;
    std::int16_t coloropt = 0;
    float xshiftval = 0;
    std::int16_t nlines = 0;
    std::int16_t ncols = 0;
    QString title;          // String*50
    QString filter;         // String*1
    double filterorigin = 0;
    float filterscope = 0;
    QString filterpos;      // String*1
    QString xshiftupd;      // String*1
    QString filteraxis;     // String*1
    std::int16_t nnames = 0;
    QString namesaxis;      // String*1
    QString extcomments;    // String*1, a bit set in its character code
    QString spare1;         // String*2, format mark
    QString spare2;         // String*2
};

// The general record a new set starts from: state "00000", format mark
// "v6", both shifts "N", no dates, filter or shift update ("n"), date option
// 1, four digits on each axis, 25 comment lines of 80 columns, the filter on
// Y, the names on X and plain comments ("0").
generalrec newgeneralrec();

// One curve: record i of member 2.
struct curverec {
    static constexpr int length = 62;

    std::int32_t npoints = 0;
    QString name;           // String*40
    float weight = 0;
    std::int32_t nweights = 0;
    std::int16_t color = 0;
    std::int32_t xshift = 0;
    QString spare;          // String*4
};

// One point of the main file's point section.
struct pointrec {
    static constexpr int length = 30;

    double x = 0;
    double y = 0;
    std::int16_t curve = 0;
    std::int32_t point = 0;
    QString filtercode;     // String*1, "0".."7"
    QString indicator;      // String*3
    QString spare;          // String*4
};

// One weight: record j of member 7.
struct weightrec {
    static constexpr int length = 14;

    std::int32_t seqno = 0;
    std::int16_t curve = 0;
    float x = 0;
    float weight = 0;
};

// One comment line, short form: record m of member 4.
struct commentrec {
    static constexpr int length = 82;
    static constexpr int textLength = 70;

    QString kind;           // String*1
    QString text;           // String*70
    QString label;          // String*10
    QString flag;           // String*1
};

// One comment line, extended form (all 25 records of a set take this form
// when extended comments are on).
struct commentxrec {
    static constexpr int length = 212;
    static constexpr int textLength = 200;

    QString kind;           // String*1
    QString text;           // String*200
    QString label;          // String*10
    QString flag;           // String*1
};

// One saved fine tuning of the graduation marks: record t of member 5.
struct tuningrec {
    static constexpr int length = 46;

    std::int16_t scrwidth = 0;
    std::int16_t fontsize = 0;
    QString orient;         // String*2, "po" or "pa"
    float syv = 0;
    float syh = 0;
    float sxv = 0;
    float sxh = 0;
    float pyv = 0;
    float pyh = 0;
    float pxv = 0;
    float pxh = 0;
    float wxyv = 0;
    QString status;         // String*1, "*" invalid, "#" skipped
    QString spare;          // String*3
};

// The in-use marker, member 0.
struct inuserec {
    static constexpr int length = 7;

    QString marker;         // String*5, "*****"
    std::int16_t users = 0;
};

// The header of a deseasonalisation set (".tms").
struct deasrec {
    static constexpr int length = 12;

    QString tag;            // String*5
    QString periodicity;    // String*1, "T", "M" or "S"
    std::int16_t nperiods = 0;
    QString kind;           // String*4, "deas"
};

// One periodic value of a deseasonalisation set. The filler is written as
// zero bytes, not blanks, as the writers of this variant always did.
struct deasvalrec {
    static constexpr int length = 8;

    float value = 0;
    QString spare;          // String*4, zero bytes when empty
};

// The header of a linear-relation set (".lin").
struct linrrec {
    static constexpr int length = 13;

    QString tag;            // String*5
    std::int16_t dimx = 0;
    std::int16_t dimy = 0;
    QString kind;           // String*4, "linr"
};

// One value of a linear-relation set: a criterion value or a cell count.
struct linrvalrec {
    static constexpr int length = 8;

    std::int32_t value = 0;
    QString spare;          // String*4, zero bytes when empty
};

void write(files::ByteWriter &out, const generalrec &rec);
void write(files::ByteWriter &out, const curverec &rec);
void write(files::ByteWriter &out, const pointrec &rec);
void write(files::ByteWriter &out, const weightrec &rec);
void write(files::ByteWriter &out, const commentrec &rec);
void write(files::ByteWriter &out, const commentxrec &rec);
void write(files::ByteWriter &out, const tuningrec &rec);
void write(files::ByteWriter &out, const inuserec &rec);
void write(files::ByteWriter &out, const deasrec &rec);
void write(files::ByteWriter &out, const deasvalrec &rec);
void write(files::ByteWriter &out, const linrrec &rec);
void write(files::ByteWriter &out, const linrvalrec &rec);

// Each read takes exactly the record's length from the reader; fewer bytes
// left than that is error 9 and leaves rec as it was.
void read(files::ByteReader &in, generalrec &rec);
void read(files::ByteReader &in, curverec &rec);
void read(files::ByteReader &in, pointrec &rec);
void read(files::ByteReader &in, weightrec &rec);
void read(files::ByteReader &in, commentrec &rec);
void read(files::ByteReader &in, commentxrec &rec);
void read(files::ByteReader &in, tuningrec &rec);
void read(files::ByteReader &in, inuserec &rec);
void read(files::ByteReader &in, deasrec &rec);
void read(files::ByteReader &in, deasvalrec &rec);
void read(files::ByteReader &in, linrrec &rec);
void read(files::ByteReader &in, linrvalrec &rec);

using files::decode;
using files::encode;

} // namespace dataset
