// Plays the game in its real window as a person would, from a script of the workshop's lines: loaded into the game
// (LD_PRELOAD), it counts the pictures the window shows and, between two of them, presses and lets go of real keys
// through the X server, or the buttons of a virtual gamepad that SDL is given, so that each `hold` takes effect in
// the frame after the one before it. Lines: `hold VERB...`, `step N`, `shot FILE`, `quit`; `#` begins a comment, and
// lines for the workshop alone (`expect`, `get`) are passed over.
//
// PLAYER_SCRIPT names the script, PLAYER_DEVICE is `keyboard` or `pad`, PLAYER_SEED fixes the game's seed.
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <zlib.h>

// ---- The verbs as the game binds them by default ----

struct Verb {
  const char* name;
  const char* key;  // an X key name
  int button;       // SDL_GameControllerButton, or -1
};
static const struct Verb verbs[] = {
    {"up", "Up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", "Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", "Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", "Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"accept", "Return", SDL_CONTROLLER_BUTTON_A},
    {"cancel", "BackSpace", SDL_CONTROLLER_BUTTON_B},
    {"jump", "space", SDL_CONTROLLER_BUTTON_A},
    {"attack", "Return", SDL_CONTROLLER_BUTTON_X},
    {"subweapon", "Shift_R", SDL_CONTROLLER_BUTTON_B},
    {"dash", "Control_L", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"swap", "e", SDL_CONTROLLER_BUTTON_Y},
    {"aimlock", "Shift_L", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"pause", "Escape", SDL_CONTROLLER_BUTTON_START},
    {"map", "Tab", SDL_CONTROLLER_BUTTON_BACK},
};
enum { verb_count = sizeof verbs / sizeof verbs[0] };

// ---- The devices ----

static int use_pad;
static Display* display;
static int (*fake_key)(Display*, unsigned int, Bool, unsigned long);
static SDL_Joystick* pad;
static int down[verb_count];  // what is pressed now, so that a key two verbs share is pressed once

static void open_devices(void) {
  if (use_pad) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    pad = index < 0 ? NULL : SDL_JoystickOpen(index);
    if (!pad) fprintf(stderr, "player: no virtual gamepad: %s\n", SDL_GetError());
    return;
  }
  display = XOpenDisplay(NULL);
  void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
  if (xtest) fake_key = (int (*)(Display*, unsigned int, Bool, unsigned long))dlsym(xtest, "XTestFakeKeyEvent");
  if (!display || !fake_key) fprintf(stderr, "player: the X server's test extension cannot be reached\n");
}

static void press(const char* key, int button, int pressed) {
  if (use_pad) {
    if (pad) SDL_JoystickSetVirtualButton(pad, button, pressed);
    return;
  }
  if (!display || !fake_key) return;
  fake_key(display, XKeysymToKeycode(display, XStringToKeysym(key)), pressed, 0);
}

// Presses what the verbs need and lets go of the rest; a key or button shared by two verbs counts once.
static void hold(int wanted[verb_count]) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int verb = 0; verb < verb_count; ++verb) {
      int shared_wanted = 0, shared_down = 0;
      for (int other = 0; other < verb_count; ++other) {
        const int same = use_pad ? verbs[other].button == verbs[verb].button : !strcmp(verbs[other].key, verbs[verb].key);
        if (same) shared_wanted |= wanted[other], shared_down |= down[other];
      }
      // Let go first, then press, so that a new press is never swallowed by an old one.
      if (pass == 0 && shared_down && !shared_wanted) press(verbs[verb].key, verbs[verb].button, 0);
      if (pass == 1 && shared_wanted && !shared_down) press(verbs[verb].key, verbs[verb].button, 1);
      if ((pass == 0 && !shared_wanted) || (pass == 1 && shared_wanted)) {
        for (int other = 0; other < verb_count; ++other) {
          const int same = use_pad ? verbs[other].button == verbs[verb].button
                                   : !strcmp(verbs[other].key, verbs[verb].key);
          if (same) down[other] = shared_wanted;
        }
      }
    }
  }
  if (display) XSync(display, False);
}

// ---- Pictures of the real window ----

