#include "games/pictures/puzzles/FsUtils.h"

namespace pictures::puzzles {

platform::FileDialogRequest FsUtils::openRequest() {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogRequest::Kind::Open;
  request.title = "\xD0\x92\xD1\x8B\xD0\xB1\xD0\xB5\xD1\x80\xD0\xB8 \xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD0\xBD\xD0\xBA\xD1\x83";  // Выбери картинку
  request.filters = {{"Image files (*.png; *.jpg; *.jpeg; *.bmp)", {"*.png", "*.jpg", "*.jpeg", "*.bmp"}}};
  request.rememberAs = "puzzles_picture";
  return request;
}

FsUtils::FsUtils() : DialogThread(openRequest()) {}

// The base ends an open dialog and joins the worker.
FsUtils::~FsUtils() = default;

}  // namespace pictures::puzzles
