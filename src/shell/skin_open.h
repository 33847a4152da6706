// Opening a skin.xml into the editor state.
#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/editor_state.h"
#include "shell/disk_state.h"
#include "shell/skin_read_ahead.h"
#include "shell/thumbnail_pictures.h"

namespace pavona {

// What the window needs from an open to show the new skin.
struct OpenedSkin {
  StripPictures thumbnails;
  // "Screen_0"; "Dialog_0" when the skin offers no screen; empty: no page, also when the first
  // page's picture cannot be read.
  QString firstPageKey;
  QImage firstPagePicture;
  // Shown once the skin is open when some page pictures could not be read; else empty.
  QString brokenPicturesMessage;
};

// An open whose skin file and first page are in, while the strips' pictures are still read.
struct OpeningSkin {
  std::unique_ptr<StripPicturesReading> thumbnails;
  // The state of the skin file's bytes as the open read them; none when a replacement stood
  // for the file.
  std::optional<DiskState> fileOnDisk;
  // As OpenedSkin's.
  QString firstPageKey;
  QImage firstPagePicture;
};

// OpenSkin, except that it waits only for the first page's picture: the strips' pictures
// come from the reading it hands back, which their failures are part of. What ahead read of
// the same file is taken instead of reading it again, unless a replacement stands for the file,
// or that read failed, or the file has changed since.
OpeningSkin StartOpenSkin(EditorState& state, const std::string& chosenFile,
                          SkinDocument* replacement = nullptr, SkinReadAhead* ahead = nullptr);

// Loads the skin file and every picture the strips and the first page show, then replaces the
// document, SkinFileName, the folders and the page lists, and starts again from the "off"
// pictures, with an empty undo history. A page picture that cannot be read does not stop the
// open: its thumbnail is null, its failure is in the strips' failures and in
// brokenPicturesMessage. All or nothing for the skin file: throws SkinError and leaves the
// state untouched when it cannot be read or parsed. A replacement, when given, is the document
// that stands for the file (one read afresh, or a recovered copy) and is taken over instead.
OpenedSkin OpenSkin(EditorState& state, const std::string& chosenFile,
                    SkinDocument* replacement = nullptr);

// The message that lists the pictures an open could not read; empty when failures is empty.
QString BrokenPicturesMessage(const std::vector<std::string>& failures);

}  // namespace pavona