static void write_png(const char* name, int width, int height, const unsigned char* rgb) {
  const size_t row = (size_t)width * 3 + 1;
  unsigned char* raw = malloc(row * height);
  for (int y = 0; y < height; ++y) {
    raw[y * row] = 0;
    memcpy(raw + y * row + 1, rgb + (size_t)y * width * 3, (size_t)width * 3);
  }
  uLongf packed_size = compressBound(row * height);
  unsigned char* packed = malloc(packed_size);
  compress2(packed, &packed_size, raw, row * height, 9);
  FILE* file = fopen(name, "wb");
  if (!file) {
    fprintf(stderr, "player: cannot write %s\n", name);
    free(raw);
    free(packed);
    return;
  }
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  fwrite(signature, 1, 8, file);
  unsigned char header[13] = {0};
  for (int i = 0; i < 4; ++i) header[i] = (unsigned char)(width >> (24 - 8 * i)), header[4 + i] = (unsigned char)(height >> (24 - 8 * i));
  header[8] = 8, header[9] = 2;
  const struct {
    const char* kind;
    const unsigned char* data;
    uLong size;
  } chunks[] = {{"IHDR", header, 13}, {"IDAT", packed, packed_size}, {"IEND", NULL, 0}};
  for (int c = 0; c < 3; ++c) {
    unsigned char word[4];
    for (int i = 0; i < 4; ++i) word[i] = (unsigned char)(chunks[c].size >> (24 - 8 * i));
    fwrite(word, 1, 4, file);
    fwrite(chunks[c].kind, 1, 4, file);
    if (chunks[c].size) fwrite(chunks[c].data, 1, chunks[c].size, file);
    uLong crc = crc32(0, (const Bytef*)chunks[c].kind, 4);
    if (chunks[c].size) crc = crc32(crc, chunks[c].data, chunks[c].size);  // a null buffer would restart it
    for (int i = 0; i < 4; ++i) word[i] = (unsigned char)(crc >> (24 - 8 * i));
    fwrite(word, 1, 4, file);
  }
  fclose(file);
  free(raw);
  free(packed);
}

// What the window shows, read back from the X server.
static void shoot(SDL_Renderer* renderer, const char* name) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  int width, height;
  SDL_GetWindowSize(window, &width, &height);
  XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return;
  unsigned char* rgb = malloc((size_t)width * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      unsigned char* out = rgb + ((size_t)y * width + x) * 3;
      out[0] = (pixel >> 16) & 255, out[1] = (pixel >> 8) & 255, out[2] = pixel & 255;
    }
  }
  XDestroyImage(image);
  write_png(name, width, height, rgb);
  free(rgb);
}

// ---- The script ----

static FILE* script;
static int line_number;
static long frames_left;  // of the current `step`
static SDL_Renderer* last_renderer;

// Runs lines until one asks for frames to pass; at the end of the script the game is left to itself.
static void next_lines(void) {
  char line[512];
  while (frames_left == 0 && script && fgets(line, sizeof line, script)) {
    ++line_number;
    char* words[24];
    int count = 0;
    for (char* word = strtok(line, " \t\r\n"); word && count < 24 && word[0] != '#'; word = strtok(NULL, " \t\r\n"))
      words[count++] = word;
    if (count == 0) continue;
    if (!strcmp(words[0], "hold")) {
      int wanted[verb_count] = {0};
      for (int w = 1; w < count; ++w) {
        int known = 0;
        for (int verb = 0; verb < verb_count; ++verb) {
          if (!strcmp(words[w], verbs[verb].name)) wanted[verb] = known = 1;
        }
        if (!known) fprintf(stderr, "player: line %d: no verb '%s'\n", line_number, words[w]);
      }
      hold(wanted);
    } else if (!strcmp(words[0], "step") && count == 2) {
      frames_left = atol(words[1]);
    } else if (!strcmp(words[0], "shot") && count >= 2 && last_renderer) {
      shoot(last_renderer, words[1]);
    } else if (!strcmp(words[0], "quit")) {
      exit(0);
    }
  }
}

// A frame of the game begins with its first look at the events: what the script holds for that frame is pressed
// just before, so that the game reads it in that frame, as the workshop's `hold` has it.
static int frame_begun;

int SDL_PollEvent(SDL_Event* event) {
  static int (*poll)(SDL_Event*);
  if (!poll) {
    poll = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    use_pad = getenv("PLAYER_DEVICE") && !strcmp(getenv("PLAYER_DEVICE"), "pad");
    open_devices();
    script = getenv("PLAYER_SCRIPT") ? fopen(getenv("PLAYER_SCRIPT"), "r") : NULL;
    if (!script) fprintf(stderr, "player: no script to play\n");
  }
  if (!frame_begun) {
    frame_begun = 1;
    next_lines();
    if (frames_left > 0) --frames_left;
  }
  return poll(event);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*present)(SDL_Renderer*);
  if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  present(renderer);
  last_renderer = renderer;
  frame_begun = 0;
}

// The game takes its seed from the system clock; a fixed one makes the run the same each time.
int clock_gettime(clockid_t clock, struct timespec* now) {
  static int (*real)(clockid_t, struct timespec*);
  if (!real) real = (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
  if (clock == CLOCK_REALTIME && getenv("PLAYER_SEED")) {
    const long long seed = atoll(getenv("PLAYER_SEED"));
    now->tv_sec = seed / 1000000000;
    now->tv_nsec = seed % 1000000000;
    return 0;
  }
  return real(clock, now);
}
