// Starts the editor; an optional argument names a skin.xml to open at once.
#include <QApplication>
#include <QFont>

#include "main/file_size_signal.h"
#include "main/startup_values.h"
#include "shell/widgets/code_form.h"
#include "shell/widgets/qt_prompts.h"

int main(int argc, char* argv[]) {
  pavona::IgnoreFileSizeSignal();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(pavona::kApplicationTitle));
  // Skins and the window are laid out for Tahoma; where it is missing, prefer faces of similar
  // width over fontconfig's wider default so fixed-size captions still fit.
  QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"),
                                                        QStringLiteral("DejaVu Sans Condensed")});

  pavona::QtPrompts prompts;
  pavona::CodeForm form(prompts);
  prompts.setParentWidget(&form);
  form.show();

  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1)
    form.OpenSkinFile(arguments.at(1));
  return QApplication::exec();
}
