#pragma once
// Record access: the record reader by kind getrec and the reader by key
// recbykey, both filling the buffers of ds; the comment label getf4; the
// weight of a point findweight; and two steps of the rewrite of the main
// file, copytunings and trimxy.
#include <QString>

#include <cstdint>

namespace dataset {

// Reads one record of kind into its buffer from file fileno: record number
// (mode "r") or byte position (mode "b") recno16 when not 0, else recno32.
// With mapped not 0, fileno is a caller's code (20/22 -> 2, 30/32 -> 3,
// 44/46 -> 4); with mapped 0 a data set member not open is opened first.
// Nothing is read beyond the end of the file. Kind 1 (mode "b") reads an
// Integer into *value. Result 0 for a known kind in mode "r" or "b", else 1.
int getrec(int mapped, int fileno, std::int16_t recno16, std::int32_t recno32, int kind,
           const QString &mode, std::int16_t *value = nullptr);

// Reads record recno of random file fileno into the buffer of key ("f1" ..
// "f7", "f121", "f122"); reclen is the length of "f121" and "f122".
void recbykey(int fileno, std::int32_t recno, const QString &key, int reclen,
              const QString &path);

// The label of comment record n of member 4; closemode 2 closes the member
// afterwards.
QString getf4(int n, int closemode);

// The weight of point (curve, x) from member 7, 0 when none matches. recout
// receives the running number of the matching record (0 when none);
// errcount 0 on entry resets the count of out-of-range failures, and after
// one it receives the new count. mode 1 restarts the sequential search.
float findweight(int mode, int curve, float x, std::int32_t &recout, std::int32_t &errcount);

// Appends the tuning records of member 5 (open as number 6) to the main
// file being written as number 1, marking invalid ones "*" and leaving out
// those marked "#"; reports how many it marked.
void copytunings();

// Shortens the main file, open as number 1, to the bytes written so far:
// they are copied to a new file in the same folder, which then replaces the
// main file. File 1 is closed afterwards. True when done (or not needed).
bool trimxy();

} // namespace dataset
