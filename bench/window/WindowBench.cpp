// The main window at a million digits and more, beside quorvel-cli doing the same work in the
// same run: loading, paste, Enter and "Calc!" in every operation until the result and the
// lengths show, Esc during a multiplication, copy of the product, keystrokes in the middle of a
// number, idle load with the caret in the product and in a number, and peak memory. Prints a
// Markdown table. Runs on any Qt platform (offscreen, or xcb under Xvfb).
//
// Usage: window_bench [DIGITS]        (default 1,000,000 digits per number)
// Environment: QUORVEL_CLI (default: the quorvel-cli of this build),
//              IDLE_SECONDS (default 10), REPEATS (median of at least, default 3; a quick
//              step runs up to three times as often),
//              ROWS (some of load,paste,add,sub,mul,esc,copy,idle,div,keys; default all;
//              the peak memory row comes with mul)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BackgroundCalculation.h"
#include "LongLineEdit.h"
#include "LongRunHeap.h"
#include "LongTextView.h"
#include "MainWindow.h"
#include "NativeSystemAccess.h"
#include "NumberFileActions.h"
#include "NumberFiles.h"
#include "SplashWindow.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int Repeats() {
    return std::max(
        1, qEnvironmentVariableIsSet("REPEATS") ? qEnvironmentVariableIntValue("REPEATS") : 3);
}

// Whether the row named row is to be measured: ROWS lists the rows wanted, all by default.
bool Wanted(const char* row) {
    if (!qEnvironmentVariableIsSet("ROWS")) return true;
    return qEnvironmentVariable("ROWS").split(QLatin1Char(',')).contains(QLatin1String(row));
}

// Whether a step timed so far at times is run again: at least REPEATS times, and a quick step
// up to three times as often, within about a second and a half, so that its median does not
// hang on one run disturbed by the machine.
bool MoreRuns(const std::vector<double>& times) {
    const auto runs = static_cast<int>(times.size());
    const double total = std::accumulate(times.begin(), times.end(), 0.0);
    return runs < Repeats() || (runs < 3 * Repeats() && total < 1500);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Whether the window still calculates in the background.
std::function<bool()> windowBusy = [] { return false; };

// Lets the window handle what is pending, and waits for a calculation that runs to show.
void Settle() {
    QApplication::processEvents();
    while (windowBusy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

// The time of step, followed by the repaint it causes (and the end of a calculation it
// starts).
double WindowRun(const std::function<void()>& prepare, const std::function<void()>& step) {
    prepare();
    Settle();
    const Clock::time_point start = Clock::now();
    step();
    Settle();
    return MillisecondsSince(start);
}

// Median time of step (see MoreRuns and WindowRun).
double TimeWindow(const std::function<void()>& prepare, const std::function<void()>& step) {
    std::vector<double> times;
    while (MoreRuns(times)) times.push_back(WindowRun(prepare, step));
    return Median(times);
}

// The whole-process time of quorvel-cli with these arguments, its output discarded.
double CliRun(const std::vector<std::string>& arguments) {
    const char* fromEnvironment = std::getenv("QUORVEL_CLI");
    const std::string cli = fromEnvironment ? fromEnvironment : QUORVEL_CLI_PATH;
    std::vector<char*> argv{const_cast<char*>(cli.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        qFatal("quorvel-cli failed: %s", cli.c_str());
    }
    const double ms = MillisecondsSince(start);
    posix_spawn_file_actions_destroy(&actions);
    return ms;
}

struct Beside {
    double windowMs;
    double cliMs;
};

// How long the window is left alone after a calculation before quorvel-cli runs: it hands the
// memory the run freed back a quarter of a second after the result.
constexpr int kRestMs = 300;

// Median times of the window's step and of quorvel-cli doing the same work: the window's runs
// one after the other, then, once the window is at rest, quorvel-cli's. Memory a process freed
// a moment ago is quicker to take again than memory freed long before, so each side runs after
// its own last run, as a user repeating the work would.
Beside TimeBeside(const std::function<void()>& prepare, const std::function<void()>& step,
                  const std::vector<std::string>& cliArguments) {
    std::vector<double> window;
    while (MoreRuns(window)) window.push_back(WindowRun(prepare, step));
    QTest::qWait(kRestMs);
    std::vector<double> cli;
    while (MoreRuns(cli)) cli.push_back(CliRun(cliArguments));
    return {Median(window), Median(cli)};
}

// quorvel-cli's peak resident set in MiB for these arguments, as /usr/bin/time measures it (a
// child of this large process would count its resident set from the spawn on); 0 without it.
double CliPeakMiB(const std::vector<std::string>& arguments) {
    const char* fromEnvironment = std::getenv("QUORVEL_CLI");
    QStringList timed{QStringLiteral("-f"), QStringLiteral("%M"),
                      QString::fromUtf8(fromEnvironment ? fromEnvironment : QUORVEL_CLI_PATH)};
    for (const std::string& argument : arguments) timed << QString::fromStdString(argument);
    QProcess time;
    time.setStandardOutputFile(QProcess::nullDevice());
    time.start(QStringLiteral("/usr/bin/time"), timed);
    if (!time.waitForFinished(-1) || time.exitCode() != 0) return 0;
    const QList<QByteArray> lines = time.readAllStandardError().trimmed().split('\n');
    return lines.back().toDouble() / 1024;
}

QString Digits(int length, std::mt19937& random) {
    QString text(length, QLatin1Char('0'));
    std::uniform_int_distribution<int> digit(0, 9);
    for (QChar& c : text) c = QLatin1Char(static_cast<char>('0' + digit(random)));
    text[0] = QLatin1Char('7');
    return text;
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A size in kB from /proc/self/status: VmRSS the resident set now, VmHWM its peak since the last
// ResetPeak.
double StatusMiB(const QByteArray& name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':')) {
            return line.mid(name.size() + 1).trimmed().split(' ')[0].toDouble() / 1024;
        }
    }
    return 0;
}

void ResetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

std::string CpuName() {
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (!info.open(QIODevice::ReadOnly)) return "unknown processor";
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("model name")) return line.mid(line.indexOf(':') + 2).toStdString();
    }
    return "unknown processor";
}

