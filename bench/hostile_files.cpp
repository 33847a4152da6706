// Hostile files through the window's own handlers: File, Open of a skin.xml that is a named
// pipe, a device, a huge or a deeply nested file, Import of a template with an endless path,
// deep nesting or a huge size, and Save of what opened. Each case runs in a child process of
// its own (with a 4 GB address-space limit, so a case that still ran away cannot take the
// machine), which writes its fixture, opens a window and times the step with the paint that
// follows; the parent adds the child's peak memory. The last column is the step's wall time
// over that of opening the small clean skin, in the same run. Not a timing benchmark (each
// case runs once); run it as a program, with a part of a case's name to run only those cases.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "shell/widgets/main_window.h"
#include "silent_prompts.h"

namespace {

using namespace pavona;

// Prompts that choose one file in every open dialog.
class ChoosingPrompts : public SilentPrompts {
 public:
  bool ChooseFileToOpen(FileDialogSettings& dialog) override {
    dialog.fileName = chosen;
    return true;
  }
  QString chosen;
};

enum class Step { Open, OpenAndSave, Import };

struct Case {
  const char* name;
  Step step;
  // Writes the fixture into folder: the skin (folder/skin.xml) for an open, the template
  // (folder/t.xlt) for an import.
  std::function<void(const QString& folder)> make;
};

void WriteFile(const QString& file, const QByteArray& bytes) {
  QFile out(file);
  if (out.open(QIODevice::WriteOnly))
    out.write(bytes);
}

// The OK box of a clean skin: one button that holds its label.
const QByteArray kCleanBody =
    "<BUTTONS><OK><X>10</X><Y>10</Y><WIDTH>80</WIDTH><HEIGHT>30</HEIGHT></OK></BUTTONS>";

// A one-page skin: the OK box, its picture, the body inside its element.
void WriteSkin(const QString& folder, const QByteArray& body) {
  QDir().mkpath(folder + "/Dialogs");
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  picture.save(folder + "/Dialogs/okbox_off.png", "PNG");
  WriteFile(folder + "/skin.xml",
            "<?xml version=\"1.0\"?>\n<SKIN>\n<DIALOGS>\n<OKBOX>\n<WIDTH>200</WIDTH>\n"
            "<HEIGHT>100</HEIGHT>\n" +
                body + "\n</OKBOX>\n</DIALOGS>\n</SKIN>\n");
}

// A skin of about 250 MB, just below the limit: the clean OK box, then beside the pages open,
// unit repeated, close.
void WriteLargeSkin(const QString& folder, const QByteArray& open, const QByteArray& unit,
                    const QByteArray& close) {
  WriteSkin(folder, kCleanBody);
  QFile skin(folder + "/skin.xml");
  if (!skin.open(QIODevice::ReadWrite))
    return;
  QByteArray text = skin.readAll();
  text.chop(QByteArray("</SKIN>\n").size());
  skin.resize(0);
  skin.seek(0);
  skin.write(text + open);
  const QByteArray chunk = unit.repeated((1 << 20) / unit.size());
  for (int megabytes = 0; megabytes < 250; ++megabytes)
    skin.write(chunk);
  skin.write(close + "</SKIN>\n");
}

QByteArray Nested(int levels) {
  return QByteArray("<A>").repeated(levels) + QByteArray("</A>").repeated(levels);
}

void Replace(const QString& file, const std::function<bool(const std::string&)>& make) {
  QFile::remove(file);
  make(file.toStdString());
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"small clean skin: open", Step::Open, [](const QString& f) { WriteSkin(f, kCleanBody); }},
      {"skin.xml a named pipe: open", Step::Open,
       [](const QString& f) {
         WriteSkin(f, kCleanBody);
         Replace(f + "/skin.xml", [](const std::string& n) { return ::mkfifo(n.c_str(), 0600); });
       }},
      {"page picture a named pipe: open", Step::Open,
       [](const QString& f) {
         WriteSkin(f, kCleanBody);
         Replace(f + "/Dialogs/okbox_off.png",
                 [](const std::string& n) { return ::mkfifo(n.c_str(), 0600); });
       }},
      {"skin.xml a link to /dev/zero: open", Step::Open,
       [](const QString& f) {
         WriteSkin(f, kCleanBody);
         Replace(f + "/skin.xml",
                 [](const std::string& n) { return ::symlink("/dev/zero", n.c_str()); });
       }},
      {"skin.xml a link to /dev/urandom: open", Step::Open,
       [](const QString& f) {
         WriteSkin(f, kCleanBody);
         Replace(f + "/skin.xml",
                 [](const std::string& n) { return ::symlink("/dev/urandom", n.c_str()); });
       }},
      {"skin.xml of 2 GB (sparse): open", Step::Open,
       [](const QString& f) {
         WriteSkin(f, kCleanBody);
         ::truncate((f + "/skin.xml").toStdString().c_str(), off_t{2} << 30);
       }},
      {"skin.xml of 250 MB, one comment: open, save", Step::OpenAndSave,
       [](const QString& f) { WriteLargeSkin(f, "<!--", "x", "-->"); }},
      {"skin.xml of 250 MB of empty elements: open, save", Step::OpenAndSave,
       [](const QString& f) { WriteLargeSkin(f, "<NOTES>", "<A/>", "</NOTES>"); }},
      {"skin nested 20,000 deep: open, save", Step::OpenAndSave,
       [](const QString& f) { WriteSkin(f, Nested(20000)); }},
      {"skin nested 100,000 deep: open, save", Step::OpenAndSave,
       [](const QString& f) { WriteSkin(f, Nested(100000)); }},
      {"element name of 4 MB, font of 5000 points: open", Step::Open,
       [](const QString& f) {
         const QByteArray name(4 << 20, 'N');
         WriteSkin(f, "<BUTTONS><" + name +
                          "><X>1</X><Y>1</Y><WIDTH>50</WIDTH><HEIGHT>20</HEIGHT>"
                          "<FONTSIZE>5000</FONTSIZE></" +
                          name + "></BUTTONS>");
       }},
      {"template path of 30,000 characters: import", Step::Import,
       [](const QString& f) { WriteFile(f + "/t.xlt", QByteArray(30000, 'A') + "\r\n<A/>\r\n"); }},
      {"template nested 10,000 deep: import", Step::Import,
       [](const QString& f) {
         WriteFile(f + "/t.xlt", "DIALOGS_OKBOX\r\n<OKBOX>" + Nested(10000) + "</OKBOX>\r\n");
       }},
      {"template nested 100,000 deep: import", Step::Import,
       [](const QString& f) {
         WriteFile(f + "/t.xlt", "DIALOGS_OKBOX\r\n<OKBOX>" + Nested(100000) + "</OKBOX>\r\n");
       }},
      {"template of 100 MB: import", Step::Import,
       [](const QString& f) {
         WriteFile(f + "/t.xlt",
                   "DIALOGS_OKBOX\r\n<OKBOX><!--" + QByteArray(100 << 20, 'x') + "--></OKBOX>\r\n");
       }},
  };
  return cases;
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

double CpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The child: writes the fixture, opens a window, times the step with its paint. Prints
// "<wall> <cpu> <message>" on out.
int RunCase(const Case& c, int argc, char** argv, std::FILE* out) {
  QApplication application(argc, argv);
  QTemporaryDir dir;
  WriteSkin(dir.filePath("clean"), kCleanBody);
  c.make(dir.path());
  ChoosingPrompts prompts;
  MainWindow form(prompts);
  form.show();
  if (c.step == Step::Import) {  // into the clean skin, opened first
    form.OpenSkinFile(dir.filePath("clean/skin.xml"));
    form.FinishStripPictures();
    prompts.chosen = dir.filePath("t.xlt");
  }
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  bool opened = false;
  if (c.step == Step::Import) {
    form.controls().importTemplateAction->trigger();
  } else {
    opened = form.OpenSkinFile(dir.filePath("skin.xml"));
    if (opened)
      form.FinishStripPictures();
  }
  form.repaint();
  if (c.step == Step::OpenAndSave && opened)
    form.Save();
  const double wall = Seconds(std::chrono::steady_clock::now() - start);
  const double cpu = CpuSeconds() - cpuStart;
  // The last message is the step's own (an open may first say the skin offers no screen).
  QString message = prompts.messages.isEmpty() ? QString() : prompts.messages.last().simplified();
  if (message.size() > 150)
    message = message.left(150) + "...";
  message.replace(dir.path(), "<dir>");
  std::fprintf(out, "%.3f %.3f %s", wall, cpu, qPrintable(message.isEmpty() ? "-" : message));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::printf("%-48s %9s %9s %9s %8s  %s\n", "case", "wall s", "CPU s", "peak MB", "ratio",
              "what the user is told");
  // An argument picks the cases whose names hold it (the first case, the baseline, always runs).
  const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  double baseline = 0;
  for (const Case& c : Cases()) {
    if (baseline != 0 && !QString::fromLatin1(c.name).contains(only))
      continue;
    int pipe[2];
    if (::pipe(pipe) != 0)
      return 1;
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe[0]);
      const rlim_t limit = rlim_t{4} << 30;
      const rlimit lowered{limit, limit};
      ::setrlimit(RLIMIT_AS, &lowered);
      ::alarm(600);  // a case that hangs ends its child
      std::FILE* out = ::fdopen(pipe[1], "w");
      const int code = RunCase(c, argc, argv, out);
      std::fclose(out);
      ::_exit(code);
    }
    ::close(pipe[1]);
    std::string report;
    char chunk[1024];
    for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
      report.append(chunk, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    double wall = 0, cpu = 0;
    int consumed = 0;
    if (std::sscanf(report.c_str(), "%lf %lf %n", &wall, &cpu, &consumed) < 2) {
      std::printf("%-48s the child ended without a report (%s %d)\n", c.name,
                  WIFSIGNALED(status) ? "signal" : "exit code",
                  WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
      continue;
    }
    if (baseline == 0)
      baseline = wall;
    std::printf("%-48s %9.3f %9.3f %9.1f %8.2f  %s\n", c.name, wall, cpu,
                static_cast<double>(usage.ru_maxrss) / 1024.0, wall / baseline,
                report.c_str() + consumed);
  }
  return 0;
}
