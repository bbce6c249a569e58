#pragma once
// The number question of the statistics dialogues: the input box asked again
// after an empty or a refused answer, as long as the user says so.
#include <QString>

#include <cstdint>

namespace shell {

// How a number question ended.
enum class Asked { Number, Closed, Empty, Refused };

// Asks prompt under title in the input box until a whole number from low to
// high is typed, left in answer (Number). An empty answer asks message 97
// under the title message onEmpty, a refused one message 337 under message
// 98: Yes asks again, No ends with Empty or Refused and the caller decides
// what follows. Closed when the box was closed or the operation cancelled.
Asked asknumber(const QString &prompt, const QString &title, std::int32_t low, std::int32_t high, int onEmpty,
                QString &answer);

} // namespace shell
