// What the editor knows and shares between its operations: the skin document, the folders,
// the pages the open skin offers, the page shown and the objects over it. The main window
// owns one and binds its widgets to it; tests use one without any window.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "document/skin_document.h"
#include "overlay/overlay_model.h"
#include "overlay/page_picture_cache.h"
#include "session/drag_snap.h"
#include "session/prompts.h"
#include "session/property_panel.h"
#include "session/undo_history.h"
#include "session/window_actions.h"

namespace pavona {

// Pages of one tab that the open skin offers: three parallel lists in catalog order.
struct PageList {
  std::vector<std::string> imageFiles;
  std::vector<std::string> elementPaths;
  std::vector<std::string> captions;
  void clear() {
    imageFiles.clear();
    elementPaths.clear();
    captions.clear();
  }
};

// The Object Box check boxes as the builders read them.
struct ObjectBoxState {
  bool buttons = true;
  bool icons = false;
  bool fonts = true;
  bool menu = false;
};

// The canvas of the window layout; images are dragged within it.
inline constexpr int kCanvasWidth = 800;
inline constexpr int kCanvasHeight = 600;

// Where a channel shape of a mixer page, its label and its copies stood when the mouse went
// down on it: a drag of the shape moves them all by the pointer's total travel.
struct ChannelDragStart {
  int top = 0;
  int left = 0;
  int labelTop = 0;
  int labelLeft = 0;
  // One entry per copy, in creation order.
  std::vector<int> copyLefts;
  std::vector<int> copyTops;
  std::vector<int> copyLabelLefts;
  std::vector<int> copyLabelTops;
};

// Where each object of a dragged selection stood when the mouse went down, and its size: the
// drag moves them all by the pointer's total travel, and Shift resizes them by one change.
struct GroupDragStart {
  std::uint64_t id = 0;
  QPoint topLeft;
  QSize size;
};

struct EditorState {
  EditorState();  // the start-up values
  EditorState(const EditorState&) = delete;
  EditorState& operator=(const EditorState&) = delete;

  SkinDocument document;
  // Every change of the working document, as steps the user can undo and redo.
  UndoHistory history;

  std::string skinsRootFolder;
  std::string templatesFolder;
  std::string skinFolder;  // ends with a separator
  std::string skinFileName;
  std::string iconsFolder;
  std::string phoneIconsFolder;

  PageList availableScreens;
  PageList availableDialogs;
  std::vector<std::string> availableLogoFiles;
  std::vector<std::string> menuImageFiles;  // switched between off and down

  // The page key of the thumbnail of the page shown; empty before the first open.
  QString currentThumbnail;

  // What the page image carries: the page shown.
  QString pageKey = QStringLiteral("Screen_0");
  std::string pageRecord;  // "ELEMENT_PATH,image.png"
  QImage pagePicture;
  // The pictures of the pages shown last, for showing them again.
  PagePictureCache pagePictures;

  // Left by the last page build.
  std::vector<std::string> objectPathList;
  std::vector<std::string> pictureBoxPathList;

  ObjectBoxState objectBox;
  OverlayModel canvas;

  int currentXOffset = 0;
  int currentYOffset = 0;
  bool dragActive = false;
  QPoint grabPoint;  // screen coordinates
  int mixerSpacing = 0;
  ChannelDragStart channelDragStart;
  // Empty unless several selected objects are being dragged.
  std::vector<GroupDragStart> groupDragStart;
  DragSnap snap;

  PropertyPanel panel;
  WindowActions window;

  Prompts* prompts = nullptr;
  // The local date and time, replaceable by tests.
  std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
};

}  // namespace pavona
