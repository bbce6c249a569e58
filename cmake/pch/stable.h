// The precompiled header of the libraries: Qt Core and standard headers that
// almost every file includes and that change only with the compiler or Qt.
// Nothing of our own goes here: a change to it would rebuild the whole tree.
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
