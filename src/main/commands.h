// The commands that work on a skin without a window: "pavona check" and "pavona render".
#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

namespace pavona {

// Exit codes of both commands.
inline constexpr int kCommandClean = 0;   // check: no error (and no warning with --werror)
inline constexpr int kCommandFaults = 1;  // check: errors; render: a page could not be shown
inline constexpr int kCommandNoSkin = 2;  // the skin could not be opened, or a bad argument

// Whether arguments (the program's, from argv[0]) run one of the commands.
bool IsSkinCommand(const QStringList& arguments);

// Runs the command arguments name; arguments start with the program and the command's name.
// Needs a QGuiApplication (label sizes need fonts). Output goes to out, failures to err.
int RunSkinCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The parser's help, its usage line naming the command (command: "pavona check").
QString CommandHelp(const QCommandLineParser& parser, const QString& command);

// What --help of the program adds about the commands.
QString SkinCommandsHelp();

}  // namespace pavona
