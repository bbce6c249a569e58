#pragma once
// The consistency check "détection".
namespace listing {

// The consistency check of a data set, for the command "détection".
void progdetect();

} // namespace listing
