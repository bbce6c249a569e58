#pragma once
// The line-script command "progcad": lines typed or read from a lines file,
// or the points of a point file, turned into their equations on the text
// console, borders, link lines in layers, the two drawing scripts and, on
// request, an xy data set.
namespace drawings {

// The command. Reports through the cancel flag and the operation counter.
void run_linescript();

// The command "tracbellows": the same run on a bellows lines file and its
// rib-link file, the borders from the file's diagonal, the links placed as
// ribs and their segments drawn in a diagonals layer.
void run_bellowsscript();

// The ten explanatory lines of the command on the text console: English for
// the language letter "A", French for any other.
void lineintro();

// The header of a file of typed lines, the layout the lines-file header
// reader accepts, for n lines, written to the file open under the number.
void typedheader(int file, int n);

} // namespace drawings
