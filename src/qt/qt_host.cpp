#include "qt/qt_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QUrl>

#include "forms/program_folder.h"
#include "qt/conversions.h"

namespace qtview {

namespace {

QMessageBox::Icon IconOf(forms::MsgIcon icon) {
  switch (icon) {
    case forms::MsgIcon::Critical: return QMessageBox::Critical;
    case forms::MsgIcon::Question: return QMessageBox::Question;
    case forms::MsgIcon::Exclamation: return QMessageBox::Warning;
    case forms::MsgIcon::Information: return QMessageBox::Information;
    case forms::MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void QtHost::MsgBox(const std::string& text, forms::MsgIcon icon, const std::string& title) {
  // Its lines break as a caption's do, so a screen reader reads them one by one (a bare
  // carriage return shows as a break but is read as nothing).
  QMessageBox box(IconOf(icon), ToQString(title), CaptionToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtHost::OpenUrl(const std::string& url) { return QDesktopServices::openUrl(QUrl(ToQString(url))); }

void QtHost::EndProgram() {
  if (onEnd_) onEnd_();
  // exit() leaves every running event loop, a message box's included.
  QCoreApplication::exit(0);
}

// Qt's own answer is text, and a folder name that is not valid in the file-name
// encoding comes back empty or changed; the link to the running program gives its
// bytes. Qt's answer serves only where that link is missing and its text is whole.
std::string QtHost::ProgramFolder() const {
  std::string folder = forms::FolderOfLinkedFile("/proc/self/exe");
  if (!folder.empty()) return folder;
  const QString path = QCoreApplication::applicationDirPath();
  if (!path.startsWith(u'/') || path.contains(QChar::ReplacementCharacter)) return "";
  return QFile::encodeName(path).toStdString();
}

}  // namespace qtview
