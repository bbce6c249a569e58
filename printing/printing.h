#pragma once
// The printing subsystem's set-up of every paper output: the colour question
// and the print dialog of each context (askprint, setupprint), the
// orientation question, the end of a printed document, print to file, the
// printer test, and the four device-capability reports of the display-modes
// menu; each family has its own header, included here.
#include "printing/reports.h"
#include "printing/setup.h"
#include "printing/state.h"
#include "printing/tofile.h"

#include <QString>

#include <cstdint>

