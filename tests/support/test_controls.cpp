// The test pad's buttons handed to the input facility as the verbs they stand for, so that the game's own controls
// turn them into the control flags.
#include "core/default_bindings.h"
#include "platform/input/verbs.h"
#include "support/test_pad.h"

void TestPad::hold(const Buttons& held) {
  static const bool configured = (configure_controls(), true);
  (void)configured;
  before = now;
  now = held;
  // The frame before and this one, so that presses and releases follow from the pad alone.
  for (const Buttons* buttons : {&before, &now}) {
    std::vector<std::string> verbs;
    const std::pair<bool, const char*> named[] = {
        {buttons->left, "left"},           {buttons->right, "right"},      {buttons->up, "up"},
        {buttons->down, "down"},           {buttons->jump, "jump"},        {buttons->attack, "attack"},
        {buttons->dash, "dash"},           {buttons->aim_lock, "aimlock"}, {buttons->cancel, "cancel"},
        {buttons->subweapon, "subweapon"}, {buttons->swap, "swap"},        {buttons->map, "map"},
    };
    for (const auto& [down, verb] : named) {
      if (down) verbs.emplace_back(verb);
    }
    input::end_frame();
    input::hold_exactly(verbs);
    input::begin_frame();
  }
}
