// Launching exercises: every exercise of the demo course launched from the exercise list (no
// exercise screen in front) and timed until its screen's first frame has been painted, in the
// course player's own process on the offscreen platform. Every exercise is launched several
// times in turn; the median per type code is printed, with the slowest of them. A frame should
// be ready within 16 ms.
//
// Usage: bench_exercises [--rounds N]   (Google Benchmark options passed by ./run bench are
// ignored)

#include "bench/capacity.h"

#include "course/app/ekrany.h"
#include "course/app/start.h"
#include "course/app/typy_cwiczen.h"
#include "course/core/tresc.h"
#include "course/exercises/opis_silnika.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"

#include "common/platform/messages.h"
#include "common/users/logowanie.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Notes the first paint of a window after it is armed.
class FirstPaint : public QObject {
public:
    void arm(const QWidget *window)
    {
        m_window = window;
        m_painted = false;
    }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && m_window && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            m_painted = true;
        return false;
    }

private:
    const QWidget *m_window = nullptr;
    bool m_painted = false;
};

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 7;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());

    QTemporaryDir work;
    const QString course = work.path() + QStringLiteral("/lernika");
    if (!work.isValid() || !bench::copyFolder(bench::demoFolder(QStringLiteral("lernika")), course))
        qFatal("cannot copy the demo course (build the project first)");
    QDir::setCurrent(course);

    // Messages are answered at once (and counted); the course's own modal windows are closed
    // as soon as they open, outside the timed launch. The program starts as it does for a
    // learner, who logs in at its login window.
    int messages = 0;
    platform::setMessageHandler([&](const platform::Message &) {
        ++messages;
        return platform::Answer::Ok;
    });
    QFile learners(course + QStringLiteral("/usr.t"));
    if (!learners.open(QIODevice::WriteOnly) || learners.write("1=Bench\r\n") < 0)
        qFatal("cannot write the learner list");
    learners.close();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            if (modal == Ekrany().Form9.made())
                QTest::keyClick(modal, Qt::Key_Return);
            else
                modal->close();
        }
    });
    answer.start(20);
    if (!PrzygotujProgram({QSize(1024, 768), 96}))
        qFatal("the course did not start");

    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    std::map<int, std::vector<double>> byType;
    std::map<int, int> exercisesOfType;
    const int count = Tresc().Cwiczenia.count();
    for (int round = 0; round <= rounds; ++round) {
        for (int index = 1; index <= count; ++index) {
            const int kod = KodTypu(Tresc().Cwiczenia[index].Id);
            EkranCwiczenia *silnik = SilnikTypu(kod);
            if (!silnik)
                continue;
            // Back at the exercise list: the last exercise's screen is closed.
            StanUruchamiania &stan = Uruchamianie();
            if (stan.AktualnyEkran)
                stan.AktualnyEkran->ekran().close();
            stan.AktualnyEkran = nullptr;
            stan.AktualnyPanel = nullptr;
            stan.ListaCwiczen.clear();
            stan.ListaCwiczen.append(index);
            while (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            QApplication::processEvents();

            firstPaint.arm(silnik->ekran().window());
            QElapsedTimer timer;
            timer.start();
            UruchomCwiczenie(index);
            while (!firstPaint.painted() && timer.elapsed() < 5000)
                QApplication::processEvents();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            if (!firstPaint.painted())
                std::fprintf(stderr, "exercise %s: no frame painted\n",
                             qPrintable(Tresc().Cwiczenia[index].Id));
            // The first round warms up (pictures read once, the first sound's set-up).
            if (round > 0)
                byType[kod].push_back(ms);
            else
                ++exercisesOfType[kod];
        }
    }

    std::printf("Launching an exercise to its first painted frame (demo course, offscreen), "
                "median of %d rounds after a warm-up\n",
                rounds);
    std::printf("%6s %-18s %10s %12s %10s\n", "type", "engine", "exercises", "median ms",
                "max ms");
    double slowest = 0;
    int slowestType = 0;
    for (const auto &[kod, times] : byType) {
        const double m = bench::median(times);
        std::printf("%6d %-18s %10d %12.2f %10.2f\n", kod, SilnikKodu(kod)->nazwa,
                    exercisesOfType[kod], m, *std::max_element(times.begin(), times.end()));
        if (m > slowest) {
            slowest = m;
            slowestType = kod;
        }
    }
    std::printf("slowest type %d: %.2f ms (%d messages answered)\n", slowestType, slowest,
                messages);
    // The registry's engines and type codes the demo course does not launch.
    for (const OpisSilnika *s : Silniki())
        for (int kod : s->kody)
            if (!exercisesOfType.contains(kod))
                std::printf("type %d (%s): no exercise in the demo course\n", kod, s->nazwa);
    ZwolnijEkrany();
    return 0;
}
