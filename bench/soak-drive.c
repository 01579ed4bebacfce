// Drives one window of the soak benchmark by real X input, one command a line on standard input,
// one answer a line on standard output (so that a script paces itself without starting a process
// per key or per look at the title):
//   key COMBO                 presses and releases a key with its modifiers (ctrl+shift+c, Right)
//   title MODE TEXT... MS     waits up to MS milliseconds for the window's title to show TEXT:
//                             MODE "file": "[ i/n ]  TEXT" (then the end or two spaces), no edit
//                             mark; "edited": the same after "* "; "exact": TEXT alone;
//                             "not": anything but TEXT. Answers "ok" or "timeout <title>".
//   full 1|0 MS               waits for the window to cover the screen (1) or not (0): "ok"/"timeout"
//   gettitle                  answers the title
// Usage: soak-drive <window id>   (the window as xdotool names it, decimal)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static Display *display;
static Window window;
static Atom netWmName, utf8String;

static long long nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// The window's title (_NET_WM_NAME, else WM_NAME) into buffer; empty when it has none.
static void readTitle(char *buffer, size_t size)
{
    buffer[0] = '\0';
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = NULL;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8String, &type, &format,
                           &count, &after, &data) == Success && data && type == utf8String) {
        snprintf(buffer, size, "%.*s", (int)count, (const char *)data);
        XFree(data);
        return;
    }
    if (data)
        XFree(data);
    char *name = NULL;
    if (XFetchName(display, window, &name) && name) {
        snprintf(buffer, size, "%s", name);
        XFree(name);
    }
}

static int startsWith(const char *text, const char *prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

// "[ i/n ]  name" followed by the end or two spaces.
static int showsFile(const char *title, const char *name)
{
    if (title[0] != '[')
        return 0;
    const char *close = strstr(title, "]  ");
    if (!close)
        return 0;
    const char *rest = close + 3;
    size_t length = strlen(name);
    return strncmp(rest, name, length) == 0 && (rest[length] == '\0' || startsWith(rest + length, "  "));
}

static int shows(const char *title, const char *mode, const char *text)
{
    if (strcmp(mode, "exact") == 0)
        return strcmp(title, text) == 0;
    if (strcmp(mode, "not") == 0)
        return strcmp(title, text) != 0;
    if (strcmp(mode, "edited") == 0)
        return startsWith(title, "* ") && showsFile(title + 2, text);
    return showsFile(title, text);
}

static KeyCode codeOf(const char *name)
{
    KeySym sym = XStringToKeysym(name);
    if (sym == NoSymbol && strlen(name) == 1)
        sym = (KeySym)(unsigned char)name[0];
    return sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
}

static int pressCombo(char *combo)
{
    KeyCode codes[8];
    int count = 0;
    for (char *part = strtok(combo, "+"); part && count < 8; part = strtok(NULL, "+")) {
        const char *name = part;
        if (strcmp(part, "ctrl") == 0)
            name = "Control_L";
        else if (strcmp(part, "shift") == 0)
            name = "Shift_L";
        else if (strcmp(part, "alt") == 0)
            name = "Alt_L";
        const KeyCode code = codeOf(name);
        if (!code)
            return 0;
        codes[count++] = code;
    }
    for (int i = 0; i < count; ++i)
        XTestFakeKeyEvent(display, codes[i], True, CurrentTime);
    for (int i = count - 1; i >= 0; --i)
        XTestFakeKeyEvent(display, codes[i], False, CurrentTime);
    XSync(display, False);
    return count > 0;
}

static int isFull(void)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return 0;
    const Screen *screen = attributes.screen;
    return attributes.width == WidthOfScreen(screen) && attributes.height == HeightOfScreen(screen);
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: soak-drive <window id>\n");
        return 2;
    }
    display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "soak-drive: no X display\n");
        return 1;
    }
    window = (Window)strtoul(argv[1], NULL, 0);
    netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    utf8String = XInternAtom(display, "UTF8_STRING", False);
    setvbuf(stdout, NULL, _IOLBF, 0);

    char line[4096], title[2048];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\n")] = '\0';
        if (startsWith(line, "key ")) {
            puts(pressCombo(line + 4) ? "ok" : "unknown key");
        } else if (startsWith(line, "title ")) {
            // title MODE TEXT MS: the text may hold spaces, the timeout is the last word.
            char *mode = line + 6;
            char *text = strchr(mode, ' ');
            char *ms = strrchr(line, ' ');
            if (!text || ms <= text) {
                puts("bad command");
                continue;
            }
            *text++ = '\0';
            *ms++ = '\0';
            const long long deadline = nowMs() + atoll(ms);
            for (;;) {
                readTitle(title, sizeof title);
                if (shows(title, mode, text)) {
                    puts("ok");
                    break;
                }
                if (nowMs() >= deadline) {
                    printf("timeout %s\n", title);
                    break;
                }
                usleep(2000);
            }
        } else if (startsWith(line, "full ")) {
            const int wanted = atoi(line + 5);
            const char *ms = strrchr(line, ' ');
            const long long deadline = nowMs() + atoll(ms ? ms + 1 : "0");
            for (;;) {
                if (isFull() == wanted) {
                    puts("ok");
                    break;
                }
                if (nowMs() >= deadline) {
                    puts("timeout");
                    break;
                }
                usleep(2000);
            }
        } else if (strcmp(line, "gettitle") == 0) {
            readTitle(title, sizeof title);
            puts(title);
        } else {
            puts("bad command");
        }
    }
    XCloseDisplay(display);
    return 0;
}
