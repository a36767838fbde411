#include "DesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <array>

namespace quorvel::platform {
namespace {

// Programs that show the system information, by desktop entry id, and the desktop each
// belongs to (empty: none in particular).
struct KnownProgram {
    const char* id;
    const char* desktop;
};
constexpr std::array<KnownProgram, 7> kSystemInformationPrograms{{
    {"org.kde.kinfocenter.desktop", "KDE"},
    {"kinfocenter.desktop", "KDE"},
    {"gnome-about-panel.desktop", "GNOME"},
    {"gnome-info-overview-panel.desktop", "GNOME"},
    {"xfce4-about.desktop", "XFCE"},
    {"hardinfo2.desktop", ""},
    {"hardinfo.desktop", ""},
}};

using Entry = QHash<QString, QString>;

// A value with the string escapes of freedesktop.org desktop entries undone.
QString Unescaped(const QString& value) {
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == QLatin1Char('s'))
            text += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            text += next;
        else
            text += QLatin1Char('\\') + next;  // not a string escape: left to Exec's quoting
    }
    return text;
}

// The keys of the [Desktop Entry] group; empty when the file cannot be read.
Entry ReadEntry(const QString& path) {
    QFile file(path);
    Entry entry;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return entry;
    QTextStream in(&file);
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inMainGroup || equals <= 0) continue;
        entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

QStringList ListValue(const Entry& entry, const char* key) {
    return entry.value(QString::fromLatin1(key)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The names in $XDG_CURRENT_DESKTOP, such as "GNOME" or "KDE".
QStringList CurrentDesktops() {
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool ShowsOnCurrentDesktop(const Entry& entry) {
    const QStringList current = CurrentDesktops();
    const auto named = [&](const QStringList& desktops) {
        return std::any_of(current.cbegin(), current.cend(),
                           [&](const QString& desktop) { return desktops.contains(desktop); });
    };
    const QStringList onlyShowIn = ListValue(entry, "OnlyShowIn");
    if (!onlyShowIn.isEmpty() && !named(onlyShowIn)) return false;
    return !named(ListValue(entry, "NotShowIn"));
}

// A program by absolute path, or looked up in $PATH; empty when it is not there.
QString FindProgram(const QString& program) {
    if (!program.contains(QLatin1Char('/'))) return QStandardPaths::findExecutable(program);
    const QFileInfo file(program);
    return file.isAbsolute() && file.isFile() && file.isExecutable() ? program : QString();
}

// The entry's command, when the entry is a usable application here.
std::optional<Command> UsableCommand(const QString& path) {
    const Entry entry = ReadEntry(path);
    const auto is = [&](const char* key, const char* value) {
        return entry.value(QString::fromLatin1(key)) == QLatin1String(value);
    };
    if (!is("Type", "Application") || is("Hidden", "true") || !ShowsOnCurrentDesktop(entry)) {
        return std::nullopt;
    }
    const QString tryExec = Unescaped(entry.value(QStringLiteral("TryExec")));
    if (!tryExec.isEmpty() && FindProgram(tryExec).isEmpty()) return std::nullopt;
    std::optional<Command> command =
        ParseExec(Unescaped(entry.value(QStringLiteral("Exec"))),
                  Unescaped(entry.value(QStringLiteral("Name"))),
                  Unescaped(entry.value(QStringLiteral("Icon"))), path);
    if (!command) return std::nullopt;
    command->program = FindProgram(command->program);
    if (command->program.isEmpty()) return std::nullopt;
    return command;
}

// Splits Exec at unquoted blanks; a quoted part keeps its blanks and loses its quotes and the
// backslashes before '"', '`', '$' and '\'. Empty for an unclosed quote.
std::optional<QStringList> SplitArguments(const QString& exec) {
    QStringList arguments;
    QString current;
    bool started = false;  // an argument has begun, if only with ""
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                current += exec[++i];
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (started) arguments << current;
            current.clear();
            started = false;
        } else if (c == QLatin1Char('"')) {
            quoted = started = true;
        } else {
            current += c;
            started = true;
        }
    }
    if (quoted) return std::nullopt;
    if (started) arguments << current;
    return arguments;
}

}  // namespace

QStringList DataDirectories() {
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share");
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
    return QStringList{home} + dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

std::optional<Command> ParseExec(const QString& exec, const QString& name, const QString& icon,
                                 const QString& entryPath) {
    const std::optional<QStringList> split = SplitArguments(exec);
    if (!split || split->isEmpty()) return std::nullopt;
    QStringList arguments;
    for (const QString& argument : *split) {
        // A file or URL code stands for nothing: no file is handed over.
        static const QString kDropped = QStringLiteral("fFuUdDnNvm");
        if (argument.size() == 2 && argument[0] == QLatin1Char('%') &&
            kDropped.contains(argument[1])) {
            continue;
        }
        if (argument == QLatin1String("%i")) {
            if (!icon.isEmpty()) arguments << QStringLiteral("--icon") << icon;
            continue;
        }
        QString expanded;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] != QLatin1Char('%')) {
                expanded += argument[i];
                continue;
            }
            if (++i == argument.size()) return std::nullopt;
            const QChar code = argument[i];
            if (code == QLatin1Char('%'))
                expanded += QLatin1Char('%');
            else if (code == QLatin1Char('c'))
                expanded += name;
            else if (code == QLatin1Char('k'))
                expanded += entryPath;
            else if (!kDropped.contains(code))
                return std::nullopt;  // unknown: do not start
        }
        arguments << expanded;
    }
    if (arguments.isEmpty()) return std::nullopt;
    const QString program = arguments.takeFirst();
    return Command{program, arguments};
}

std::optional<Command> FindSystemInformationProgram(const QStringList& dataDirectories) {
    // The current desktop's own programs first, the others in the order of the list.
    std::array<KnownProgram, kSystemInformationPrograms.size()> programs =
        kSystemInformationPrograms;
    const QStringList current = CurrentDesktops();
    std::stable_partition(programs.begin(), programs.end(), [&](const KnownProgram& program) {
        return current.contains(QString::fromLatin1(program.desktop));
    });
    for (const KnownProgram& program : programs) {
        // The first data directory that holds the id decides, even for a hidden entry.
        for (const QString& directory : dataDirectories) {
            const QString path =
                directory + QStringLiteral("/applications/") + QString::fromLatin1(program.id);
            if (!QFileInfo::exists(path)) continue;
            if (std::optional<Command> command = UsableCommand(path)) return command;
            break;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel::platform
