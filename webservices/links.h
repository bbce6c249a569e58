#pragma once
// What the web-service caller needs of later subsystems: the add-data
// program, which the form's "XY" button runs on the answers.
#include <QString>

#include <functional>

namespace webservices {

struct WebServiceLinks {
    // progajout with its mode word ("frmsoap").
    std::function<void(const QString &mode)> progajout = [](const QString &) {};
};

inline WebServiceLinks links;

} // namespace webservices
