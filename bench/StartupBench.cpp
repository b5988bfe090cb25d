// Start-up of the program against a bare Qt window of the same build, each a whole process on the
// display in $DISPLAY, seen two ways. Runs alternate between the two programs.
//   startup_bench [--runs N] [--warmup N] [--each] PROBED_PROGRAM BARE_WINDOW
// (--each: one line per run as well)
// - The process's own view: StartupProbe, which both executables carry, writes the time its
//   window's first paint was flushed, its peak resident memory then (VmHWM) and its CPU time.
// - The X server's view, through a connection of the benchmark's own: the moment the program's
//   top-level window (found by _NET_WM_PID) is mapped, and the first frame: the first time, after
//   a damage report on the window, that its content read back is not a single colour. A window
//   Qt maps has no background, so until the program draws, it shows the black root.
// Once both have been seen the benchmark closes the window as a window manager would
// (WM_DELETE_WINDOW), and the process ends as it does for a user. The whole process: wall time to
// its end, CPU time and peak resident memory (rusage of wait4, the kernel's VmHWM).
#include "Spread.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

struct Run {
    double paintMs = 0;      // launch to first paint flushed, as the probe reports it
    double mapMs = 0;        // launch to the window mapped, as the server reports it
    double frameMs = 0;      // launch to the first frame that is not one colour
    double mapToFrameMs = 0; // the two above apart
    double exitMs = 0;       // launch to the process ended after the close
    double closeMs = 0;      // the close asked for to the process ended
    double paintHwmKb = 0;
    double exitHwmKb = 0;
    double paintCpuMs = 0; // user and system time of the process until the first paint
    double cpuMs = 0;      // the same for the whole process
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    std::exit(1);
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

// The benchmark's own connection to the display.
class ServerView {
public:
    ServerView() {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            fail("cannot connect to the display in DISPLAY");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;

        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the display has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension serves no other request before its version has been asked.
        free(xcb_damage_query_version_reply(m_connection,
                                            xcb_damage_query_version(m_connection, 1, 1), nullptr));

        m_pidAtom = atom("_NET_WM_PID");
        m_protocolsAtom = atom("WM_PROTOCOLS");
        m_deleteAtom = atom("WM_DELETE_WINDOW");
        // New top-level windows, and maps of windows with no window manager between.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~ServerView() { xcb_disconnect(m_connection); }
    ServerView(const ServerView&) = delete;
    ServerView& operator=(const ServerView&) = delete;

    int fd() const { return xcb_get_file_descriptor(m_connection); }

    // Starts watching for the window of the process just launched.
    void watch(pid_t pid) {
        m_watch = Watch();
        m_watch.pid = pid;
    }

    // Handles every event the server has sent so far.
    void handleEvents() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            handle(*event, monotonicNs());
            free(event);
        }
        if (xcb_connection_has_error(m_connection))
            fail("lost the connection to the display");
    }

    long long mapNs() const { return m_watch.mapNs; }
    // The window's size when its first frame was seen.
    std::string frameSize() const {
        return std::to_string(m_watch.width) + "x" + std::to_string(m_watch.height);
    }
    long long frameNs() const { return m_watch.frameNs; }

    // Asks the window to close, as a window manager's close button does.
    void closeWindow() {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_watch.client;
        message.type = m_protocolsAtom;
        message.data.data32[0] = m_deleteAtom;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, m_watch.client, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

private:
    struct Watch {
        pid_t pid = 0;
        std::set<xcb_window_t> created; // top-level windows, the program's and the manager's
        xcb_window_t client = XCB_NONE;
        xcb_damage_damage_t damage = XCB_NONE;
        long long mapNs = -1;
        long long frameNs = -1;
        int width = 0;
        int height = 0;
    };

    xcb_atom_t atom(const char* name) {
        const auto reply = owned(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr));
        if (!reply)
            fail(std::string("no atom ") + name);
        return reply->atom;
    }

    bool ownedByProcess(xcb_window_t window) {
        const auto reply = owned(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4 &&
               *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) ==
                   static_cast<uint32_t>(m_watch.pid);
    }

