#pragma once
// Starting the program at a point of a run, for the README's picture and for looking
// at the window after a change (qeb --scenario K [--steps N] [--screenshot FILE]).
//
// The picture replaces FILE whole or not at all: it is written to a fresh file in
// FILE's folder and moved over FILE once whole (forms/fresh_file.h), so a write that
// fails, as on a full disk, leaves an older picture byte for byte. A link given as
// FILE is written through to the file it leads to, as a shell's redirection does; that
// file is replaced and the link stays. What is there must be a plain file this user
// may write, or nothing yet. The picture keeps the permission bits (and, where this
// user may, the group) of the file it replaces. Writing it removes the stale fresh
// copies of that picture a killed program left beside it.
#include <QByteArray>
#include <functional>
#include <string>
#include <string_view>

#include "forms/fresh_file.h"
#include "qt/command_line.h"

namespace qtview {

class Program;

// Refuses a command line whose picture could not be written, before anything runs: the
// system itself is asked, by making the fresh file the picture would be written to,
// which leaves nothing behind.
void RefuseUnwritablePicture(CommandLine& line);

// Puts the bytes into the open file: 0, or the system's error number for why not.
using PictureWriter = std::function<int(int file, std::string_view bytes)>;

// Makes the bytes the whole content of the file named by the bytes given: empty, or why
// it could not ("the disk is full"), and then the file is as it was. The fresh file
// starts unnamed through openUnnamed, unless a test plays a file system without
// unnamed files.
std::string WritePicture(const QByteArray& file, const QByteArray& png, const PictureWriter& writer,
                         const forms::FreshFile::OpenUnnamed& openUnnamed = forms::OpenUnnamedFile);

// Writes the main window as it shows now to a PNG file named by the bytes given: empty,
// or why it could not.
std::string WriteScreenshot(Program& program, const QByteArray& file);

// Once the event loop runs: loads the scenario on the started program and runs its
// steps; then, with a picture asked for, writes it and ends the program (exit code 1
// when the file could not be written after all). Does nothing without a scenario.
void StartScenario(Program& program, const ProgramOptions& options);

}  // namespace qtview
