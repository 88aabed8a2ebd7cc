// Starts a program and reports how long it took until its first top-level window was mapped
// on the X display, and its resident memory then and a second later. It watches the root
// window for map notifications, so it measures every program the same way from outside.
// The settled figure is taken a second later: the first paint and the store's opening are
// over by then. Usage: start_watch PROGRAM [ARG...]  → prints "map_ms rss_kb settled_rss_kb"
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: start_watch PROGRAM [ARG...]\n");
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "start_watch: no X display\n");
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  double map_ms = -1;
  pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
  while (map_ms < 0) {
    if (poll(&fd, 1, 20000) <= 0) break;  // nothing in 20 s: report the failure
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY && map_ms < 0) {
        map_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
      }
      std::free(event);
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) break;
  }
  const long rss = ResidentKb(child);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  const long settled = ResidentKb(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  std::printf("%.1f %ld %ld\n", map_ms, rss, settled);
  return map_ms < 0 ? 1 : 0;
}
