// Start-up of both programs as a learner meets it: each program is launched as a process in a
// prepared installation and timed until its login window is mapped on an X server, beside a bare
// Qt program (bare_window, built in the same tree) that only shows an empty window of the same
// size and is launched the same way. The memory the process holds while the login waits is read
// as well. Every case runs once to warm the caches, then several times in turn; the medians and
// their ratios to the bare window are printed.
//
// The programs run on a virtual X server of the benchmark's own (Xvfb at 96 dots per inch) rather
// than on the offscreen platform: the time to a window on a real display server is what the
// learner waits for (the platform plugin, the X connection, fonts, the first map), it needs no
// marker in the programs, and it is measured the same way for every program. The login window is
// recognised as the first top-level window of its size (400 x 300, drawn at 512 x 384 by the
// programs, which scale their screens to the display) that is mapped.
//
// Every program also gets a D-Bus session bus of the benchmark's own, as every learner's desktop
// has one: Qt's accessibility bridge connects to it at the first change of a widget's state. On a
// machine without a session bus libdbus first tries to launch one, which costs the programs
// (whose screens change state before the login is shown) about ten milliseconds that no desktop
// would cost them. When dbus-daemon is missing the programs run without a bus, and the benchmark
// says so.
//
// Installations: the demo installations of the build, and a copy of each with every content table
// at its capacity made from the demo's own items (made here, in a temporary folder). A first
// start of a new user (an empty home folder, so no cache of the user's) is timed apart.
//
// Usage: bench_startup [--runs N] [--keep FOLDER]   (Google Benchmark options passed by ./run
// bench are ignored). --keep writes the installations into FOLDER and leaves them there, to be
// looked at or started by hand, instead of a temporary folder.

#include "bench/capacity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int loginWidth = 400;
constexpr int loginHeight = 300;
// The programs draw their screens at the largest scale the benchmark's 1024 x 768 screen holds,
// 1.28: their login shows as 512 x 384; the bare window is not scaled.
constexpr int scaledLoginWidth = 512;
constexpr int scaledLoginHeight = 384;
constexpr auto loginTimeout = std::chrono::seconds(60);
// How long the program idles at its login before its memory is read.
constexpr auto idleBeforeMemory = std::chrono::milliseconds(1000);

struct Spawned {
    pid_t pid = -1;
};

// Texts as the null-terminated array of C strings that exec takes.
struct CStrings {
    std::vector<QByteArray> texts;
    std::vector<char *> pointers;
    explicit CStrings(const QStringList &list)
    {
        for (const QString &t : list)
            texts.push_back(t.toLocal8Bit());
        for (QByteArray &t : texts)
            pointers.push_back(t.data());
        pointers.push_back(nullptr);
    }
    char *const *data() { return pointers.data(); }
};

// Starts a program with the given environment and working folder; its output goes to `log`.
std::optional<Spawned> spawn(const QStringList &argv, const QStringList &env,
                             const QString &workdir, const QString &log)
{
    CStrings args(argv);
    CStrings vars(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray logPath = log.toLocal8Bit();
    const QByteArray dir = workdir.toLocal8Bit();
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!workdir.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, dir.constData());
    Spawned s;
    const int rc =
        posix_spawn(&s.pid, args.pointers[0], &actions, nullptr, args.data(), vars.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return std::nullopt;
    return s;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Starts a server that writes one line to a descriptor it is given when it is ready (Xvfb its
// display number, dbus-daemon its address; "%1" in its arguments stands for the descriptor): its
// process and that line (empty when it wrote none).
struct Ready {
    pid_t pid;
    QByteArray line;
};

std::optional<Ready> spawnUntilReady(const QStringList &arguments, const QString &log)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    QStringList env;
    for (char **e = environ; *e; ++e)
        env << QString::fromLocal8Bit(*e);
    QStringList argv;
    for (const QString &a : arguments)
        argv << (a.contains(QLatin1String("%1")) ? a.arg(fds[1]) : a);
    const std::optional<Spawned> s = spawn(argv, env, {}, log);
    close(fds[1]);
    if (!s) {
        close(fds[0]);
        return std::nullopt;
    }
    Ready r{s->pid, {}};
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        r.line += c;
    close(fds[0]);
    return r;
}

// A virtual X server of the benchmark's own, watched for windows being mapped.
class XServer {
public:
    ~XServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        if (m_pid > 0)
            stop(m_pid);
    }

    bool start(const QString &logFolder)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        const std::optional<Ready> r = spawnUntilReady(
            {xvfb, QStringLiteral("-displayfd"), QStringLiteral("%1"), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-dpi"),
             QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
            logFolder + QStringLiteral("/xvfb.log"));
        if (!r)
            return false;
        m_pid = r->pid;
        if (r->line.isEmpty())
            return false;
        m_display = QStringLiteral(":") + QString::fromLatin1(r->line);
        m_connection = xcb_connect(m_display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }

    QString display() const { return m_display; }

    void drainEvents()
    {
        xcb_flush(m_connection);
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_connection))
            free(e);
    }

    // Waits until a top-level window of the login's size is mapped; its moment, or nothing when
    // the program ended or the time ran out first.
    std::optional<Clock::time_point> waitForLogin(pid_t pid)
    {
        const Clock::time_point deadline = Clock::now() + loginTimeout;
        pollfd p{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_connection)) {
                const Clock::time_point when = Clock::now();
                const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window =
                    mapped ? reinterpret_cast<xcb_map_notify_event_t *>(e)->window : 0;
                free(e);
                if (mapped && isLoginSized(window))
                    return when;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return std::nullopt;
            poll(&p, 1, 50);
        }
        return std::nullopt;
    }

