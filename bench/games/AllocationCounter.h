#pragma once

// The number of operator new calls so far in this program (the replacement lives in
// AllocationCounter.cpp, apart from any new-expression).
long allocationsSoFar();
