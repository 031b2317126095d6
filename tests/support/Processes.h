#pragma once

#include <functional>

namespace pebblenix::test {

/// Runs `work(0)` and `work(1)` at the same moment in two processes of their own, which end with it.
/// True when both returned true; a process that died or threw counts as false.
bool succeedsInTwoProcesses(const std::function<bool(int process)>& work);

} // namespace pebblenix::test
