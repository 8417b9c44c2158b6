/*
 * Turns the key position that SDL reports into the game's own Key. Letters, the digits 1 to 9, F1
 * to F12 and the pad's 1 to 9 are worked out by their distance from the first of the run; a switch
 * pairs the others one by one. It works from scancodes, which name places on the keyboard, so a
 * change of layout does not move the game's keys.
 */
#include "platform/desktop/keys.h"

namespace desktop {

input::Key key_of(SDL_Scancode scancode) {
  using input::Key;
  // The sum holds only while Key lists each of these runs without gaps and in SDL's order. A new
  // value put between Key::a and the last letter would shift the letters after it.
  const auto offset = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  // SDL_SCANCODE_D is three past SDL_SCANCODE_A, so it gives the Key three places after Key::a.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offset(Key::a, scancode - SDL_SCANCODE_A);
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return offset(Key::n1, scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return offset(Key::f1, scancode - SDL_SCANCODE_F1);
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return offset(Key::pad_1, scancode - SDL_SCANCODE_KP_1);
  }
  switch (scancode) {
    // SDL puts 0 after 9, on the pad as well, so neither zero falls in a run that starts at 1.
    case SDL_SCANCODE_0: return Key::n0;
    case SDL_SCANCODE_KP_0: return Key::pad_0;
    case SDL_SCANCODE_UP: return Key::up;
    case SDL_SCANCODE_DOWN: return Key::down;
    case SDL_SCANCODE_LEFT: return Key::left;
    case SDL_SCANCODE_RIGHT: return Key::right;
    case SDL_SCANCODE_SPACE: return Key::space;
    case SDL_SCANCODE_RETURN: return Key::enter;
    case SDL_SCANCODE_BACKSPACE: return Key::backspace;
    case SDL_SCANCODE_ESCAPE: return Key::escape;
    case SDL_SCANCODE_TAB: return Key::tab;
    case SDL_SCANCODE_CAPSLOCK: return Key::caps_lock;
    case SDL_SCANCODE_LSHIFT: return Key::left_shift;
    case SDL_SCANCODE_RSHIFT: return Key::right_shift;
    case SDL_SCANCODE_LCTRL: return Key::left_control;
    case SDL_SCANCODE_RCTRL: return Key::right_control;
    case SDL_SCANCODE_LALT: return Key::left_alt;
    case SDL_SCANCODE_RALT: return Key::right_alt;
    case SDL_SCANCODE_INSERT: return Key::insert;
    case SDL_SCANCODE_DELETE: return Key::delete_key;
    case SDL_SCANCODE_HOME: return Key::home;
    case SDL_SCANCODE_END: return Key::end;
    case SDL_SCANCODE_PAGEUP: return Key::page_up;
    case SDL_SCANCODE_PAGEDOWN: return Key::page_down;
    case SDL_SCANCODE_MINUS: return Key::minus;
    case SDL_SCANCODE_EQUALS: return Key::equals;
    case SDL_SCANCODE_LEFTBRACKET: return Key::left_bracket;
    case SDL_SCANCODE_RIGHTBRACKET: return Key::right_bracket;
    case SDL_SCANCODE_BACKSLASH: return Key::backslash;
    case SDL_SCANCODE_SEMICOLON: return Key::semicolon;
    case SDL_SCANCODE_APOSTROPHE: return Key::apostrophe;
    case SDL_SCANCODE_GRAVE: return Key::grave;
    case SDL_SCANCODE_COMMA: return Key::comma;
    case SDL_SCANCODE_PERIOD: return Key::period;
    case SDL_SCANCODE_SLASH: return Key::slash;
    case SDL_SCANCODE_KP_PLUS: return Key::pad_plus;
    case SDL_SCANCODE_KP_MINUS: return Key::pad_minus;
    case SDL_SCANCODE_KP_MULTIPLY: return Key::pad_multiply;
    case SDL_SCANCODE_KP_DIVIDE: return Key::pad_divide;
    case SDL_SCANCODE_KP_PERIOD: return Key::pad_period;
    case SDL_SCANCODE_KP_ENTER: return Key::pad_enter;
    default: return Key::none;
  }
}

}  // namespace desktop
