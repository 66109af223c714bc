#pragma once

namespace zumar::data {

// Empties a container and gives its memory back. clear() and `= {}` keep the capacity, so a
// long-lived table would hold its largest result for as long as it lives.
template <typename Container>
void releaseMemory(Container& container)
{
    Container().swap(container);
}

} // namespace zumar::data
