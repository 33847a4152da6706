// pavona check SKIN.xml: the skin's problems, one line each as compilers print them, or JSON.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace pavona {

// arguments start with the command's name ("pavona check"). Returns the exit code.
int RunCheckCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace pavona
