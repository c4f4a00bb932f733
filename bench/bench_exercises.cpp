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
#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/launcher/uruchamianie.h"

#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/users/uzytkownicy.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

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
    // as soon as they open, outside the timed launch.
    int messages = 0;
    platform::setMessageHandler([&](const platform::Message &) {
        ++messages;
        return platform::Answer::Ok;
    });
    platform::registerFontSubstitutions();
    UtworzEkrany();
    UstawTabliceTypow(SilnikTypu);
    UstawEkranyCwiczen(WszystkieEkranyCwiczen);
    WczytajKonfiguracje();
    WczytajTresciKursu();
    UstawKatalogUzytkownika(Ustawienia().KatalogProgramu, 1);
    WczytajPostepy();

    // A window that an exercise opens modally on its launch is closed from inside its loop.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(20);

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
    std::printf("%6s %10s %12s %10s\n", "type", "exercises", "median ms", "max ms");
    double slowest = 0;
    int slowestType = 0;
    for (const auto &[kod, times] : byType) {
        const double m = median(times);
        std::printf("%6d %10d %12.2f %10.2f\n", kod, exercisesOfType[kod], m,
                    *std::max_element(times.begin(), times.end()));
        if (m > slowest) {
            slowest = m;
            slowestType = kod;
        }
    }
    std::printf("slowest type %d: %.2f ms (%d messages answered)\n", slowestType, slowest, messages);
    ZwolnijEkrany();
    return 0;
}