struct Row {
    std::string work;
    double windowMs;
    double cliMs;  // 0 where quorvel-cli has nothing to compare
    std::string goal;
    std::string shown;         // what the window shows afterwards, to see that the work was done
    std::string measure = {};  // in place of windowMs, for what is not a time
};

std::string Milliseconds(double ms) {
    return QString::asprintf(ms < 10 ? "%.2f ms" : "%.1f ms", ms).toStdString();
}

void PrintTable(const std::vector<Row>& rows, int digits) {
    std::printf(
        "Window benchmark, %d digits per number, median of %d runs (of up to %d for a step "
        "quicker than half a second); Qt platform %s;\n",
        digits, Repeats(), 3 * Repeats(), qPrintable(QGuiApplication::platformName()));
    std::printf("%s, %d cores.\n\n", CpuName().c_str(), QThread::idealThreadCount());
    std::printf(
        "| work | window | quorvel-cli | window / quorvel-cli | goal | shown afterwards |\n"
        "|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        const std::string cli = row.cliMs > 0 ? Milliseconds(row.cliMs) : "";
        const std::string ratio =
            row.cliMs > 0 && row.windowMs > 0
                ? QString::asprintf("%.2f×", row.windowMs / row.cliMs).toStdString()
                : "";
        const std::string window = !row.measure.empty() ? row.measure
                                   : row.windowMs > 0   ? Milliseconds(row.windowMs)
                                                        : "—";
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.work.c_str(), window.c_str(),
                    cli.c_str(), ratio.c_str(), row.goal.c_str(), row.shown.c_str());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    quorvel::heap::ShareOneHeap();  // as the program does
    QApplication app(argc, argv);
    const int digits = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const double idleSeconds = qEnvironmentVariableIsSet("IDLE_SECONDS")
                                   ? qEnvironmentVariableIntValue("IDLE_SECONDS")
                                   : 10;

    QTemporaryDir work;
    std::mt19937 random(2002);
    QString number1 = Digits(digits, random);
    QString number2 = Digits(digits, random);
    const std::string file1 = "@" + work.filePath(QStringLiteral("a.txt")).toStdString();
    const std::string file2 = "@" + work.filePath(QStringLiteral("b.txt")).toStdString();
    for (const auto& [path, text] : {std::pair{file1, number1}, std::pair{file2, number2}}) {
        QFile out(QString::fromStdString(path.substr(1)));
        if (!out.open(QIODevice::WriteOnly)) qFatal("cannot write %s", path.c_str());
        out.write(text.toLatin1());
    }

    quorvel::platform::NativeSystemAccess system("Quorvel 2002");
    quorvel::ui::MainWindow frm(system);
    frm.Load();
    if (frm.splash()) frm.splash()->close();
    if (!QTest::qWaitForWindowExposed(&frm)) qFatal("window not shown");
    frm.activateWindow();  // Esc reaches the window only while it is active
    if (!QTest::qWaitForWindowActive(&frm)) qFatal("window not active");
    windowBusy = [&frm] { return frm.calculating(); };
    auto widget = [&frm](const char* name) {
        auto* found = frm.findChild<QWidget*>(QString::fromLatin1(name));
        if (found == nullptr) qFatal("no control %s", name);
        return found;
    };
    auto click = [&](const char* name) {
        QTest::mouseClick(static_cast<QAbstractButton*>(widget(name)), Qt::LeftButton);
    };
    auto key = [&](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(widget(name), key, modifiers);
    };
    auto selectAll = [&](const char* name) {
        widget(name)->setFocus();
        key(name, Qt::Key_A, Qt::ControlModifier);
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto paste = [&](const char* name, const QString& text) {
        return TimeWindow([&] { clipboard->setText(text), selectAll(name); },
                          [&] { key(name, Qt::Key_V, Qt::ControlModifier); });
    };
    // Every run must show its result anew: another option puts its help text into the words
    // box first, and the result field is emptied as a user would empty it.
    auto freshRun = [&](const char* option) {
        click(option == std::string("opStdCalc0") ? "opStdCalc1" : "opStdCalc0");
        click(option);
        static_cast<quorvel::ui::LongLineEdit*>(widget("tfSolution"))->clear();
    };
    auto calc = [&](const char* option, const char* limit,
                    const std::vector<std::string>& cliArguments) {
        click(option);
        if (limit != nullptr) {
            auto* field = static_cast<QLineEdit*>(widget("tfNachkommaStellen"));
            field->setText(QString::fromLatin1(limit));
        }
        return TimeBeside([&] { freshRun(option); }, [&] { click("bsCalc"); }, cliArguments);
    };
    const std::string group = std::to_string(digits);
    // The result's and the words' lengths, and the length labels of both numbers.
    auto shown = [&] {
        auto* result = static_cast<quorvel::ui::LongLineEdit*>(widget("tfSolution"));
        auto* words = static_cast<quorvel::ui::LongTextView*>(widget("tfSolutionWords"));
        auto label = [&](const char* name) {
            return static_cast<QLabel*>(widget(name))->text().trimmed().toStdString();
        };
        return "result " + std::to_string(result->length()) + " characters, words " +
               std::to_string(words->length()) + ", lengths " + label("lbLength1") + ", " +
               label("lbLength2") + ", " + label("lbLengthSolution");
    };

    // Loading a number through the window's file entry, as the menu and a drop do.
    auto load = [&](const char* name, const std::string& file) {
        auto* field = static_cast<quorvel::ui::LongLineEdit*>(widget(name));
        const QString path = QString::fromStdString(file.substr(1));
        const double ms =
            TimeWindow([&] { field->clear(); }, [&] { quorvel::ui::LoadInto(field, path); });
        return Row{std::string("loading number ") + (name[7] == '1' ? "1" : "2") +
                       " from a file of " + group + " digits",
                   ms, 0, "< 1 s at 100,000,000 digits",
                   std::to_string(field->length()) + " characters in the field"};
    };
    // Esc pressed afterMs into a calculation: until the window answers again, and until the
    // calculating thread has ended; nothing when the calculation ended first.
    auto stop = [&](const char* option, int afterMs) {
        std::vector<double> back;
        std::vector<double> ended;
        for (int run = 0; run < Repeats(); ++run) {
            freshRun(option);
            Settle();
            click("bsCalc");
            QTest::qWait(afterMs);
            if (!frm.calculating()) continue;
            const Clock::time_point start = Clock::now();
            QTest::keyClick(&frm, Qt::Key_Escape);
            QApplication::processEvents();
            if (frm.calculating()) qFatal("Esc did not stop the calculation");
            back.push_back(MillisecondsSince(start));
            while (frm.calculation().RunsGoing() > 0) QThread::msleep(1);
            ended.push_back(MillisecondsSince(start));
        }
        const std::string work =
            "Esc " + std::to_string(afterMs) + " ms into \"Calc!\", Multiplikation";
        if (back.empty()) return Row{work, 0, 0, "≤ 100 ms", "ended before Esc"};
        return Row{work, Median(back), 0, "≤ 100 ms",
                   QString::asprintf("thread ended after %.1f ms", Median(ended)).toStdString()};
    };

    std::vector<Row> rows;
    if (Wanted("load")) {
        rows.push_back(load("tfInput1", file1));
        rows.push_back(load("tfInput2", file2));
    }
    if (Wanted("paste")) {
        rows.push_back({"paste (Ctrl+V) of " + group + " digits", paste("tfInput1", number1), 0,
                        "≤ 200 ms", ""});
        paste("tfInput2", number2);
    }
    // From here on the window alone holds the numbers, loaded from their files again, so
    // that no undo history holds the texts the pastes replaced and put in.
    number1 = number2 = QString();
    clipboard->clear();
    clipboard->clear(QClipboard::Selection);  // the X11 selection, where there is one
    quorvel::ui::LoadInto(static_cast<quorvel::ui::LongLineEdit*>(widget("tfInput1")),
                          QString::fromStdString(file1.substr(1)));
    quorvel::ui::LoadInto(static_cast<quorvel::ui::LongLineEdit*>(widget("tfInput2")),
                          QString::fromStdString(file2.substr(1)));
    Settle();
    click("opStdCalc0");
    if (Wanted("add")) {
        const Beside sum = TimeBeside(
            [&] {
                freshRun("opStdCalc0");
                widget("tfInput2")->setFocus();
            },
            [&] { key("tfInput2", Qt::Key_Return); }, {file1, "+", file2});
        rows.push_back({"Enter in number 2, Addition", sum.windowMs, sum.cliMs, "≤ 1.2×", shown()});
    }
    if (Wanted("sub")) {
        const Beside difference = calc("opStdCalc1", nullptr, {file1, "-", file2});
        rows.push_back(
            {"\"Calc!\", Subtraktion", difference.windowMs, difference.cliMs, "≤ 1.2×", shown()});
    }
    std::optional<Row> peakRow;
    if (Wanted("mul")) {
        // The window at rest, as a user's next "Calc!" finds it: the memory the runs before
        // freed has gone back (a quarter of a second after each result).
        QTest::qWait(kRestMs);
        const double before = StatusMiB("VmRSS");
        ResetPeak();
        const Beside product = calc("opStdCalc2", nullptr, {file1, "*", file2});
        const double peak = StatusMiB("VmHWM");
        const double cliPeakMiB = CliPeakMiB({file1, "*", file2});
        rows.push_back(
            {"\"Calc!\", Multiplikation", product.windowMs, product.cliMs, "≤ 1.2×", shown()});
        // The texts the window shows: both numbers, the product and its words, as UTF-8.
        auto shownBytes = [&] {
            auto text = [&](const char* name) {
                return static_cast<double>(
                    static_cast<quorvel::ui::LongLineEdit*>(widget(name))->utf8().size());
            };
            return text("tfInput1") + text("tfInput2") + text("tfSolution") +
                   static_cast<double>(
                       static_cast<quorvel::ui::LongTextView*>(widget("tfSolutionWords"))
                           ->utf8()
                           .size());
        };
        const double textsMiB = shownBytes() / (1 << 20);
        const double allowed = 1.5 * cliPeakMiB + textsMiB;
        peakRow = Row{"peak memory, both numbers and their product shown",
                      0,
                      0,
                      QString::asprintf("≤ 1.5 × %.0f MiB (quorvel-cli) + %.0f MiB (texts) = "
                                        "%.0f MiB",
                                        cliPeakMiB, textsMiB, allowed)
                          .toStdString(),
                      QString::asprintf("%.0f MiB resident before \"Calc!\"", before).toStdString(),
                      QString::asprintf("%.1f MiB", peak).toStdString()};
    }
    if (Wanted("esc")) {
        for (const int afterMs : {100, 300, 1000}) rows.push_back(stop("opStdCalc2", afterMs));
    }
    // The product in the result field (a stopped run left it empty, as it was before "Calc!").
    if (Wanted("copy") || Wanted("idle")) {
        freshRun("opStdCalc2");
        click("bsCalc");
        Settle();
    }

    if (Wanted("copy")) {
        const double copy = TimeWindow([&] { clipboard->clear(); },
                                       [&] {
                                           selectAll("tfSolution");
                                           key("tfSolution", Qt::Key_C, Qt::ControlModifier);
                                       });
        const qsizetype copied = clipboard->text().size();
        clipboard->clear();
        rows.push_back(
            {"copy (Ctrl+A, Ctrl+C) of the " + std::to_string(copied) + "-character product", copy,
             0, "≤ 200 ms at 1,000,000 digits",
             std::to_string(copied) + " characters on the clipboard"});
    }

    // Idle: the window left alone with the caret, blinking, in a field.
    auto idle = [&](const std::string& where) {
        QApplication::processEvents();
        const double cpuBefore = CpuSeconds();
        // An event loop of its own, woken by nothing but the window (QTest::qWait would wake
        // it every 10 ms).
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(idleSeconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        const double percent = 100.0 * (CpuSeconds() - cpuBefore) / idleSeconds;
        return Row{QString::asprintf("idle, caret in %s, %.0f s", where.c_str(), idleSeconds)
                       .toStdString(),
                   0,
                   0,
                   "< 1 %",
                   "",
                   QString::asprintf("%.2f %% of one core", percent).toStdString()};
    };
    // Caret in the product, nothing selected.
    if (Wanted("idle")) {
        widget("tfSolution")->setFocus();
        key("tfSolution", Qt::Key_End);
        rows.push_back(idle("the product"));
    }

    if (Wanted("div")) {
        const Beside quotient = calc("opStdCalc3", "100", {"--decimals", "100", file1, "/", file2});
        rows.push_back({"\"Calc!\", Division, limit 100", quotient.windowMs, quotient.cliMs,
                        "≤ 1.2×", shown()});
        const Beside longQuotient =
            calc("opStdCalc3", "1000000", {"--decimals", "1000000", file1, "/", file2});
        rows.push_back({"\"Calc!\", Division, limit 1000000", longQuotient.windowMs,
                        longQuotient.cliMs, "≤ 1.2×", shown()});
    }

    // Keystrokes in number 1, each until the field has repainted; the field keeps its length
    // (it may be at its limit). 21 Backspaces in the middle, one a quarter of the field away
    // (the first keystroke after the caret went elsewhere moves the text between the two
    // places), that digit typed again, and the 21 digits typed again in the middle.
    auto* input1 = static_cast<quorvel::ui::LongLineEdit*>(widget("tfInput1"));
    if (Wanted("keys")) {
        input1->setFocus();
        auto keystroke = [&](auto pressed) {
            const Clock::time_point start = Clock::now();
            QTest::keyClick(input1, pressed);
            QApplication::processEvents();
            return MillisecondsSince(start);
        };
        // The digits before position, and the caret put there.
        auto digitsBefore = [&](qsizetype position, qsizetype count) {
            input1->setSelection(position - count, count);
            const QByteArray digits = input1->selectedText().toLatin1();
            input1->setCursorPosition(position);
            QApplication::processEvents();
            return digits;
        };
        constexpr int kKeys = 21;
        const qsizetype middle = input1->length() / 2;
        const QByteArray erased = digitsBefore(middle, kKeys);
        std::vector<double> erasing;
        for (int run = 0; run < kKeys; ++run) erasing.push_back(keystroke(Qt::Key_Backspace));
        const QByteArray quarterDigit = digitsBefore(middle / 2, 1);
        const double far = keystroke(Qt::Key_Backspace);
        const double farTyped = keystroke(quarterDigit.at(0));
        input1->setCursorPosition(middle - kKeys);
        QApplication::processEvents();
        std::vector<double> typing;
        for (const char digit : erased) typing.push_back(keystroke(digit));
        const double slowest =
            std::max({far, farTyped, *std::max_element(erasing.begin(), erasing.end()),
                      *std::max_element(typing.begin(), typing.end())});
        const std::string field = group + "-character number 1";
        rows.push_back(
            {"Backspace in the middle of the " + field + ", until repainted, median of 21",
             Median(erasing), 0, "≤ 16 ms", ""});
        rows.push_back(
            {"the first keystroke (Backspace) a quarter of the field away, moving the "
             "gap there",
             far, 0, "≤ 16 ms", ""});
        rows.push_back(
            {"typing the 21 digits again in the middle, median (the first moves the gap "
             "back)",
             Median(typing), 0, "≤ 16 ms", ""});
        const bool intact =
            input1->utf8() ==
            quorvel::ui::LoadNumber(QString::fromStdString(file1.substr(1)), 1'000'000'000).text;
        rows.push_back({"the slowest of these keystrokes", slowest, 0, "≤ 16 ms",
                        intact ? "number 1 as loaded again" : "number 1 CHANGED"});
    }
    if (Wanted("idle")) {
        input1->setFocus();
        input1->setCursorPosition(input1->length() / 2);
        rows.push_back(idle("the middle of number 1"));
    }
    if (peakRow) rows.push_back(*peakRow);

    PrintTable(rows, digits);
    return 0;
}
