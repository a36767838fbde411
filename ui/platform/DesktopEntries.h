#pragma once
// The desktop's own program for system information, found through the desktop entries of
// the XDG data directories (freedesktop.org desktop entries), and its command line.

#include <QString>
#include <QStringList>
#include <optional>

namespace quorvel::platform {

// A program and its arguments, to be started without a shell.
struct Command {
    QString program;
    QStringList arguments;
};

// $XDG_DATA_HOME and then $XDG_DATA_DIRS, with their standard defaults; earlier ones
// win where two hold a desktop entry of the same id.
QStringList DataDirectories();

// The Exec value of a desktop entry (its string escapes already undone) split into program
// and arguments: quoted arguments unquoted, field codes dropped or expanded (%c to name,
// %k to entryPath, %i to --icon and icon, %% to %). Empty for a value that does not parse.
std::optional<Command> ParseExec(const QString& exec, const QString& name = {},
                                 const QString& icon = {}, const QString& entryPath = {});

// The first installed program among those that show the system information (KDE's Info
// Center, GNOME's About panel, Xfce's About, HardInfo), looked up in the applications/
// folder of each data directory, the programs of the current desktop first. An entry counts
// when it is an application that is not hidden, may show on this desktop and whose program
// is found. Empty where there is none.
std::optional<Command> FindSystemInformationProgram(const QStringList& dataDirectories);

}  // namespace quorvel::platform
