#include "grid/editing.h"
namespace grid {
void addweight() {}
void delweight() {}
void weightcell() {}
std::int32_t matchweight(std::int16_t, float, float) { return 0; }
void changeweight(std::int16_t, std::int32_t, float) {}
float askweight(const QString &) { return 0; }
}
