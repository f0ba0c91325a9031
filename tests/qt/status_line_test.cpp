// The status line's word of a drift log that cannot be written, in the real window:
// however long the program's folder, the cause shows in the status line's few lines at
// the design's size, and the whole path stays in the label's text (which assistive
// tools read) and in the "File" box's tooltip.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <string>

#include "qt/program.h"
#include "sim/fake_host.h"
#include "sim/temp_folder.h"
#include "sim/long_values.h"
#include "qt_printers.h"

namespace {

using testing_support::SameText;

constexpr int kFastOrbits = 26;  // a close pair: an orbit every few dozen steps

// A folder path of exactly `length` bytes under the base, in names a folder may have; it
// is never made, so the log's folder is gone from the start.
std::string LongFolder(const std::string& base, std::size_t length) {
  std::string folder = base;
  while (folder.size() < length) {
    const std::size_t name = std::min<std::size_t>(12, length - folder.size() - 1);
    folder.push_back('/');
    folder.append(name, 'm');  // a wide letter: the most lines for its length
  }
  return folder;
}

TEST(StatusLine, ShowsWhyTheDriftLogCannotBeWrittenWhateverThePath) {
  testing_support::TempFolder base;
  for (const std::size_t length : {40u, 163u, 263u}) {
    SCOPED_TRACE(std::to_string(length) + " characters");
    testing_support::FakeHost host;
    host.folder = LongFolder(base.path().string(), length);
    ASSERT_EQ(host.folder.size(), length);
    qtview::Program program(host);
    program.Start();
    auto& kvora = program.sim.kvora;
    program.sim.Click(kvora.CDp(kFastOrbits));
    for (int i = 0; i < 5000 && program.sim.state.OrbitCount < 1; ++i) program.sim.Tick(kvora.Ti);
    ASSERT_EQ(program.sim.state.OrbitCount, 1);
    program.AfterInput();

    const auto* status = qobject_cast<const QLabel*>(program.KvoraView().WidgetOf(kvora.LaChirp(1)));
    ASSERT_NE(status, nullptr);
    const std::string log = host.folder + "/data-drift.txt";
    const QString shown = status->text();
    EXPECT_TRUE(SameText(shown.toStdString(), "Drift log could not be written: the folder is gone.\nFile: " + log));
    // What assistive tools read of the label holds the whole path.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(status));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE((read->text(QAccessible::Name) + read->text(QAccessible::Description)).contains(QString::fromStdString(log)));
    EXPECT_TRUE(SameText(kvora.CHfile.ToolTipText(), "Data for min/max drift cannot be written to " + log +
                                                         ": the folder is gone; orbit 1 is missing from it."));

    // Everything up to the cause's last word lies inside the label as it wraps.
    const QString cause = "the folder is gone.";
    const int causeEnds = static_cast<int>(shown.indexOf(cause)) + static_cast<int>(cause.size());
    const QRect room = status->contentsRect().marginsRemoved(QMargins(status->margin(), status->margin(),
                                                                       status->margin(), status->margin()));
    const QRect needed = status->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                           static_cast<int>(status->alignment()) | Qt::TextWordWrap,
                                                           shown.left(causeEnds));
    EXPECT_LE(needed.height(), room.height());
  }
}

}  // namespace
