#pragma once
// The add-data program's working copy of the open data set's main file: its
// first write copies the file beside itself and opens the copy as file 1 in
// its place, so that every read, write and move acts on the copy. The end
// puts the points in the data file's place by a rebuild from the copy; a
// failure throws the copy away and puts the members back as they were.
#include "dataset/workcopy.h"
#include "editing/append.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace editing {

class EditSession {
public:
    // The members, marks and counts as they are now, for a rollback.
    void start();
    // Before a write of the main file: the working copy made on the first.
    void beginwrite();
    // A write failed: the end rolls back.
    void fail() { failed_ = true; }
    bool failed() const { return failed_; }
    bool writing() const { return copy_ != nullptr; }
    // The written points put in the data file's place (a rebuild from the
    // copy); false, reported and rolled back, when that fails or a write
    // failed before. Nothing written: nothing to do.
    bool commit();
    // The data file left as it was, the members, marks and counts put back.
    void rollback();
    // The working copy opened again as file 1 when an ended operation
    // closed every file, for the moves that finish the points kept.
    void reopen();

private:
    std::unique_ptr<dataset::WorkCopy> copy_;
    std::unique_ptr<dataset::SetSnapshot> snapshot_;
    bool failed_ = false;
};

// The one session of the add-data program.
EditSession &session();

// A question of the add-data programs (ask of editing/ask.h). A question
// that needs an answer and was left without one (the window went away
// unanswered) counts as the window closed: the operation ends.
enum class Reply;
Reply askentry(const QString &text, bool needed, bool rich, bool notice = true);

// maxstored, nblocks and blockdim from the curves' counts; the date-part
// tables made anew (fresh) or grown to the new bounds keeping their parts.
void sizeblocks(bool fresh);
// The curve bound of the tables is ds.ncurves, or curves when given (new
// curves not counted yet).
void resizedates(bool fresh, int curves = -1);

} // namespace editing
