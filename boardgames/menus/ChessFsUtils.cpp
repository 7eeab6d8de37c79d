#include "boardgames/menus/ChessFsUtils.h"

namespace boardgames {

platform::FileDialogRequest ChessFsUtils::saveRequest() {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogRequest::Kind::Save;
  request.title =
      "\xD0\xA1\xD0\xBE\xD1\x85\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8C "
      "\xD0\xB8\xD1\x81\xD1\x82\xD0\xBE\xD1\x80\xD0\xB8\xD1\x8E "
      "\xD1\x85\xD0\xBE\xD0\xB4\xD0\xBE\xD0\xB2";  // Сохранить историю ходов
  request.filters = {{"Text files", {"*.txt"}}};
  request.rememberAs = "board_history";
  return request;
}

ChessFsUtils::ChessFsUtils() : DialogThread(saveRequest()) {}

// The base ends an open dialog and joins the worker.
ChessFsUtils::~ChessFsUtils() = default;

}  // namespace boardgames
