#include "grid/editing.h"
namespace grid {
void delrecord() {}
}
