/*
 * Collects each BuildStep as it is constructed and later runs them in order of place; steps of
 * equal place keep the order they were added in.
 */
#include "assetc/build_step.h"

#include <algorithm>
#include <vector>

namespace assetc {
namespace {

// Local static, so it exists by the time the first step is constructed, whichever source file that
// step is in.
std::vector<const BuildStep*>& steps() {
  static std::vector<const BuildStep*> all;
  return all;
}

}  // namespace

BuildStep::BuildStep(int place, std::string_view name, Action action) : place(place), name(name), action(action) {
  steps().push_back(this);
}

void BuildStep::run_all(Build& build) {
  std::vector<const BuildStep*> ordered = steps();
  std::ranges::stable_sort(ordered, {}, &BuildStep::place);
  for (const BuildStep* step : ordered) step->action(build);
}

}  // namespace assetc
