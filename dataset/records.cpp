/*
 * Converts the data set records between structs and packed bytes, one write and one read for each
 * type. The order of the calls is the file format: a pair must name the same fields in the same
 * order and widths, and the widths must add up to the struct's length constant, by which readers
 * such as getrec find records. Each read fills a local record and assigns it at the end, so an
 * error partway leaves the caller's record alone. The two comment forms share one pair of
 * templates.
 */
#include "dataset/records.h"

namespace dataset {

// Fields not set here keep the struct's defaults: the other numbers are 0, and weighted, title,
// filterpos and spare2 are empty texts, which are written as blanks.
generalrec newgeneralrec()
{
    generalrec g;
    g.tag = QStringLiteral("00000");
    g.xshift = g.yshift = QStringLiteral("N");
    g.xdates = g.filter = g.xshiftupd = QStringLiteral("n");
    g.dateopt = 1;
    g.ydigits = g.xdigits = 4;
    g.nlines = 25;
    g.ncols = 80;
    g.filteraxis = QStringLiteral("Y");
    g.namesaxis = QStringLiteral("X");
    g.extcomments = QStringLiteral("0");
    g.spare1 = QStringLiteral("v6");
    return g;
}

namespace {

// The comment records differ only in the width of their text.
template <typename Rec>
void writeComment(files::ByteWriter &out, const Rec &rec)
{
    // Only the text width moves what follows. In the short form the text takes bytes 2-71, the
    // label 72-81 and the flag 82; in the extended form they take 2-201, 202-211 and 212. Reading
    // a record as the wrong form would take the label from the wrong bytes.
    out.fixedString(rec.kind, 1)
        .fixedString(rec.text, Rec::textLength)
        .fixedString(rec.label, 10)
        .fixedString(rec.flag, 1);
}

// Rec::textLength must be the width writeComment used, so a record has to be read back as the type
// it was written as.
template <typename Rec>
void readComment(files::ByteReader &in, Rec &rec)
{
    Rec r;
    r.kind = in.fixedString(1);
    r.text = in.fixedString(Rec::textLength);
    r.label = in.fixedString(10);
    r.flag = in.fixedString(1);
    rec = r;
}

} // namespace

// The widths add up to 101. Nothing is aligned: the title takes bytes 28-77, the filter letter
// byte 78, and the 8-byte filterorigin follows directly at 79-86. A field added or widened would
// shift all later ones and, as this record opens the main file, the sections behind it too.
void write(files::ByteWriter &out, const generalrec &rec)
{
    out.fixedString(rec.tag, 5)
        .i16(rec.ncurves)
        .fixedString(rec.xshift, 1)
        .fixedString(rec.yshift, 1)
        .fixedString(rec.weighted, 1)
        .fixedString(rec.xdates, 1)
        .i16(rec.dateopt)
        .i16(rec.ydigits)
        .i16(rec.xdigits)
        .i16(rec.coloropt)
        .f32(rec.xshiftval)
        .i16(rec.nlines)
        .i16(rec.ncols)
        .fixedString(rec.title, 50)
        .fixedString(rec.filter, 1)
        .f64(rec.filterorigin)
        .f32(rec.filterscope)
        .fixedString(rec.filterpos, 1)
        .fixedString(rec.xshiftupd, 1)
        .fixedString(rec.filteraxis, 1)
        .i16(rec.nnames)
        .fixedString(rec.namesaxis, 1)
        .fixedString(rec.extcomments, 1)
        .fixedString(rec.spare1, 2)
        .fixedString(rec.spare2, 2);
}

// The fields carry no names or marks in the bytes, so two neighbours of equal width read in the
// wrong order would swap values without an error.
void read(files::ByteReader &in, generalrec &rec)
{
    generalrec r;
    r.tag = in.fixedString(5);
    r.ncurves = in.i16();
    r.xshift = in.fixedString(1);
    r.yshift = in.fixedString(1);
    r.weighted = in.fixedString(1);
    r.xdates = in.fixedString(1);
    r.dateopt = in.i16();
    r.ydigits = in.i16();
    r.xdigits = in.i16();
    r.coloropt = in.i16();
    r.xshiftval = in.f32();
    r.nlines = in.i16();
    r.ncols = in.i16();
    r.title = in.fixedString(50);
    r.filter = in.fixedString(1);
    r.filterorigin = in.f64();
    r.filterscope = in.f32();
    r.filterpos = in.fixedString(1);
    r.xshiftupd = in.fixedString(1);
    r.filteraxis = in.fixedString(1);
    r.nnames = in.i16();
    r.namesaxis = in.fixedString(1);
    r.extcomments = in.fixedString(1);
    r.spare1 = in.fixedString(2);
    r.spare2 = in.fixedString(2);
    rec = r;
}

// 4 + 40 + 4 + 4 + 2 + 4 + 4 = 62 bytes. The two counts are not neighbours: npoints takes bytes
// 1-4 and nweights bytes 49-52, behind the name and the weight.
void write(files::ByteWriter &out, const curverec &rec)
{
    out.i32(rec.npoints)
        .fixedString(rec.name, 40)
        .f32(rec.weight)
        .i32(rec.nweights)
        .i16(rec.color)
        .i32(rec.xshift)
        .fixedString(rec.spare, 4);
}

void read(files::ByteReader &in, curverec &rec)
{
    curverec r;
    r.npoints = in.i32();
    r.name = in.fixedString(40);
    r.weight = in.f32();
    r.nweights = in.i32();
    r.color = in.i16();
    r.xshift = in.i32();
    r.spare = in.fixedString(4);
    rec = r;
}

// 8 + 8 + 2 + 4 + 1 + 3 + 4 = 30 bytes, with the curve number at bytes 17-18 and the point number
// at 19-22.
void write(files::ByteWriter &out, const pointrec &rec)
{
    out.f64(rec.x)
        .f64(rec.y)
        .i16(rec.curve)
        .i32(rec.point)
        .fixedString(rec.filtercode, 1)
        .fixedString(rec.indicator, 3)
        .fixedString(rec.spare, 4);
}

void read(files::ByteReader &in, pointrec &rec)
{
    pointrec r;
    r.x = in.f64();
    r.y = in.f64();
    r.curve = in.i16();
    r.point = in.i32();
    r.filtercode = in.fixedString(1);
    r.indicator = in.fixedString(3);
    r.spare = in.fixedString(4);
    rec = r;
}

void write(files::ByteWriter &out, const weightrec &rec)
{
    // x is stored in single precision here but in double precision in a point record. A point's x
    // has to be narrowed to float before it can equal this one, which is the type findweight
    // takes.
    out.i32(rec.seqno).i16(rec.curve).f32(rec.x).f32(rec.weight);
}

void read(files::ByteReader &in, weightrec &rec)
{
    weightrec r;
    r.seqno = in.i32();
    r.curve = in.i16();
    r.x = in.f32();
    r.weight = in.f32();
    rec = r;
}

void write(files::ByteWriter &out, const commentrec &rec)
{
    writeComment(out, rec);
}

void read(files::ByteReader &in, commentrec &rec)
{
    readComment(in, rec);
}

void write(files::ByteWriter &out, const commentxrec &rec)
{
    writeComment(out, rec);
}

void read(files::ByteReader &in, commentxrec &rec)
{
    readComment(in, rec);
}

void write(files::ByteWriter &out, const tuningrec &rec)
{
    // Three 2-byte fields, nine floats, the status and the spare make 6 + 36 + 1 + 3 = 46 bytes,
    // which puts the status at byte 43. The floats all have one width, so their order here and in
    // read is all that tells them apart.
    out.i16(rec.scrwidth)
        .i16(rec.fontsize)
        .fixedString(rec.orient, 2)
        .f32(rec.syv)
        .f32(rec.syh)
        .f32(rec.sxv)
        .f32(rec.sxh)
        .f32(rec.pyv)
        .f32(rec.pyh)
        .f32(rec.pxv)
        .f32(rec.pxh)
        .f32(rec.wxyv)
        .fixedString(rec.status, 1)
        .fixedString(rec.spare, 3);
}

void read(files::ByteReader &in, tuningrec &rec)
{
    tuningrec r;
    r.scrwidth = in.i16();
    r.fontsize = in.i16();
    r.orient = in.fixedString(2);
    r.syv = in.f32();
    r.syh = in.f32();
    r.sxv = in.f32();
    r.sxh = in.f32();
    r.pyv = in.f32();
    r.pyh = in.f32();
    r.pxv = in.f32();
    r.pxh = in.f32();
    r.wxyv = in.f32();
    r.status = in.fixedString(1);
    r.spare = in.fixedString(3);
    rec = r;
}

void write(files::ByteWriter &out, const inuserec &rec)
{
    // The user count follows the five marker characters directly, at bytes 6-7.
    out.fixedString(rec.marker, 5).i16(rec.users);
}

void read(files::ByteReader &in, inuserec &rec)
{
    inuserec r;
    r.marker = in.fixedString(5);
    r.users = in.i16();
    rec = r;
}

void write(files::ByteWriter &out, const deasrec &rec)
{
    // The kind text takes bytes 9-12 here but 10-13 in linrrec, whose two dimensions need one byte
    // more than the periodicity and period count. A check of the kind must use the offset of the
    // right header.
    out.fixedString(rec.tag, 5)
        .fixedString(rec.periodicity, 1)
        .i16(rec.nperiods)
        .fixedString(rec.kind, 4);
}

void read(files::ByteReader &in, deasrec &rec)
{
    deasrec r;
    r.tag = in.fixedString(5);
    r.periodicity = in.fixedString(1);
    r.nperiods = in.i16();
    r.kind = in.fixedString(4);
    rec = r;
}

void write(files::ByteWriter &out, const deasvalrec &rec)
{
    // The padding character is given because the default is a blank: an empty spare has to come
    // out as four zero bytes.
    out.f32(rec.value).fixedString(rec.spare, 4, '\0');
}

void read(files::ByteReader &in, deasvalrec &rec)
{
    deasvalrec r;
    r.value = in.f32();
    // The spare comes back as the text of its four bytes, so writing the record again pads nothing
    // and gives the same bytes.
    r.spare = in.fixedString(4);
    rec = r;
}

void write(files::ByteWriter &out, const linrrec &rec)
{
    out.fixedString(rec.tag, 5).i16(rec.dimx).i16(rec.dimy).fixedString(rec.kind, 4);
}

void read(files::ByteReader &in, linrrec &rec)
{
    linrrec r;
    r.tag = in.fixedString(5);
    r.dimx = in.i16();
    r.dimy = in.i16();
    r.kind = in.fixedString(4);
    rec = r;
}

void write(files::ByteWriter &out, const linrvalrec &rec)
{
    // Same layout and length as deasvalrec, but the value is an integer and not a float. The size
    // of a record cannot tell the two apart; the header's kind text has to.
    out.i32(rec.value).fixedString(rec.spare, 4, '\0');
}

void read(files::ByteReader &in, linrvalrec &rec)
{
    linrvalrec r;
    r.value = in.i32();
    r.spare = in.fixedString(4);
    rec = r;
}

} // namespace dataset
