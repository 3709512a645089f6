// Times numorika from outside the process, on the X server, as a user sees
// it:
//
//   numorika-xprobe click RUNS PROGRAM [ARGUMENT]
//     starts PROGRAM (numorika-clickwindow), presses the button whose centre
//     it prints, RUNS times, and reports the time from the press to the
//     window's last drawing after it.
//   numorika-xprobe start RUNS PROGRAM_A PROGRAM_B
//     starts the two programs in turn, RUNS times each, and reports the time
//     from the start to the window being mapped and to its first drawing.
//
// Drawings are seen through the DAMAGE extension, presses made through XTEST.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Connection {
    xcb_connection_t* c = nullptr;
    xcb_screen_t* screen = nullptr;
    uint8_t damageEvent = 0;
};

Connection Connect()
{
    Connection x;
    x.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x.c)) {
        std::fprintf(stderr, "numorika-xprobe: no X server\n");
        std::exit(2);
    }
    x.screen = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x.c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "numorika-xprobe: the X server has no DAMAGE extension\n");
        std::exit(2);
    }
    x.damageEvent = damage->first_event;
    free(xcb_damage_query_version_reply(x.c, xcb_damage_query_version(x.c, 1, 1), nullptr));
    return x;
}

// The next event, or nothing once `until` has passed.
std::unique_ptr<xcb_generic_event_t, decltype(&free)> NextEvent(const Connection& x, Clock::time_point until)
{
    while (true) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(x.c))
            return {event, &free};
        if (Clock::now() >= until)
            return {nullptr, &free};
        usleep(50);
    }
}

pid_t Spawn(const std::vector<std::string>& command, int* output)
{
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output) {
        if (pipe(pipeEnds) != 0)
            std::exit(2);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "numorika-xprobe: cannot start %s\n", argv[0]);
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        close(pipeEnds[1]);
        *output = pipeEnds[0];
    }
    return pid;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

struct Summary {
    double median;
    double p95;
    double max;
};

Summary Summarize(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) { return values[std::min(values.size() - 1, size_t(q * values.size()))]; };
    return {at(0.5), at(0.95), values.back()};
}

// The time of the last drawing until the window has been quiet for `quiet`.
// With NUMORIKA_XPROBE_TRACE set, it prints every drawing's time and area.
Clock::time_point LastDrawing(const Connection& x, Clock::duration quiet)
{
    static const bool trace = std::getenv("NUMORIKA_XPROBE_TRACE");
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (auto event = NextEvent(x, Clock::now() + quiet)) {
        if ((event->response_type & 0x7f) != x.damageEvent + XCB_DAMAGE_NOTIFY)
            continue;
        last = Clock::now();
        if (trace) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            std::fprintf(stderr, "  %.2f ms: %dx%d at %d,%d\n", Milliseconds(last - start), damage->area.width,
                         damage->area.height, damage->area.x, damage->area.y);
        }
    }
    return last;
}

int TimeClicks(int runs, const std::vector<std::string>& command)
{
    const std::string& program = command.front();
    const Connection x = Connect();
    int output = -1;
    const pid_t pid = Spawn(command, &output);
    FILE* lines = fdopen(output, "r");
    int px = 0, py = 0;
    if (std::fscanf(lines, "%d %d", &px, &py) != 2) {
        std::fprintf(stderr, "numorika-xprobe: %s printed no button position\n", program.c_str());
        Stop(pid);
        return 2;
    }
    // Every top-level window of the screen is watched: Xvfb has no window
    // manager, so the program's window is a child of the root.
    auto tree = xcb_query_tree_reply(x.c, xcb_query_tree(x.c, x.screen->root), nullptr);
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        xcb_damage_create(x.c, xcb_generate_id(x.c), children[i], XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    free(tree);
    xcb_test_fake_input(x.c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, x.screen->root, int16_t(px), int16_t(py), 0);
    xcb_flush(x.c);
    LastDrawing(x, std::chrono::milliseconds(500));

    std::vector<double> latencies;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point pressed = Clock::now();
        xcb_test_fake_input(x.c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x.c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(x.c);
        latencies.push_back(Milliseconds(LastDrawing(x, std::chrono::milliseconds(150)) - pressed));
    }
    Stop(pid);
    const Summary s = Summarize(latencies);
    std::printf("click to last drawing: median %.2f ms, p95 %.2f ms, max %.2f ms (%d presses)\n", s.median, s.p95,
                s.max, runs);
    return 0;
}

struct StartTimes {
    double mapped;
    double drawn;
};

// Starts the program and times it until its first window is mapped and then
// first drawn.
StartTimes TimeStart(const Connection& x, const std::string& program)
{
    const Clock::time_point started = Clock::now();
    const pid_t pid = Spawn({program}, nullptr);
    std::optional<Clock::time_point> mapped, drawn;
    while (!drawn) {
        auto event = NextEvent(x, started + std::chrono::seconds(10));
        if (!event)
            break;
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            xcb_damage_create(x.c, xcb_generate_id(x.c), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x.c);
        } else if (type == XCB_MAP_NOTIFY && !mapped) {
            mapped = Clock::now();
        } else if (type == x.damageEvent + XCB_DAMAGE_NOTIFY && mapped) {
            drawn = Clock::now();
        }
    }
    Stop(pid);
    if (!mapped || !drawn) {
        std::fprintf(stderr, "numorika-xprobe: %s showed no window\n", program.c_str());
        std::exit(2);
    }
    return {Milliseconds(*mapped - started), Milliseconds(*drawn - started)};
}

int TimeStarts(int runs, const std::string& a, const std::string& b)
{
    const Connection x = Connect();
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.c, x.screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x.c);
    std::vector<double> mappedA, drawnA, mappedB, drawnB;
    for (int run = 0; run < runs + 2; ++run) { // two rounds to warm the caches first
        const StartTimes ta = TimeStart(x, a);
        const StartTimes tb = TimeStart(x, b);
        if (run < 2)
            continue;
        mappedA.push_back(ta.mapped);
        drawnA.push_back(ta.drawn);
        mappedB.push_back(tb.mapped);
        drawnB.push_back(tb.drawn);
    }
    const Summary ma = Summarize(mappedA), da = Summarize(drawnA), mb = Summarize(mappedB), db = Summarize(drawnB);
    std::printf("%s: mapped %.1f ms, first drawn %.1f ms (medians of %d)\n", a.c_str(), ma.median, da.median, runs);
    std::printf("%s: mapped %.1f ms, first drawn %.1f ms\n", b.c_str(), mb.median, db.median);
    std::printf("ratio: mapped %.2f, first drawn %.2f\n", ma.median / mb.median, da.median / db.median);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const int runs = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == "click" && (argc == 4 || argc == 5) && runs > 0)
        return TimeClicks(runs, std::vector<std::string>(argv + 3, argv + argc));
    if (mode == "start" && argc == 5 && runs > 0)
        return TimeStarts(runs, argv[3], argv[4]);
    std::fprintf(stderr, "usage: numorika-xprobe click RUNS PROGRAM [ARGUMENT] | start RUNS PROGRAM_A PROGRAM_B\n");
    return 2;
}
