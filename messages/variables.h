#pragma once
// Module variables of other subsystems that a few catalogue texts quote (the
// data file's name, the plot bounds, the temporary folder, ...). Their owners
// are built after the catalogue, so each owner hands in a reader at start; a
// variable without a reader quotes as the empty text.
#include <QString>

#include <functional>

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

// The reader gives the variable's current text (numbers already made text,
// without a leading blank). An empty reader removes the previous one.
using VariableReader = std::function<QString()>;
void setVariableReader(Variable variable, VariableReader reader);

} // namespace messages
