#pragma once
// Navigation through the records: the dispatcher of the navigation words
// and the moves of the page.
#include <QString>

namespace grid {

void gridnav(const QString &word);
void gofirst();
void golast();
void steppage(int n, int button);

} // namespace grid
