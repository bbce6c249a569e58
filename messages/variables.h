#pragma once
// Module variables of other subsystems that a few catalogue texts quote (the
// data file's name, the plot bounds, the temporary folder, ...). Their owners
// are built after the catalogue, so each is read through its hook in
// messages::links (messages/links.h); a variable whose owner is not wired
// quotes as the empty text.
#include <QString>

namespace messages {

enum class Variable {
    tempdir,
    sysdir,
    keydir,
    mdlext,
    datafile,
    usercount,
    plotx1,
    plotx2,
    ploty1,
    ploty2,
    curpoint,
    barsens,
    msgclasses,
};

// The variable's current text through its hook (numbers already made text,
// without a leading blank).
QString variabletext(Variable variable);

} // namespace messages
