#include "qt/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "qt/program.h"
#include "qt/scripted_run.h"

namespace qtview {

namespace {

// 0 when the file can be written, or the system's error number for why not. A file that
// is there is opened for writing and left as it is; a missing one is made and removed.
int WritableOrWhyNot(const QByteArray& file) {
  int fd = ::open(file.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0) ::unlink(file.constData());
  }
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

int WriteAll(const QByteArray& file, const QByteArray& bytes) {
  const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  for (qsizetype at = 0; at < bytes.size();) {
    const ssize_t put = ::write(fd, bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      const int error = put < 0 ? errno : ENOSPC;
      ::close(fd);
      return error;
    }
    at += put;
  }
  return ::close(fd) == 0 ? 0 : errno;
}

}  // namespace

void RefuseUnwritablePicture(CommandLine& line) {
  if (line.answer != CommandLine::Answer::Run || line.options.screenshot.isEmpty()) return;
  if (const int error = WritableOrWhyNot(line.options.screenshot); error != 0) {
    line = Refused(QStringLiteral("--screenshot cannot write '%1': %2.")
                       .arg(QString::fromLatin1(line.options.screenshot), QString::fromLatin1(std::strerror(error))));
  }
}

int WriteScreenshot(Program& program, const QByteArray& file) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!program.KvoraView().grab().save(&buffer, "PNG")) return EIO;
  return WriteAll(file, png);
}

void StartScenario(Program& program, const ProgramOptions& options) {
  if (options.scenario == 0) return;
  QTimer::singleShot(0, [&program, options] {
    LoadScenario(program, options.scenario, options.pcRate);
    RunSteps(program, options.steps, [&program, file = options.screenshot](int64_t) {
      if (file.isEmpty()) return;  // the step timer takes over
      const int error = WriteScreenshot(program, file);
      if (error == 0) {
        std::printf("wrote %s\n", file.constData());
        std::fflush(stdout);
      } else {
        std::fprintf(stderr, "qeb: could not write '%s': %s.\n", file.constData(), std::strerror(error));
        std::fflush(stderr);
      }
      program.End();
      QCoreApplication::exit(error == 0 ? 0 : 1);
    });
  });
}

}  // namespace qtview