private:
    bool isLoginSized(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *g =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        const bool login = g && ((g->width == loginWidth && g->height == loginHeight) ||
                                 (g->width == scaledLoginWidth && g->height == scaledLoginHeight));
        free(g);
        return login;
    }

    pid_t m_pid = -1;
    QString m_display;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
};

// A private D-Bus session bus, as a desktop session has.
class SessionBus {
public:
    ~SessionBus()
    {
        if (m_pid > 0)
            stop(m_pid);
    }

    bool start(const QString &logFolder)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return false;
        const std::optional<Ready> r =
            spawnUntilReady({daemon, QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=%1")},
                            logFolder + QStringLiteral("/dbus.log"));
        if (!r)
            return false;
        m_pid = r->pid;
        m_address = QString::fromLocal8Bit(r->line);
        return !m_address.isEmpty();
    }

    QString address() const { return m_address; }

private:
    pid_t m_pid = -1;
    QString m_address;
};

// Kilobytes of a field of /proc/<pid>/<file> ("VmRSS:", "Pss:").
long procKilobytes(pid_t pid, const char *file, const QByteArray &field)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QString::fromLatin1(file)));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct Case {
    QString label;
    QString program;
    QString workdir;
};

struct Run {
    double ms = 0;
    double rssMb = 0;
    double pssMb = 0;
};

class Bench {
public:
    Bench(XServer &x, QString busAddress, QString logFolder)
        : m_x(x), m_busAddress(std::move(busAddress)), m_logFolder(std::move(logFolder))
    {
    }

