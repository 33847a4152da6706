// pavona render SKIN.xml: pictures of pages as the editor shows them.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace pavona {

// arguments start with the command's name ("pavona render"). Returns the exit code.
int RunRenderCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace pavona
