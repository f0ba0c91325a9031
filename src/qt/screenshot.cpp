#include "qt/screenshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "forms/descriptor.h"
#include "forms/fresh_file.h"
#include "forms/program_folder.h"
#include "qt/program.h"
#include "qt/scripted_run.h"

namespace qtview {

namespace {

// The system's words for an error number, first letter small; a full disk said plainly.
std::string Words(int error) {
  if (error == ENOSPC || error == EDQUOT) return "the disk is full";
  std::string words = std::strerror(error);
  if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') words[0] = static_cast<char>(words[0] - 'A' + 'a');
  return words;
}

// The file a name leads to, its links followed as the system follows them (at most 40
// in a row). A link that cannot be read ends the way: what is there is then looked at
// as it is, and the system says why it cannot be written.
std::optional<std::string> FollowLinks(std::string path) {
  constexpr int kMostLinks = 40;
  for (int i = 0; i < kMostLinks; ++i) {
    const std::optional<std::string> target = forms::LinkTarget(path);
    if (!target || target->empty()) return path;
    const std::size_t slash = path.rfind('/');
    path = (*target)[0] == '/' || slash == std::string::npos ? *target : path.substr(0, slash + 1) + *target;
  }
  return std::nullopt;
}

// Writes the picture, or with no bytes only makes sure it could be: empty, or why not.
std::string PutPicture(const QByteArray& file, const QByteArray* png, const PictureWriter& writer,
                       const forms::FreshFile::OpenUnnamed& openUnnamed) {
  const std::optional<std::string> target = FollowLinks(file.toStdString());
  if (!target) return Words(ELOOP);
  const std::size_t slash = target->rfind('/');
  const std::string folderPath = slash == std::string::npos ? "." : target->substr(0, slash + 1);
  const std::string last = slash == std::string::npos ? *target : target->substr(slash + 1);
  const std::string name = last.empty() ? std::string(".") : last;  // "x/" names the folder x itself

  const forms::Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return Words(errno);
  struct stat st {};
  if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISDIR(st.st_mode)) return Words(EISDIR);
    if (!S_ISREG(st.st_mode)) return "it is not a plain file";
    // A picture this user may not change stays as it is.
    if (::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0) return Words(errno);
  } else if (errno != ENOENT) {
    return Words(errno);
  }

  // The fresh copies of this picture that a program killed before it could move them
  // over the picture left behind; nobody else clears them away. Before this one's own
  // is made, which may have such a name from the start. Unlike the drift log, no lock
  // says they are stale: a second program writing the same picture at the same instant
  // may lose its copy, and then says it could not write.
  if (png != nullptr) forms::RemoveStaleFreshFiles(folder.get(), name);
  forms::FreshFile fresh(folder.get(), name, forms::MarkedFreshName, openUnnamed);
  if (const int error = fresh.Create(); error != 0) return Words(error);
  if (png == nullptr) return "";  // made and dropped: it leaves nothing
  if (const int error = writer(fresh.fd(), std::string_view(png->constData(), png->size())); error != 0)
    return Words(error);
  if (const int error = fresh.MoveOverName(); error != 0) return Words(error);
  return "";
}

// The file as named, and the one it leads to when it is a link.
QByteArray Named(const QByteArray& file) {
  const std::optional<std::string> target = FollowLinks(file.toStdString());
  if (!target || *target == file.toStdString()) return "'" + file + "'";
  return "'" + file + "' (a link to '" + QByteArray::fromStdString(*target) + "')";
}

}  // namespace

void RefuseUnwritablePicture(CommandLine& line) {
  if (line.answer != CommandLine::Answer::Run || line.options.screenshot.isEmpty()) return;
  const QByteArray& file = line.options.screenshot;
  if (const std::string why = PutPicture(file, nullptr, {}, forms::OpenUnnamedFile); !why.empty()) {
    // What is quoted of the arguments holds one character for each of their bytes.
    line = Refused(QString::fromLatin1("--screenshot cannot write " + Named(file) + ": " + why.c_str() + "."));
  }
}

std::string WritePicture(const QByteArray& file, const QByteArray& png, const PictureWriter& writer,
                         const forms::FreshFile::OpenUnnamed& openUnnamed) {
  return PutPicture(file, &png, writer, openUnnamed);
}

std::string WriteScreenshot(Program& program, const QByteArray& file) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!program.KvoraView().grab().save(&buffer, "PNG")) return "the picture could not be made";
  return WritePicture(file, png, forms::WriteAll);
}

void StartScenario(Program& program, const ProgramOptions& options) {
  if (options.scenario == 0) return;
  QTimer::singleShot(0, [&program, options] {
    LoadScenario(program, options.scenario, options.pcRate);
    RunSteps(program, options.steps, [&program, file = options.screenshot](int64_t) {
      if (file.isEmpty()) return;  // the step timer takes over
      const std::string why = WriteScreenshot(program, file);
      if (why.empty()) {
        std::printf("wrote %s\n", file.constData());
        std::fflush(stdout);
      } else {
        std::fprintf(stderr, "qeb: could not write %s: %s.\n", Named(file).constData(), why.c_str());
        std::fflush(stderr);
      }
      program.End();
      QCoreApplication::exit(why.empty() ? 0 : 1);
    });
  });
}

}  // namespace qtview