    // One launch; nothing when the login never came.
    std::optional<Run> run(const Case &c, const QString &home = {})
    {
        QStringList env;
        for (char **e = environ; *e; ++e) {
            const QString v = QString::fromLocal8Bit(*e);
            if (v.startsWith(QLatin1String("DISPLAY=")) ||
                v.startsWith(QLatin1String("QT_QPA_PLATFORM=")) ||
                v.startsWith(QLatin1String("DBUS_SESSION_BUS_ADDRESS=")) ||
                (!home.isEmpty() && (v.startsWith(QLatin1String("HOME=")) ||
                                     v.startsWith(QLatin1String("XDG_CACHE_HOME=")) ||
                                     v.startsWith(QLatin1String("XDG_CONFIG_HOME=")) ||
                                     v.startsWith(QLatin1String("XDG_DATA_HOME=")))))
                continue;
            env << v;
        }
        env << QStringLiteral("DISPLAY=") + m_x.display() << QStringLiteral("QT_QPA_PLATFORM=xcb");
        if (!home.isEmpty())
            env << QStringLiteral("HOME=") + home;
        if (!m_busAddress.isEmpty())
            env << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + m_busAddress;
        const QString log = m_logFolder + QStringLiteral("/last.log");

        m_x.drainEvents();
        const Clock::time_point start = Clock::now();
        const std::optional<Spawned> s = spawn({c.program}, env, c.workdir, log);
        if (!s)
            return std::nullopt;
        const std::optional<Clock::time_point> shown = m_x.waitForLogin(s->pid);
        if (!shown) {
            stop(s->pid);
            QFile f(log);
            f.open(QIODevice::ReadOnly);
            std::fprintf(stderr, "%s: no login window; its output:\n%s\n", qPrintable(c.label),
                         f.readAll().constData());
            return std::nullopt;
        }
        Run r;
        r.ms = std::chrono::duration<double, std::milli>(*shown - start).count();
        std::this_thread::sleep_for(idleBeforeMemory);
        r.rssMb = procKilobytes(s->pid, "status", "VmRSS:") / 1024.0;
        r.pssMb = procKilobytes(s->pid, "smaps_rollup", "Pss:") / 1024.0;
        stop(s->pid);
        return r;
    }

private:
    XServer &m_x;
    QString m_busAddress;
    QString m_logFolder;
};

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 7;
    QString keep;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--keep") && i + 1 < args.size())
            keep = QDir(args[++i]).absolutePath();
    }

    const QString bin = QCoreApplication::applicationDirPath();
    QTemporaryDir work;
    if (!work.isValid())
        qFatal("no temporary folder");
    work.setAutoRemove(keep.isEmpty());
    const QString root = keep.isEmpty() ? work.path() : keep;
    QDir().mkpath(root);

    XServer x;
    if (!x.start(root)) {
        std::printf("bench_startup: skipped, no virtual X server (Xvfb) could be started\n");
        return 0;
    }

    // The installations.
    QString error;
    const QString lernikaDemo = root + QStringLiteral("/lernika-demo");
    const QString lernikaFull = root + QStringLiteral("/lernika-full");
    const QString wordelleDemo = root + QStringLiteral("/wordelle-demo");
    const QString wordelleFull = root + QStringLiteral("/wordelle-full");
    const QString bareFolder = root + QStringLiteral("/bare");
    QDir().mkpath(bareFolder);
    for (const QString &folder : {lernikaDemo, lernikaFull})
        if (!bench::copyFolder(bench::demoFolder(QStringLiteral("lernika")), folder))
            qFatal("cannot copy the demo course (build the project first)");
    // The trainer runs from its own folder; "./run wordelle" leaves a copy in the demo, which
    // the one just built replaces.
    for (const QString &folder : {wordelleDemo, wordelleFull}) {
        const QString trainer = folder + QStringLiteral("/wordelle");
        if (!bench::copyFolder(bench::demoFolder(QStringLiteral("wordelle")), folder) ||
            (QFile::exists(trainer) && !QFile::remove(trainer)) ||
            !QFile::copy(bin + QStringLiteral("/wordelle"), trainer))
            qFatal("cannot copy the demo trainer (build the project first)");
    }
    if (!bench::fillCourseToCapacity(lernikaFull, &error) ||
        !bench::fillWordBaseToCapacity(wordelleFull, &error))
        qFatal("cannot fill the installations: %s", qPrintable(error));

    const std::vector<Case> cases = {
        {QStringLiteral("bare Qt window"), bin + QStringLiteral("/bare_window"), bareFolder},
        {QStringLiteral("Lernika, demo course"), bin + QStringLiteral("/lernika"), lernikaDemo},
        {QStringLiteral("Lernika, every table at capacity"), bin + QStringLiteral("/lernika"),
         lernikaFull},
        {QStringLiteral("Wordelle, demo base"), wordelleDemo + QStringLiteral("/wordelle"),
         wordelleDemo},
        {QStringLiteral("Wordelle, 15 000 entries"), wordelleFull + QStringLiteral("/wordelle"),
         wordelleFull},
    };

    SessionBus bus;
    const bool withBus = bus.start(root);

    Bench bench(x, withBus ? bus.address() : QString(), root);
    std::vector<std::vector<double>> times(cases.size()), rss(cases.size()), pss(cases.size());
    for (const Case &c : cases)
        if (!bench.run(c))
            return 1;
    for (int r = 0; r < runs; ++r)
        for (size_t i = 0; i < cases.size(); ++i) {
            const std::optional<Run> one = bench.run(cases[i]);
            if (!one)
                return 1;
            times[i].push_back(one->ms);
            rss[i].push_back(one->rssMb);
            pss[i].push_back(one->pssMb);
        }

    // A new user's very first start: an empty home folder each time.
    constexpr int firstRuns = 3;
    const std::vector<size_t> firstCases = {0, 1, 3};
    std::vector<std::vector<double>> first(cases.size());
    for (int r = 0; r < firstRuns; ++r)
        for (size_t i : firstCases) {
            const QString home = root + QStringLiteral("/home-%1-%2").arg(i).arg(r);
            QDir().mkpath(home);
            const std::optional<Run> one = bench.run(cases[i], home);
            if (!one)
                return 1;
            first[i].push_back(one->ms);
        }

    const double bareMs = bench::median(times[0]);
    const double bareRss = bench::median(rss[0]);
    const double barePss = bench::median(pss[0]);
    std::printf("Start-up to the login window on Xvfb %s, %s, median of %d runs after a "
                "warm-up\n",
                qPrintable(x.display()),
                withBus ? "with a session bus" : "without a session bus (no dbus-daemon)", runs);
    std::printf("%-34s %9s %7s %9s %7s %9s %7s\n", "", "time ms", "x bare", "RSS MB", "x bare",
                "PSS MB", "x bare");
    for (size_t i = 0; i < cases.size(); ++i) {
        const double t = bench::median(times[i]), m = bench::median(rss[i]),
                     p = bench::median(pss[i]);
        std::printf("%-34s %9.1f %7.2f %9.1f %7.2f %9.1f %7.2f\n", qPrintable(cases[i].label), t,
                    t / bareMs, m, m / bareRss, p, p / barePss);
    }
    std::printf("First start of a new user (empty home folder), median of %d runs\n", firstRuns);
    for (size_t i : firstCases) {
        const double t = bench::median(first[i]);
        std::printf("%-34s %9.1f %7.2f\n", qPrintable(cases[i].label), t,
                    t / bench::median(first[0]));
    }
    return 0;
}
