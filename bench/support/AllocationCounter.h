#pragma once

#include <cstdint>

// Counts every operator new of this program (the bench replaces the global allocation functions).
uint64_t allocationCount();