    void handle(const xcb_generic_event_t& event, long long nowNs) {
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (created.parent != m_root || created.override_redirect)
                return; // menus and tooltips
            // Its own map (once a window manager maps it) and the maps inside it (a frame).
            const uint32_t mask =
                XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_connection, created.window, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_connection);
            m_watch.created.insert(created.window);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (m_watch.client == XCB_NONE) {
                if (m_watch.created.count(mapped.window) && ownedByProcess(mapped.window)) {
                    m_watch.client = mapped.window;
                    m_watch.mapNs = nowNs;
                    m_watch.damage = xcb_generate_id(m_connection);
                    xcb_damage_create(m_connection, m_watch.damage, m_watch.client,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    checkFrame(nowNs);
                }
            } else if (mapped.window != m_watch.client) {
                checkFrame(nowNs); // the frame around it: the window may only now be viewable
            }
        } else if (type == m_damageEvent) {
            const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            if (damaged.damage == m_watch.damage && m_watch.frameNs < 0) {
                xcb_damage_subtract(m_connection, m_watch.damage, XCB_NONE, XCB_NONE);
                checkFrame(nowNs);
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            const auto& destroyed = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
            m_watch.created.erase(destroyed.window);
        }
    }

    // Reads the window back; the first content that is not one colour is the first frame.
    void checkFrame(long long nowNs) {
        if (m_watch.frameNs >= 0 || m_watch.client == XCB_NONE)
            return;
        const auto geometry = owned(xcb_get_geometry_reply(
            m_connection, xcb_get_geometry(m_connection, m_watch.client), nullptr));
        if (!geometry)
            return;
        xcb_generic_error_t* error = nullptr;
        const auto image = owned(xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_watch.client, 0, 0,
                          geometry->width, geometry->height, ~0u),
            &error));
        free(error); // not viewable yet: its frame is still unmapped
        if (!image)
            return;
        const int length = xcb_get_image_data_length(image.get());
        if (length != geometry->width * geometry->height * 4)
            fail("the display's pixels are not 32 bits wide");
        const uint32_t mask = image->depth >= 32 ? ~0u : (1u << image->depth) - 1;
        const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
        const uint32_t first = pixels[0] & mask;
        for (int i = 1; i < length / 4; ++i) {
            if ((pixels[i] & mask) != first) {
                m_watch.frameNs = nowNs;
                m_watch.width = geometry->width;
                m_watch.height = geometry->height;
                xcb_damage_destroy(m_connection, m_watch.damage);
                xcb_flush(m_connection);
                return;
            }
        }
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvent = 0;
    xcb_atom_t m_pidAtom = XCB_NONE;
    xcb_atom_t m_protocolsAtom = XCB_NONE;
    xcb_atom_t m_deleteAtom = XCB_NONE;
    Watch m_watch;
};

Run runOnce(const std::vector<std::string>& command, ServerView& server) {
    const std::string& program = command.front();
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    server.handleEvents(); // what the previous run left
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const long long start = monotonicNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        fail("cannot start " + program);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    server.watch(pid);

    // Reads the child's stderr to its end, and the server's events meanwhile; the window is
    // closed once the probe and the server have both seen it drawn.
    std::string output;
    long long paintNs = -1;
    long long paintHwm = -1;
    long long paintCpuNs = -1;
    long long closedNs = -1;
    const long long deadline = start + 30'000'000'000LL;
    for (;;) {
        server.handleEvents();
        if (closedNs < 0 && paintNs >= 0 && server.frameNs() >= 0) {
            server.closeWindow();
            closedNs = monotonicNs();
        }
        pollfd fds[2] = {{pipeFds[0], POLLIN, 0}, {server.fd(), POLLIN, 0}};
        const int left = static_cast<int>((deadline - monotonicNs()) / 1'000'000);
        if (left <= 0 || poll(fds, 2, left) <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail(program + " did not end within 30 s (" +
                 (server.mapNs() < 0     ? "no window mapped"
                  : server.frameNs() < 0 ? "mapped, never drawn"
                  : paintNs < 0          ? "no first paint from the probe"
                                         : "did not close") +
                 "); its output:\n" + output);
        }
        if (!(fds[0].revents & (POLLIN | POLLHUP)))
            continue;
        char buffer[4096];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
        const std::size_t at = output.find("startup-probe first-paint ");
        if (paintNs < 0 && at != std::string::npos && output.find('\n', at) != std::string::npos &&
            std::sscanf(output.c_str() + at, "startup-probe first-paint %lld %lld %lld", &paintNs,
                        &paintHwm, &paintCpuNs) != 3)
            fail(program + " wrote a probe line it cannot read:\n" + output);
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail("lost " + program);
    const long long end = monotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program + " ended abnormally; its output:\n" + output);
    if (paintNs < 0 || server.frameNs() < 0)
        fail(program +
             " ended before its first paint was seen (is it one that carries the probe?); "
             "its output:\n" +
             output);

    return {(paintNs - start) / 1e6,
            (server.mapNs() - start) / 1e6,
            (server.frameNs() - start) / 1e6,
            (server.frameNs() - server.mapNs()) / 1e6,
            (end - start) / 1e6,
            (end - closedNs) / 1e6,
            static_cast<double>(paintHwm),
            static_cast<double>(usage.ru_maxrss),
            paintCpuNs / 1e6,
            (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3};
}

struct Figure {
    const char* name;
    const char* unit;
    double Run::*field;
};

} // namespace

int main(int argc, char* argv[]) {
    int runs = 7;
    int warmup = 1;
    bool each = false;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "--warmup" && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else if (arg == "--each")
            each = true;
        else
            programs.push_back(arg);
    }
    if (programs.size() != 2 || runs < 1 || warmup < 0)
        fail("usage: startup_bench [--runs N] [--warmup N] [--each] PROBED_PROGRAM BARE_WINDOW");
    if (!std::getenv("DISPLAY"))
        fail("no DISPLAY: run it under Xvfb (scripts/bench.sh does)");
    ServerView server;

    // Unmeasured runs first, so both start from warm file caches (and the program from a
    // settings file it wrote itself). The program's placement comes from its settings, so the
    // bare window gets the size the program's window had: painting grows with the area.
    std::vector<std::string> commands[2] = {{programs[0]}, {programs[1]}};
    runOnce(commands[0], server);
    commands[1].push_back(server.frameSize());
    for (int i = 0; i < warmup; ++i)
        for (const auto& command : commands)
            runOnce(command, server);

    std::vector<Run> results[2];
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < 2; ++p) {
            const Run& run = results[p].emplace_back(runOnce(commands[p], server));
            if (each)
                std::printf("%-8s map %6.1f  paint %6.1f  frame %6.1f  end %6.1f ms\n",
                            p == 0 ? "program" : "bare", run.mapMs, run.paintMs, run.frameMs,
                            run.exitMs);
        }
    }

    const Figure figures[] = {{"first paint (probe)", "ms", &Run::paintMs},
                              {"map (server)", "ms", &Run::mapMs},
                              {"first frame (server)", "ms", &Run::frameMs},
                              {"map to first frame", "ms", &Run::mapToFrameMs},
                              {"process end", "ms", &Run::exitMs},
                              {"close to process end", "ms", &Run::closeMs},
                              {"CPU to first paint", "ms", &Run::paintCpuMs},
                              {"CPU to process end", "ms", &Run::cpuMs},
                              {"VmHWM at first paint", "MiB", &Run::paintHwmKb},
                              {"VmHWM at exit", "MiB", &Run::exitHwmKb}};
    std::printf("%d runs each, interleaved, after %d warm-up run(s) each; both windows %s\n", runs,
                warmup, commands[1][1].c_str());
    std::printf("%-22s %26s %26s %8s  %s\n", "", "program: median [min-max]",
                "bare: median [min-max]", "ratio", "pairwise ratios [min-max]");
    for (const Figure& f : figures) {
        const double scale = std::strcmp(f.unit, "MiB") == 0 ? 1024.0 : 1.0;
        velimora::bench::Spread of[2];
        for (int p = 0; p < 2; ++p) {
            std::vector<double> v;
            for (const Run& r : results[p])
                v.push_back(r.*f.field / scale);
            of[p] = velimora::bench::spreadOf(v);
        }
        std::vector<double> pairs;
        for (int i = 0; i < runs; ++i)
            pairs.push_back(results[0][i].*f.field / (results[1][i].*f.field));
        const velimora::bench::Spread pairwise = velimora::bench::spreadOf(pairs);
        char cell[2][64];
        for (int p = 0; p < 2; ++p)
            std::snprintf(cell[p], sizeof cell[p], "%.1f %s [%.1f-%.1f]", of[p].median, f.unit,
                          of[p].min, of[p].max);
        std::printf("%-22s %26s %26s %8.3f  %.3f [%.3f-%.3f]\n", f.name, cell[0], cell[1],
                    of[0].median / of[1].median, pairwise.median, pairwise.min, pairwise.max);
    }
    return 0;
}
